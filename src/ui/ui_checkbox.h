// The check box: a caption with a tick mark that flips on every press. It reports
// to its owner kind in the press itself, always as user event 0.
#pragma once

#include "ui/ui_defaults.h"

namespace zembo {

class ui_checkbox : public ui_defaults {
    ZEMBO_KIND(ui_checkbox, ui_defaults)
public:
    void create() override;
    void pointer_pressed(int touch) override;

protected:
    void draw_control(Canvas& c) override;
};

}  // namespace zembo
