// Counting labels: text labels whose text is a number rolling toward a target. Set the
// target in uiSetScore (-1 = no request); the shown number moves by uiScoreInc a step.
// The text is rewritten every step; the suffix kinds append uiTextPlus.
#pragma once

#include <string>

#include "ui/ui_label.h"

namespace zembo {

// The number as a counting label writes it: rounded to `decimals` places (a fraction
// is read as that many places, cut down: 0.6 -> 0), padded on the left with spaces to
// `length` characters before the point.
std::string counting_text(double value, double decimals, int length);

// What the counting kinds share; not a kind of its own.
class UiCountingLabel : public ui_label {
public:
    double uiSetScore = -1;
    double uiScoreInc = 10;
    double uiScoreDec = 0;
    int uiScoreLength = 1;
    int uiEffectAbove = -1, uiEffectBelow = -1;  // EffectKind numbers; -1 = none
    Colour uiEffectColor = colour::yellow;
    int uiEffectDelay = 5;
    double lscurval = 0;
    double lsvalue = 0;
    double lsdelta = 0;
    double lsinc = 0;
    double lsdisnum = 0;
    int ischanging = 0;
    int lsanimated = 1;
    int lseffectcount = 0;

    void create() override;
    void step() override;

protected:
    virtual std::string suffix() const { return {}; }
};

class ui_monster : public UiCountingLabel {
    ZEMBO_KIND(ui_monster, ui_label)
};
class ui_gold : public UiCountingLabel {
    ZEMBO_KIND(ui_gold, ui_label)
};
class ui_egg : public UiCountingLabel {
    ZEMBO_KIND(ui_egg, ui_label)
};
class ui_time_01 : public UiCountingLabel {
    ZEMBO_KIND(ui_time_01, ui_label)
};
class ui_label_score : public UiCountingLabel {
    ZEMBO_KIND(ui_label_score, ui_label)
};

// The farm store counters: the number, then uiTextPlus (e.g. "/3000").
class UiCountingPlus : public UiCountingLabel {
public:
    std::string uiTextPlus;

protected:
    std::string suffix() const override { return uiTextPlus; }
};

class ui_productivity_gold : public UiCountingPlus {
    ZEMBO_KIND(ui_productivity_gold, ui_label)
};
class ui_productivity_ticket : public UiCountingPlus {
    ZEMBO_KIND(ui_productivity_ticket, ui_label)
};
class ui_productivity_catnip : public UiCountingPlus {
    ZEMBO_KIND(ui_productivity_catnip, ui_label)
};

}  // namespace zembo
