/*
 * Shows outlined damage text and removes it once alp, lowered by fade_spd every step, reaches
 * kEpsilon.
 */
#include "world/damage_text.h"

#include "engine/gml.h"

namespace zembo {

void damage_number::step() {
    if (alp > kEpsilon) alp -= fade_spd;
    else destroy();
}

void damage_number::draw(Canvas& c) {
    c.set_alpha(1);
    draw_text_outline_shadow(c, point, x, y, color_text, outline_, shadow_, uiFont);
}

// 25 gives "-25".
std::string damage_label(double damage) { return "-" + num_text(damage); }

}  // namespace zembo
