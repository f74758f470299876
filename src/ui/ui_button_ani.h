// The animated push button: a ui_button that also shows its runners' results (zoom,
// pulse, wobble, opacity swing), reacts to hovering, can show a second picture while
// pressed and an enlarged caption in a balloon above itself (the keyboard's keys).
// Its owner may be a kind or one instance.
#pragma once

#include <string>

#include "ui/ui_button.h"

namespace zembo {

class ui_button_ani : public UiButtonCommon {
    ZEMBO_KIND(ui_button_ani, ui_defaults)
public:
    std::string uiButtonSpriteDown;  // picture while pressed; empty keeps the normal one
    double uiSpriteIndexDown = 0;
    double uiSpriteAngle = 0;
    double uiBackScale = 1;
    int uiTextTrim = 1;
    int uiTextFixed = 0;
    double uiTextFixedX = -1, uiTextFixedY = -1;
    int uiTouchKey = 0;

    void create() override;

protected:
    const KindInfo& button_family() const override { return ui_button_ani::kind_info(); }
    bool owner_may_be_instance() const override { return true; }
    void draw_control(Canvas& c) override;
};

}  // namespace zembo
