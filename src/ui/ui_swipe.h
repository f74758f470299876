// Three small controls: a swipe area that recognises a quick swipe anywhere on the
// screen and tells its owner the direction; a horizontal slider with a round knob, a
// range, a step and an optional label showing its value; and a percentage gauge that
// moves smoothly to a new value and changes colour, and blinks, as the value falls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/instance.h"
#include "ui/ui_defaults.h"

namespace zembo {

// Not a control of the base: it carries its own name and owner and reports in the
// same way (user event uiEventNum of the owner kind, itself as the other instance).
class ui_swipe : public Instance {
    ZEMBO_KIND(ui_swipe, Instance)
public:
    int SwipedLeft = 0, SwipedRight = 0, SwipedUp = 0, SwipedDown = 0;
    double uiSwipeLength = 0.15;  // least travel, as a share of the room's width
    double mouse_origx = 0, mouse_origy = 0;
    std::int64_t mouse_time = 0;  // microseconds
    std::string uiControlName;
    UiOwner uiEventObject;
    int uiEventNum = 0;

    // A swipe takes at most this long, in microseconds.
    static constexpr std::int64_t kMaxSwipeMicros = 400000;

    void global_pressed(int touch) override;
    void global_released(int touch) override;
    void room_end() override { destroy(); }
    const std::string* control_name() const override { return &uiControlName; }
};

class ui_slider : public ui_defaults {
    ZEMBO_KIND(ui_slider, ui_defaults)
public:
    double uiMin = 1, uiMax = 100;
    double uiInterval = 5;
    double uiValue = 50;
    double uiLineWidth = 5;
    double uiSelectSize = 0;  // knob radius; half the height at creation
    Colour uiBackColor2 = colour::blue;
    Colour uiHiliteColor2 = colour::teal;
    std::string uiSlideSprite;  // empty: a round knob
    UiRef<ui_defaults> uiUpdateLabel;
    int mouse_move = 0;
    double select_xpos = 0, select_ypos = 0;
    double last_per = 0;

    void create() override;
    void pointer_pressed(int touch) override;
    void pointer_held(int touch) override;
    void pointer_released(int touch) override;

    // The value as the drawing snaps it: down to a multiple of the step, held in range.
    double snapped(double v) const;

protected:
    void draw_control(Canvas& c) override;

private:
    void update(int touch);
};

class ui_gauge : public ui_defaults {
    ZEMBO_KIND(ui_gauge, ui_defaults)
public:
    double uiValue = 100;
    double uiSetValue = -1;  // request; -1 none
    int uiAniDraw = 1;
    Colour uiBarColor = colour::green, uiBarColor2 = colour::yellow, uiBarColor3 = colour::red;
    double uiBarLevel = 35, uiBarLevel2 = 10;
    int uiBarFlash = 15;
    int uiDrawSquare = 0;
    std::string uiBackSprite;  // empty: none
    std::string uiBarSprite;   // three frames: left cap, middle, right cap; empty: none
    double uiSpriteScale = 1;
    double curValue = -1;  // shown value; -1 nothing shown yet
    double curValueMove = 0;
    int curAniCounter = 0;

    void create() override;

    // As last drawn: the bar's length and colour, and whether it blinked out.
    double bar_length() const { return bar_length_; }
    Colour bar_colour() const { return bar_colour_; }
    bool blinked_out() const { return blinked_; }

protected:
    void draw_control(Canvas& c) override;

private:
    void draw_bar_sprite(Canvas& c, const Box& area, double len, bool bar);

    double bar_length_ = 0;
    Colour bar_colour_ = 0;
    bool blinked_ = false;
    std::unique_ptr<Surface> caps_;  // the two caps of a short bar, cut to width
};

}  // namespace zembo
