// The on-screen control kit: what other folders may use of src/ui/.
#pragma once

#include "ui/obj_ui_label.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_button_ani.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_checkgroup.h"
#include "ui/ui_counting.h"
#include "ui/ui_defaults.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_listbox_horz.h"
#include "ui/ui_panel.h"
