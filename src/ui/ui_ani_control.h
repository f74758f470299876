// The animation runner: one instance per running animation of one control. It
// steps a value along an ease curve, one step a frame, and writes the result into
// its control's fields (pulse, wobble, opacity offsets, glow, position).
#pragma once

#include <string_view>

#include "engine/instance.h"

namespace zembo {

class ui_defaults;

// The 41 ease curves, by number (0 linear ... 39 bounce in-out, 40 exponential
// approach). t is the step (0..d), b the start, c the change, d the duration in
// steps. Numbers outside 0..40 are curve 0. A duration of 0 (or less) gives the
// end value b + c at once instead of dividing by zero.
constexpr int kEaseCurveCount = 41;
double ease(int curve, double t, double b, double c, double d);
std::string_view ease_name(int curve);

// What a runner animates (EaseKind).
namespace ease_kind {
constexpr int glide = 0, pulse = 2, wobble = 3, fading = 4, sparkle = 5, glow = 6, pop_up = 7, pop_down = 8,
              hover_shrink = 9, hover_restore = 10;
}

class ui_ani_control : public Instance {
    ZEMBO_KIND(ui_ani_control, Instance)
public:
    int EaseKind = -1;
    ui_defaults* EaseControl = nullptr;  // destroys its runners when it goes, so this never dangles
    int EaseType = 25;
    double EaseCurTime = 0;
    double EaseStart = 0;
    double EaseEnd = 1;
    double EaseDur = 30;
    double EaseCurValue = 1;
    int EaseDone = 0;
    int EasePause = 0;
    int StartEase = 0;
    int KillEase = 1;
    int initvars = 1;

    void step() override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }

private:
    // Sets the range, curve and repetition of the kind; false when the kind is unknown.
    void init_kind(ui_defaults& ctl);
    // Writes the current value into the control; false when the run ends at once (hover).
    bool apply(ui_defaults& ctl);

    // The glide's axis and target, measured at its first working step.
    bool glide_horizontal_ = true;
    double glide_dist_ = 0;  // signed distance from the start to the target
    double glide_target_ = 0;
};

}  // namespace zembo
