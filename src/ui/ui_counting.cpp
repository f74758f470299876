#include "ui/ui_counting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "ui/ui_ani_control.h"

namespace zembo {

std::string counting_text(double value, double decimals, int length) {
    // Some room set-ups give a fraction here; it counts as that many whole places.
    int dec = std::isfinite(decimals) && decimals > 0 ? to_int(decimals) : 0;
    if (dec > 15) dec = 15;
    if (!std::isfinite(value)) value = 0;
    // No "-0" for a small negative number rounded away.
    const double scale = std::pow(10.0, dec);
    if (std::fabs(value) * scale < 0.5) value = 0;
    const int width = (length > 0 ? length : 0) + (dec > 0 ? dec + 1 : 0);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%*.*f", width > 300 ? 300 : width, dec, value);
    return buf;
}

void UiCountingLabel::create() {
    ui_label::create();
    uiAlign = 1;
}

void UiCountingLabel::step() {
    // 1. A request starts (or retargets) a count from the shown number.
    if (uiSetScore != -1) {
        lsvalue = uiSetScore;
        lsdelta = lsvalue - lscurval;
        const double inc = std::fabs(uiScoreInc);
        lsinc = lsdelta < 0 ? -inc : inc;
        uiSetScore = -1;
    }
    // 2. One step of the count; the last one lands on the target.
    if (lsdelta != 0) {
        lscurval += lsinc;
        lsdelta = lsvalue - lscurval;
        ischanging = 1;
        // A step of 0 would never get there: it goes to the target at once.
        if (lsinc == 0 || std::fabs(lsvalue - lscurval) < std::fabs(lsinc)) {
            lscurval = lsvalue;
            lsdelta = 0;
            ischanging = 0;
        }
    }
    // 3. The label's own animations run only while it counts.
    if (inAnimation == 1) {
        const bool at_rest = lscurval == lsvalue;
        if ((at_rest && lsanimated == 1) || (!at_rest && lsanimated == 0)) {
            const int pause = at_rest ? 1 : 0;
            for (Instance* p : room().list(ui_ani_control::kind_info())) {
                auto* r = static_cast<ui_ani_control*>(p);
                if (r->alive() && r->EaseControl == this) r->EasePause = pause;
            }
            lsanimated = at_rest ? 0 : 1;
        }
    }
    // 4. The text.
    lsdisnum = lscurval;
    uiTextValue = counting_text(lsdisnum, uiScoreDec, uiScoreLength) + suffix();
    // 5. Sparkles over the box while counting.
    ++lseffectcount;
    if (ischanging == 1 && lseffectcount > uiEffectDelay) {
        ParticleWorld& pw = runtime().particles();
        const Box b = box();
        auto spot = [](double from, double size) {
            return from + static_cast<double>(rng().irandom(to_ll(std::max(0.0, size))));
        };
        auto spot_x = [&] { return spot(b.left, b.right - b.left); };
        auto spot_y = [&] { return spot(b.top, b.bottom - b.top); };
        if (auto k = effect_kind_from_int(uiEffectAbove); uiEffectAbove != -1 && k) {
            const double ex = spot_x(), ey = spot_y();
            pw.effect_create_above(*k, ex, ey, 0, uiEffectColor);
        }
        if (auto k = effect_kind_from_int(uiEffectBelow); uiEffectBelow != -1 && k) {
            const double ex = spot_x(), ey = spot_y();
            pw.effect_create_below(*k, ex, ey, 0, uiEffectColor);
        }
        lseffectcount = 0;
    }
}

}  // namespace zembo
