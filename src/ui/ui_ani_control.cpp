/*
 * Animates a control by turning a step count into an eased value and writing that value into the
 * control's position, pulse, wobble or fading fields. The first running step picks curve, length
 * and range for the kind of animation; from then on each step applies the value found in the step
 * before and computes the next. One-shot kinds destroy themselves at the end, while the others
 * start again from step 0. The curves are plain functions in a table and are chosen by their
 * index.
 */
#include "ui/ui_ani_control.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "ui/ui_defaults.h"

namespace zembo {

namespace {

using std::numbers::pi;
using EaseFn = double (*)(double t, double b, double c, double d);

double root(double v) { return std::sqrt(v < 0 ? 0 : v); }  // steps past the end stay defined

// The curves share this signature: t is the step, b the start value, c the change (not the end
// value) and d the number of steps. With b = 0, c = 100 and d = 10, step 3 gives 30 here.
double linear(double t, double b, double c, double d) { return c * t / d + b; }

double quad_in(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u + b;
}
double quad_out(double t, double b, double c, double d) {
    const double u = t / d;
    // u * (u - 2) runs from 0 to -1, so the minus sign turns it into a rise. Halfway it has
    // already covered 0.75 of the change.
    return -c * u * (u - 2) + b;
}
double quad_in_out(double t, double b, double c, double d) {
    // r runs from 0 to 2, and each half covers half the change. Both formulas give c / 2 at r = 1,
    // so there is no jump where they meet.
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * r * r + b;
    return -c / 2 * ((r - 1) * (r - 3) - 1) + b;
}

double cubic_in(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u + b;
}
double cubic_out(double t, double b, double c, double d) {
    // u runs from -1 to 0, so its cube plus one rises from 0 to 1 and flattens at the end.
    const double u = t / d - 1;
    return c * (u * u * u + 1) + b;
}
double cubic_in_out(double t, double b, double c, double d) {
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * r * r * r + b;
    const double q = r - 2;
    return c / 2 * (q * q * q + 2) + b;
}

double quart_in(double t, double b, double c, double d) { return c * std::pow(t / d, 4) + b; }
// An even power of the shifted time is positive and falls from 1 to 0, so the sign is flipped
// here; the odd power in quint_out needs no flip.
double quart_out(double t, double b, double c, double d) { return -c * (std::pow(t / d - 1, 4) - 1) + b; }
double quart_in_out(double t, double b, double c, double d) {
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * std::pow(r, 4) + b;
    return -c / 2 * (std::pow(r - 2, 4) - 2) + b;
}

double quint_in(double t, double b, double c, double d) { return c * std::pow(t / d, 5) + b; }
double quint_out(double t, double b, double c, double d) { return c * (std::pow(t / d - 1, 5) + 1) + b; }
double quint_in_out(double t, double b, double c, double d) {
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * std::pow(r, 5) + b;
    return c / 2 * (std::pow(r - 2, 5) + 2) + b;
}

double sine_in(double t, double b, double c, double d) { return -c * std::cos(t / d * pi / 2) + c + b; }
double sine_out(double t, double b, double c, double d) { return c * std::sin(t / d * pi / 2) + b; }
double sine_in_out(double t, double b, double c, double d) { return -c / 2 * (std::cos(pi * t / d) - 1) + b; }

// The power is 2^-10, about 0.001, at step 0 and never reaches 0. The start is therefore returned
// exactly, and 0.001 of the change is taken off the other steps.
double expo_in(double t, double b, double c, double d) {
    if (t == 0) return b;
    return c * std::pow(2, 10 * (t / d - 1)) + b - c * 0.001;
}
double expo_out(double t, double b, double c, double d) {
    // The scaled formula only comes very close to the full change at the last step, so the end
    // value is returned directly.
    if (t == d) return b + c;
    return c * 1.001 * (1 - std::pow(2, -10 * t / d)) + b;
}
double expo_in_out(double t, double b, double c, double d) {
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * std::pow(2, 10 * (r - 1)) + b - c * 0.0005;
    return c / 2 * 1.0005 * (2 - std::pow(2, -10 * (r - 1))) + b;
}

double circ_in(double t, double b, double c, double d) {
    const double u = t / d;
    return -c * (root(1 - u * u) - 1) + b;
}
double circ_out(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * root(1 - u * u) + b;
}
double circ_in_out(double t, double b, double c, double d) {
    const double r = 2 * t / d;
    if (r < 1) return -c / 2 * (root(1 - r * r) - 1) + b;
    const double q = r - 2;
    return c / 2 * (root(1 - q * q) + 1) + b;
}

double elastic_in(double t, double b, double c, double d) {
    // The swing has a period of 0.3 of the duration, and s is a quarter of that period. At the
    // last step the sine is then -1 and the power 1, which lands the value on b + c.
    const double p = d * 0.3, a = c, s = p / 4;
    const double u = t / d - 1;
    return -(a * std::pow(2, 10 * u) * std::sin((u * d - s) * (2 * pi) / p)) + b;
}
double elastic_out(double t, double b, double c, double d) {
    const double p = d * 0.3, a = c, s = p / 4;
    const double u = t / d;
    return a * std::pow(2, -10 * u) * std::sin((u * d - s) * (2 * pi) / p) + c + b;
}
double elastic_in_out(double t, double b, double c, double d) {
    const double p = d * 0.45, a = c, s = p / 4;
    const double r = 2 * t / d - 1;
    if (r < 0) return -0.5 * (a * std::pow(2, 10 * r) * std::sin((r * d - s) * (2 * pi) / p)) + b;
    return a * std::pow(2, -10 * r) * std::sin((r * d - s) * (2 * pi) / p) * 0.5 + c + b;
}
// The halves of the elastic out-in start exactly at their start values; the second ends
// exactly at b + c.
double elastic_out_exact(double t, double b, double c, double d) { return t == 0 ? b : elastic_out(t, b, c, d); }
// Plain elastic_in begins slightly off b, because its power term is small but not 0 at step 0. In
// the second half of an out-in curve that would show as a small jump in the middle.
double elastic_in_exact(double t, double b, double c, double d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    return elastic_in(t, b, c, d);
}

// Sets how far the back curves overshoot: with this value back_in dips about a tenth of the change
// below b before it rises.
constexpr double kBack = 1.70158;
double back_in(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * ((kBack + 1) * u - kBack) + b;
}
double back_out(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * (u * u * ((kBack + 1) * u + kBack) + 1) + b;
}
double back_in_out(double t, double b, double c, double d) {
    // Each half covers only half the change, so a larger constant is needed to keep the dip at
    // about a tenth of the whole change.
    const double s = kBack * 1.525;
    const double r = 2 * t / d;
    if (r < 1) return c / 2 * (r * r * ((s + 1) * r - s)) + b;
    const double q = r - 2;
    return c / 2 * (q * q * ((s + 1) * q + s) + 2) + b;
}

// Four arcs of one parabola, each shifted to its own centre. 7.5625 is 2.75 squared, so the first
// arc reaches the full change at u = 1 / 2.75; the later ones fall back to 0.75, 0.9375 and
// 0.984375 of it.
double bounce_out(double t, double b, double c, double d) {
    double u = t / d;
    if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
    if (u < 2 / 2.75) {
        u -= 1.5 / 2.75;
        return c * (7.5625 * u * u + 0.75) + b;
    }
    if (u < 2.5 / 2.75) {
        u -= 2.25 / 2.75;
        return c * (7.5625 * u * u + 0.9375) + b;
    }
    u -= 2.625 / 2.75;
    return c * (7.5625 * u * u + 0.984375) + b;
}
// This is bounce_out played backwards and turned over, so the small bounces come first.
double bounce_in(double t, double b, double c, double d) { return c - bounce_out(d - t, 0, c, d) + b; }
double bounce_in_out(double t, double b, double c, double d) {
    if (t < d / 2) return bounce_in(t * 2, 0, c, d) * 0.5 + b;
    return bounce_out(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

// Rises fastest at first and stops one unit short of the change. A change of 0 or
// below is mirrored, as a root of a negative number has no value.
double approach(double t, double b, double c, double d) {
    const double m = c - b;
    if (m == 0) return 0;
    const double a = std::fabs(m);
    // With b = 0, c = 100 and d = 10 the result is 100 - 100^((10 - t) / 10): 0 at step 0, 90 at
    // step 5 and 99 at step 10.
    const double q = std::pow(a, 1 / d);
    return (m > 0 ? 1 : -1) * (a - std::pow(q, d - t));
}

// Joins two curves at the middle, each run at double speed over half the change. With c = 100 and
// d = 10, step 2 calls Out at 4 from b, and step 7 calls In at 4 from b + 50.
template <EaseFn Out, EaseFn In>
double out_in(double t, double b, double c, double d) {
    if (t < d / 2) return Out(t * 2, b, c / 2, d);
    return In(t * 2 - d, b + c / 2, c / 2, d);
}

struct Curve {
    EaseFn fn;
    std::string_view name;
};

// The position in this table is the curve's number. Controls store these numbers and init_kind
// uses some directly, so inserting or reordering entries changes existing animations.
constexpr std::array<Curve, kEaseCurveCount> kCurves{{
    {linear, "linear"},
    {quad_in, "quadratic in"},
    {quad_out, "quadratic out"},
    {quad_in_out, "quadratic in-out"},
    {out_in<quad_out, quad_in>, "quadratic out-in"},
    {cubic_in, "cubic in"},
    {cubic_out, "cubic out"},
    {cubic_in_out, "cubic in-out"},
    {out_in<cubic_out, cubic_in>, "cubic out-in"},
    {quart_in, "quartic in"},
    {quart_out, "quartic out"},
    {quart_in_out, "quartic in-out"},
    {out_in<quart_out, quart_in>, "quartic out-in"},
    {quint_in, "quintic in"},
    {quint_out, "quintic out"},
    {quint_in_out, "quintic in-out"},
    {out_in<quint_out, quint_in>, "quintic out-in"},
    {sine_in, "sine in"},
    {sine_out, "sine out"},
    {sine_in_out, "sine in-out"},
    {out_in<sine_out, sine_in>, "sine out-in"},
    {expo_in, "exponential in"},
    {expo_out, "exponential out"},
    {expo_in_out, "exponential in-out"},
    {out_in<expo_out, expo_in>, "exponential out-in"},
    {circ_in, "circular in"},
    {circ_out, "circular out"},
    {circ_in_out, "circular in-out"},
    {out_in<circ_out, circ_in>, "circular out-in"},
    {elastic_in, "elastic in"},
    {elastic_out, "elastic out"},
    {elastic_in_out, "elastic in-out"},
    {out_in<elastic_out_exact, elastic_in_exact>, "elastic out-in"},
    {back_in, "back in"},
    {back_out, "back out"},
    {back_in_out, "back in-out"},
    {out_in<back_out, back_in>, "back out-in"},
    {bounce_out, "bounce out"},
    {bounce_in, "bounce in"},
    {bounce_in_out, "bounce in-out"},
    {approach, "exponential approach"},
}};

}  // namespace

double ease(int curve, double t, double b, double c, double d) {
    // An unknown number falls back to linear, and ease_name does the same, so the name matches the
    // curve that runs.
    if (curve < 0 || curve >= kEaseCurveCount) curve = 0;
    if (d <= 0) return b + c;  // no steps to take: at the target at once
    return kCurves[static_cast<std::size_t>(curve)].fn(t, b, c, d);
}

std::string_view ease_name(int curve) {
    if (curve < 0 || curve >= kEaseCurveCount) curve = 0;
    return kCurves[static_cast<std::size_t>(curve)].name;
}

// ---- the runner ----------------------------------------------------------------

void ui_ani_control::init_kind(ui_defaults& ctl) {
    constexpr double two_pi = 2 * pi;
    // The defaults are a single run from 0; the repeating kinds clear KillEase below.
    KillEase = 1;
    EaseStart = 0;
    switch (EaseKind) {
        case ease_kind::glide: {
            const double dx = ctl.uiMoveX - ctl.x;
            const double dy = ctl.uiMoveY - ctl.y;
            ctl.uiAniX = dx;
            ctl.uiAniY = dy;
            // A glide moves along one axis. Any horizontal distance wins, and y is then left as it
            // is.
            glide_horizontal_ = dx != 0;
            if (glide_horizontal_) {
                ctl.uiAniY = 0;
                glide_dist_ = dx;
                glide_target_ = ctl.uiMoveX;
            } else {
                ctl.uiAniX = 0;
                glide_dist_ = dy;
                glide_target_ = ctl.uiMoveY;
            }
            EaseType = ctl.uiEaseMoveType;
            EaseDur = ctl.uiEaseMoveDur;
            // The curve runs over the distance without its sign; apply puts the direction back
            // from glide_dist_.
            EaseEnd = std::fabs(glide_dist_);
            break;
        }
        case ease_kind::pulse:
            EaseType = ctl.uiEasePulseType;
            EaseDur = ctl.uiEasePulseDur;
            // A full turn, since apply takes the sine of the value: the offset swings both ways
            // and is back at 0 when the cycle starts again.
            EaseEnd = two_pi;
            KillEase = 0;
            break;
        case ease_kind::wobble:
            EaseType = ctl.uiEaseWobbleType;
            EaseDur = ctl.uiEaseWobbleDur;
            EaseEnd = two_pi;
            KillEase = 0;
            break;
        case ease_kind::fading:
        case ease_kind::glow:
            EaseType = ctl.uiEaseFadeType;
            EaseDur = ctl.uiEaseFadeDur;
            EaseEnd = two_pi;
            KillEase = 0;
            break;
        case ease_kind::sparkle:
            // Only the curve and the range are set for this kind, so EaseDur keeps the value it
            // already has.
            EaseType = 1;
            EaseEnd = 100;
            KillEase = 0;
            break;
        case ease_kind::pop_up:
            // Curve 30 is elastic out; pop_down takes 29, elastic in.
            EaseType = 30;
            EaseDur = 30;
            EaseEnd = 100;
            break;
        case ease_kind::pop_down:
            EaseType = 29;
            EaseDur = 30;
            EaseEnd = 100;
            break;
        case ease_kind::hover_shrink:
            // Curve 37 is bounce out; the way back uses 34, back out.
            EaseType = 37;
            EaseDur = 10;
            EaseEnd = 100;
            break;
        case ease_kind::hover_restore:
            EaseType = 34;
            EaseDur = 10;
            EaseEnd = 100;
            break;
        default:
            break;
    }
}

// Writes the current value into the control. False means that the hover state no longer fits the
// animation, and step then destroys the runner.
bool ui_ani_control::apply(ui_defaults& ctl) {
    const double v = EaseCurValue;
    switch (EaseKind) {
        case ease_kind::glide:
            if (glide_dist_ == 0) break;
            // The place is worked out from the target, not added up step by step. From 100 to 300
            // a value of 50 gives 300 - (200 - 50) = 150; from 300 to 100 it gives 100 + (200 -
            // 50) = 250.
            if (glide_horizontal_)
                ctl.x = glide_dist_ > 0 ? glide_target_ - (glide_dist_ - v) : glide_target_ + (-glide_dist_ - v);
            else
                ctl.y = glide_dist_ > 0 ? glide_target_ - (glide_dist_ - v) : glide_target_ + (-glide_dist_ - v);
            break;
        case ease_kind::pulse:
            ctl.uiAniPulse = ctl.uiPulse * std::sin(v);
            break;
        case ease_kind::wobble:
            ctl.uiAniWobble = ctl.uiWobble * std::sin(v);
            break;
        case ease_kind::fading:
            ctl.uiAniFading = ctl.uiFading * std::sin(v);
            break;
        case ease_kind::glow:
            ctl.CurFading = ctl.uiGlowing * std::sin(v);
            break;
        case ease_kind::sparkle:
            if (ctl.uiEnabled == 1 && ctl.uiSparkle != 0) {
                const double s = std::fabs(ctl.uiSparkle);
                const double r = std::fmod(std::fabs(v), s);
                // A spark appears when the value lies on a multiple of uiSparkle; both sides are
                // tested because rounding may land just below one. With uiSparkle 25 and ten
                // steps, the values 25 and 100 match while 16 and 36 do not.
                if (r < 1e-6 || s - r < 1e-6) {
                    const double px = ctl.x + rng().random(ctl.box_width());
                    const double py = ctl.y + rng().random(ctl.box_height());
                    const int size = static_cast<int>(rng().irandom(2));
                    const Colour col = merge_colour(colour::white, colour::yellow, rng().irandom(10) / 10.0);
                    runtime().particles().effect_create_above(EffectKind::spark, px, py, size, col);
                }
            }
            break;
        case ease_kind::pop_up:
            // The offset starts at -0.55 instead of -1, so the control never begins at nothing.
            // The elastic curve passes 100, and a value of 120 gives +0.2.
            ctl.uiAniPulse = std::max(v - 100, -55.0) / 100;
            break;
        case ease_kind::pop_down:
            // Shrinking stops at -0.6 while the fading goes on with the value up to 1.
            ctl.uiAniPulse = -std::min(v, 60.0) / 100;
            ctl.uiAniFading = v / 100;
            break;
        case ease_kind::hover_shrink:
            if (ctl.isHovering != 1) {
                ctl.uiAniPulse = 0;
                return false;
            }
            // With uiHoverInfo at 0.9 the offset goes from 0 to -0.1. hover_restore runs the same
            // span back to 0.
            ctl.uiAniPulse = (ctl.uiHoverInfo - 1) * v / 100;
            break;
        case ease_kind::hover_restore:
            if (ctl.isHovering != 0) {
                ctl.uiAniPulse = 0;
                return false;
            }
            ctl.uiAniPulse = (ctl.uiHoverInfo - 1) * (100 - v) / 100;
            break;
        default:
            break;
    }
    return true;
}

void ui_ani_control::step() {
    if (StartEase == 0) return;
    ui_defaults* ctl = EaseControl;
    // The control can go before its animation does, and the runner has nothing left to move then.
    if (!ctl || !ctl->alive()) {
        destroy();
        return;
    }
    // Frozen or hidden: time stands still and the offsets rest at 0.
    if (EasePause == 1 || ctl->uiVisible == 0) {
        ctl->uiAniPulse = 0;
        ctl->uiAniWobble = 0;
        ctl->uiAniFading = 0;
        return;
    }
    // Set up here and not at creation, so fields given to the control or the runner in between
    // still count. A glide also measures its distance from where the control stands now.
    if (initvars == 1) {
        init_kind(*ctl);
        initvars = 0;
    }
    if (!apply(*ctl)) {
        destroy();
        return;
    }
    // The curve step: the value found here is applied in the next frame.
    if (EaseCurTime <= EaseDur) {
        // Steps 0 to EaseDur are both included, so a duration of 10 gives eleven values. The end
        // is noticed one frame after the last of them, when apply has already used it.
        EaseCurValue = ease(EaseType, EaseCurTime, EaseStart, EaseEnd, EaseDur);
        EaseCurTime += 1;
    } else {
        EaseDone = 1;
    }
    if (EaseDone != 1) return;
    if (EaseKind == ease_kind::pop_up) {
        ctl->uiAniPulse = 0;
    } else if (EaseKind == ease_kind::pop_down) {
        ctl->uiAniPulse = 0;
        // The fading is cleared as the control is hidden, so it is not still faded out when
        // something shows it again.
        ctl->uiAniFading = 0;
        ctl->uiVisible = 0;
    }
    if (KillEase == 1) {
        destroy();
    } else {
        // EaseCurValue is kept, so the last value is applied once more before the new cycle's
        // first one.
        EaseCurTime = 0;
        EaseDone = 0;
    }
}

void ui_ani_control::draw(Canvas& c) {
    if (EaseKind != ease_kind::glow || StartEase == 0) return;
    ui_defaults* ctl = EaseControl;
    // The sine makes CurFading negative for part of each cycle, and nothing is drawn during that
    // time.
    if (!ctl || !ctl->alive() || ctl->CurFading <= 0) return;
    const Box b = ctl->box();
    const double saved = c.alpha();
    // With additive blending black adds nothing, so the ellipse fades out towards its rim without
    // a visible edge.
    c.set_blend(Blend::add);
    c.set_alpha(ctl->CurFading);
    c.ellipse_colour(b.left, b.top, b.right, b.bottom, colour::white, colour::black, false);
    // Blend mode and alpha belong to the shared canvas, so both are put back for whatever is drawn
    // next.
    c.set_blend(Blend::normal);
    c.set_alpha(saved);
}

}  // namespace zembo
