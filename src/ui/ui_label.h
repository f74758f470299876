// The text label: a box that shows uiTextValue in one font, broken into lines where
// the text holds line breaks ("#", a line feed) or grows wider than the box, aligned
// in the box, with optional outline and drop-shadow passes and the base's pulse,
// wobble, zoom and fade. "\#" is a literal hash.
//
// ui_ticket, ui_catnip and ui_wave are the HUD counters: separate kinds with exactly
// the label's fields, layout and drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_defaults.h"

namespace zembo {

// The label's word and line layout of `text` against a box `width` pixels wide, measured
// in the canvas's current font: words end before a space (when `spaces_end_words`), a
// line feed or a "#" not after a backslash; the last two also break the line. Each word
// takes a trailing space and joins the line while (line + word) x `xscale` < width - 3.
std::vector<std::string> ui_label_layout(Canvas& c, std::string_view text, double width, double xscale,
                                         bool spaces_end_words = true);

// What the label kinds share; not a kind of its own.
class UiLabelCommon : public ui_defaults {
public:
    Colour uiBackColor2 = colour::ltgray;  // outline and shadow passes
    double uiLineSpacing = 1;
    int uiCenterWrap = 1;
    int uiDrawOutlines = 0;
    int uiDrawShadows = 0;
    // 1: a line wider than the box is drawn smaller, in the same face, instead of wrapping
    // (a counter whose number must stay on its one line, in its slot).
    int uiFitWidth = 0;
    std::vector<std::string> items{std::string()};
    int numitems = 1;
    int multLines = 0;
    std::string lasttext;
    double curZoomFactor = 1, curAlpha = 1, curRot = 0;

    void create() override;
    void outside_room() override { destroy(); }
    void user_event(int n, Instance* other) override;

    // User event 1: lays out uiTextValue now with the canvas's font set to uiFont.
    void layout(Canvas& c);
    // Height of the sample "XgpT" in uiFont, unscaled.
    static int sample_height(Canvas& c, int font);

protected:
    void draw_control(Canvas& c) override;
    // Scales (xs, ys) down so the one line fits a box `w` wide with its passes.
    void fit_scale(Canvas& c, double w, double& xs, double& ys) const;
    static constexpr double kFitMargin = 2;
    // A bare label's lines stand on line positions that may lie above or below its box,
    // so only its width holds the text; with its background drawn, the whole box does.
    Box text_box() const override;
    // The layout's word rule; the floating label keeps spaces inside its words.
    virtual bool spaces_end_words() const { return true; }
    // Runs before the text passes; the label draws at the base pass's opacity.
    virtual void set_text_alpha(Canvas& /*c*/) {}

private:
    bool relayout_ = false;  // a layout asked for while no canvas could measure
};

// The outlined caption the screens use: font and text colour, one outline pass in
// `outline`, no back colour, aligned `align` across and centred down.
void set_outlined_text(UiLabelCommon& l, int font, Colour text, Colour outline, int align);

class ui_label : public UiLabelCommon {
    ZEMBO_KIND(ui_label, ui_defaults)
};

class ui_ticket : public UiLabelCommon {
    ZEMBO_KIND(ui_ticket, ui_defaults)
};

class ui_catnip : public UiLabelCommon {
    ZEMBO_KIND(ui_catnip, ui_defaults)
};

class ui_wave : public UiLabelCommon {
    ZEMBO_KIND(ui_wave, ui_defaults)
};

}  // namespace zembo
