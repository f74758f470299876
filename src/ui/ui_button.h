// Push buttons. Both button kinds (ui_button here, ui_button_ani beside it) take
// input alike: a press on the button, a release on it while it holds the press, and
// one frame later (or after a blinking press flash) a report to the owner. Both offer
// a toggle, radio groups and a lock. They are separate kinds of the control base, so
// a radio group of one kind never touches buttons of the other.
#pragma once

#include <string>

#include "ui/ui_defaults.h"

namespace zembo {

// What the two button kinds share; not a kind of its own.
class UiButtonCommon : public ui_defaults {
public:
    Colour uiBackColor2 = colour::blue;  // 0 stands for uiBackColor
    Colour uiDownColor = colour::green;
    Colour uiShadowColor = colour::gray;
    int uiButtonState = 0;  // latched: toggled on, or the chosen button of a group
    int uiIsToggle = 0;
    int uiButtonGroup = 0;  // above 0: radio group number
    int uiButtonLocked = 0;
    int uiEnforceFocus = 1;
    int uiPressFlash = 0;
    int uiFlashButton = 0;
    double uiFlashCounter = 0;
    int hasfocus = 0;
    int drawpress = 0;
    std::string uiButtonSprite;  // picture; empty = none
    double uiSpriteIndex = 0;
    int uiSpriteAlign = 1, uiSpriteAlignV = 1;
    double uiSpriteScale = 1;  // 0 stretches the picture over the box

    void create() override;
    void alarm(int n) override;
    void pointer_pressed(int touch) override;
    void pointer_held(int touch) override;
    void pointer_left(int touch) override;
    void pointer_released(int touch) override;

    bool drawn_down() const { return uiButtonState == 1 || drawpress == 1; }
    // Frames from a release to the report: 1, or a third of the room's frame rate with
    // the press flash (at least 1).
    int click_delay() const;

protected:
    // The kind whose buttons share radio groups with this one (children included).
    virtual const KindInfo& button_family() const = 0;
    // Whether a single instance counts as the owner.
    virtual bool owner_may_be_instance() const = 0;
    // Drop shadow, background and press flash over (left, top, w, h); `off` is the
    // pressed offset.
    void draw_back(Canvas& c, double left, double top, double w, double h, double off);
    void draw_flash(Canvas& c, double left, double top, double w, double h, double off);
};

class ui_button : public UiButtonCommon {
    ZEMBO_KIND(ui_button, ui_defaults)
public:
    void create() override;

protected:
    const KindInfo& button_family() const override { return ui_button::kind_info(); }
    bool owner_may_be_instance() const override { return false; }
    void draw_control(Canvas& c) override;
};

}  // namespace zembo
