// The tap reward's coin: the stage coin, large, in a golden glow, so that it reads as a
// prize to tap rather than a drop to walk over. The egg reward wears the egg drop.
#include "engine/canvas.h"
#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

void race_gold(Canvas& c, int frame, double w, double h) {
    c.set_alpha(0.45);
    c.circle_colour(w / 2, h / 2, w / 2, make_colour_rgb(255, 240, 150), make_colour_rgb(255, 200, 40), false);
    c.set_alpha(1);
    c.sprite("spr_gold", frame, w / 2, h / 2, (w - 16) / 32, (h - 16) / 32);
}

const SpriteEntry s_race_gold{Sprite{"spr_race_gold", 96, 96, 48, 48, 6, {}, race_gold}};

}  // namespace

}  // namespace zembo
