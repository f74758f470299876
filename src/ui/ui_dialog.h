// The modal dialog: a title and a subtitle (labels), up to two edit boxes, one check box
// and one to four buttons, laid out from the top down in a box that sizes itself to fit
// them and centres itself in the room. While it is shown every other control is
// blocked; a click on one of its buttons records which one it was in uiDialogResult,
// fades the dialog out, lifts the block and tells the owner.
//
//   auto* d = room.create<ui_dialog>(0, 0);
//   d->uiTitle->uiTextValue = "Quit the game?";
//   d->uiSubTitle->uiTextValue = "Your progress is saved.";
//   d->uiButtons1->uiTextValue = "Yes";
//   d->uiButtons2->uiTextValue = "No";       // captions fill the buttons from 1 upward
//   d->uiEventObject = &obj_my_screen::kind_info();  // or one instance
//   d->uiShowDialog = 1;
//
// The owner's user event uiEventNum runs with the dialog as the other instance; it reads
// uiDialogResult (1 to 4), uiCheckBox->checked and the edit boxes' uiTextValue.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_button_ani.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_defaults.h"
#include "ui/ui_label.h"
#include "ui/ui_textbox.h"

namespace zembo {

// The dialog's user events.
namespace ui_dialog_event {
constexpr int button_clicked = 0, layout = 1, block = 3, unblock = 4;
}

class ui_dialog : public ui_defaults {
    ZEMBO_KIND(ui_dialog, ui_defaults)
public:
    Colour uiBackColor2 = colour::navy;  // 0 stands for uiBackColor
    Colour uiShadowColor = colour::dkgray;
    std::string uiDialogSprite;  // picture drawn on the dialog; empty = none
    double uiSpriteIndex = 0;
    double uiSpriteScale = 1;  // 0 stretches the picture over the dialog
    double uiDialogWidth = 0;  // the width at creation, and the base of the layout
    double uiDialogPosX = -1, uiDialogPosY = -1;  // fixed left and top; -1 centres on that axis
    int uiDialogResult = -1;  // 1 to 4: the button that closed the dialog; -1 none
    int uiNumButtons = 4;     // buttons in use, recounted by every layout
    double uiButtonHeight = 50;
    int uiDrawRounded = 1;
    int uiShowDialog = 0;  // request: show the dialog
    int uiSetModal = 0;    // 1 while the dialog is modal
    int panelfocused = 0;  // 1 while the other controls are blocked

    // ---- the parts, made with the dialog and destroyed with it
    UiRef<ui_label> uiTitle;
    UiRef<ui_label> uiSubTitle;
    UiRef<ui_checkbox> uiCheckBox;
    UiRef<ui_editbox> uiEditBox1;
    UiRef<ui_editbox> uiEditBox2;
    UiRef<ui_button_ani> uiButtons1, uiButtons2, uiButtons3, uiButtons4;

    // ---- events, in frame order
    void create() override;
    void step() override;
    void user_event(int n, Instance* other) override;

    // Button 1 to 4, or null.
    ui_button_ani* button(int i) const;
    // Places the parts and sizes and centres the dialog (user event 1), measuring text
    // with `c`, or with any live canvas when null.
    void layout(Canvas* c);

protected:
    void draw_control(Canvas& c) override;
    void control_destroyed() override;

private:
    void block();
    void unblock();
    std::vector<int> parts_;  // ids of the parts, so even deactivated ones go with the dialog
};

}  // namespace zembo
