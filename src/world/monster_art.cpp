#include "world/monster_art.h"

#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo::monster_art {

void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris, double glint) {
    if (hit) {
        // Screwed-shut eyes: a cross.
        c.set_colour(colour::black);
        c.line(x - r, y - r, x + r, y + r, 2.5);
        c.line(x - r, y + r, x + r, y - r, 2.5);
        return;
    }
    c.set_colour(colour::white);
    c.circle(x, y, r, false);
    c.set_colour(iris);
    c.circle(x - r * 0.35, y + r * 0.1, r * 0.55, false);
    c.set_colour(colour::white);
    c.circle(x - r * glint, y - r * 0.2, r * 0.18, false);
    c.set_colour(colour::black);
    c.circle(x, y, r, true);
}

void outlined_ellipse(Canvas& c, double x1, double y1, double x2, double y2, Colour body, Colour edge) {
    c.set_colour(body);
    c.ellipse(x1, y1, x2, y2, false);
    c.set_colour(edge);
    c.ellipse(x1, y1, x2, y2, true);
}

void draw_posed(Canvas& c, double w, double h, int frame, bool hit, bool mirror, const KnockLook& look,
                const std::function<void()>& art) {
    if (mirror) c.push_transform(w, 0, -1, 1, 0);
    if (hit) {
        c.push_transform(w / 2, h * look.pivot, 1, 1, (frame & 1) ? look.odd_tilt : look.even_tilt);
        c.push_transform(-w / 2, -h * look.pivot, 1, 1, 0);
        if ((frame & 1) == 0) c.set_tint(look.flash);
        art();
        c.set_tint(colour::white);
        c.pop_transform();
        c.pop_transform();
        // Impact stars over the head.
        c.set_colour(colour::yellow);
        for (int i = 0; i < 3; ++i) {
            const double a = frame * 40.0 + i * 120.0;
            const double sx = w * 0.5 + dcos(a) * w * look.star_spread, sy = 6 - dsin(a) * 4;
            c.triangle(sx - 4, sy, sx, sy - 5, sx + 4, sy, false);
            c.triangle(sx - 4, sy - 2, sx, sy + 4, sx + 4, sy - 2, false);
        }
    } else {
        art();
    }
    if (mirror) c.pop_transform();
}

void register_posed_sprites(const std::string& base, int w, int h, int idle_frames, int hit_frames,
                            const PosedDraw& draw) {
    auto posed = [draw](bool hit, bool mirror) {
        return [draw, hit, mirror](Canvas& c, int f, double w, double h) { draw(c, f, w, h, hit, mirror); };
    };
    sprite_register(Sprite{base, w, h, 0, 0, idle_frames, {}, posed(false, false)});
    sprite_register(Sprite{base + "_mirror", w, h, 0, 0, idle_frames, {}, posed(false, true)});
    sprite_register(Sprite{base + "_hit", w, h, 0, 0, hit_frames, {}, posed(true, false)});
    sprite_register(Sprite{base + "_hit_mirror", w, h, 0, 0, hit_frames, {}, posed(true, true)});
}

}  // namespace zembo::monster_art
