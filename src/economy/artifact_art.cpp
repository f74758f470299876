// The item room's pictures: one 100 x 100 drawing per artifact, each its own shape and
// colour so the fourteen tell apart at a glance, plus the detail panel's board and the
// gold and egg icons beside its figures.
#include <cmath>

#include "engine/canvas.h"
#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

constexpr Colour rgb(int r, int g, int b) { return make_colour_rgb(r, g, b); }
constexpr Colour kGold = rgb(255, 204, 64), kGoldDark = rgb(170, 110, 20);
constexpr Colour kSteel = rgb(210, 220, 232), kSteelDark = rgb(110, 120, 140);
constexpr Colour kInk = rgb(24, 20, 32);

// A filled disc that shades from `col` at the centre to a dark navy rim. It covers what lies under
// it, so each picture draws it first.
void glow(Canvas& c, double cx, double cy, double r, Colour col) {
    c.circle_colour(cx, cy, r, col, rgb(16, 18, 38), false);
}
// A four-pointed star made of thin triangles: each point reaches s from the centre and is s / 2
// wide at its base. It leaves the canvas colour white, so a caller that draws on must set its own
// colour.
void sparkle(Canvas& c, double x, double y, double s) {
    c.set_colour(colour::white);
    c.triangle(x - s, y, x, y - s * 0.25, x, y + s * 0.25, false);
    c.triangle(x + s, y, x, y - s * 0.25, x, y + s * 0.25, false);
    c.triangle(x, y - s, x - s * 0.25, y, x + s * 0.25, y, false);
    c.triangle(x, y + s, x - s * 0.25, y, x + s * 0.25, y, false);
}
// A straight blade from (x1, y1) to the tip (x2, y2).
void blade(Canvas& c, double x1, double y1, double x2, double y2, double w, Colour face, Colour edge) {
    c.set_colour(edge);
    c.line(x1, y1, x2, y2, w + 4);
    c.set_colour(face);
    c.line(x1, y1, x2, y2, w);
}

// Like the other artifact pictures, it ignores the frame and size arguments and uses fixed
// coordinates in a 100 x 100 box, the size picture() gives it. Later shapes cover earlier ones, so
// the order of the calls is part of the drawing.
void boots(Canvas& c, int, double, double) {
    glow(c, 50, 55, 46, rgb(90, 60, 30));
    c.set_colour(rgb(120, 70, 30));
    c.rectangle(34, 22, 58, 70, false);
    c.round_rect_colour(28, 60, 84, 82, 10, rgb(150, 90, 40), rgb(90, 50, 20), false);
    c.set_colour(rgb(60, 34, 14));
    c.rectangle(26, 80, 86, 86, false);
    c.set_colour(rgb(200, 150, 80));
    c.rectangle(32, 20, 60, 28, false);
    // The grease: a shine and drops.
    c.set_colour(rgb(120, 230, 255));
    c.line(40, 34, 40, 60, 3);
    c.circle(72, 94, 3, false);
    c.circle(62, 92, 2, false);
    // A small wing for speed.
    c.set_colour(colour::white);
    c.triangle(58, 36, 86, 26, 74, 44, false);
    c.triangle(58, 44, 84, 40, 72, 54, false);
}

void ampoule(Canvas& c, int, double, double) {
    glow(c, 50, 56, 44, rgb(160, 30, 50));
    c.set_colour(rgb(230, 240, 255));
    c.round_rect(36, 30, 64, 88, 12, false);
    // The liquid starts at y 50 inside glass that starts at 30, so the upper part looks empty. It
    // is inset by 3 at the sides and bottom to leave a wall of glass.
    c.round_rect_colour(39, 50, 61, 85, 9, rgb(255, 80, 100), rgb(170, 10, 40), false);
    c.set_colour(rgb(200, 210, 230));
    // The neck runs 2 into the glass and the cork 2 over the neck, so no gap shows at the joints.
    c.rectangle(44, 14, 56, 32, false);
    c.set_colour(rgb(150, 90, 40));
    c.rectangle(42, 8, 58, 16, false);
    c.set_colour(colour::white);
    c.line(43, 36, 43, 78, 3);
    c.set_colour(rgb(255, 220, 230));
    c.circle(54, 60, 3, false);
    c.circle(48, 70, 2, false);
}

void damascus(Canvas& c, int, double, double) {
    glow(c, 50, 50, 44, rgb(70, 80, 110));
    // Blade, grip and pommel all lie on the diagonal x + y = 100; move one and the sword breaks
    // apart. The guard crosses that line at a right angle.
    blade(c, 30, 70, 84, 16, 10, kSteel, kSteelDark);
    // The watered pattern along the blade.
    c.set_colour(rgb(140, 150, 170));
    for (int k = 0; k < 5; ++k) {
        const double t = 0.15 + k * 0.17;
        // Points along the blade, 54 being its extent in x and in y: k = 0 gives about (38, 62)
        // and k = 4 about (75, 25). Each stroke runs across the blade and is about 8.5 long, so it
        // stays inside the width of 10.
        const double bx = 30 + 54 * t, by = 70 - 54 * t;
        c.line(bx - 3, by - 3, bx + 3, by + 3, 2);
    }
    c.set_colour(kGoldDark);
    c.line(18, 60, 40, 82, 8);
    c.set_colour(rgb(90, 50, 30));
    c.line(28, 72, 14, 86, 8);
    c.set_colour(kGold);
    c.circle(12, 88, 5, false);
}

void selrobeu(Canvas& c, int, double, double) {
    glow(c, 50, 58, 44, rgb(110, 40, 150));
    c.set_colour(kGoldDark);
    // Both cords end at (50, 36), a little inside the disc whose top is at y 32. The disc is drawn
    // afterwards and hides the ends.
    c.line(30, 10, 50, 36, 3);
    c.line(70, 10, 50, 36, 3);
    c.circle_colour(50, 60, 28, kGold, kGoldDark, false);
    c.circle_colour(50, 60, 20, rgb(200, 120, 255), rgb(80, 20, 120), false);
    // A spider's mark: body and eight legs.
    c.set_colour(kInk);
    c.circle(50, 60, 6, false);
    for (int k = 0; k < 4; ++k) {
        // dy takes -9, -3, 3 and 9, one leg to each side per turn, which makes the eight. The far
        // ends lie at most about 17 from the centre, inside the purple stone of radius 20.
        const double dy = -9 + k * 6;
        c.line(50, 60, 36, 60 + dy, 2);
        c.line(50, 60, 64, 60 + dy, 2);
    }
}

void emerald(Canvas& c, int, double, double) {
    glow(c, 50, 56, 44, rgb(20, 120, 60));
    c.set_colour(kGoldDark);
    c.line(22, 8, 50, 28, 3);
    c.line(78, 8, 50, 28, 3);
    c.set_colour(kGold);
    c.round_rect(28, 28, 72, 88, 10, false);
    // The cut stone: an octagon of green faces.
    c.set_colour(rgb(20, 150, 70));
    // The middle green lies under both facets. Their points stop at y 58 and 60, so a thin band of
    // it stays visible between them.
    c.rectangle(34, 38, 66, 80, false);
    c.set_colour(rgb(80, 230, 130));
    c.triangle(34, 38, 66, 38, 50, 58, false);
    c.set_colour(rgb(10, 100, 50));
    c.triangle(34, 80, 66, 80, 50, 60, false);
    c.set_colour(rgb(160, 255, 190));
    c.rectangle(40, 42, 46, 52, false);
    sparkle(c, 70, 34, 8);
}

void saber(Canvas& c, int, double, double) {
    glow(c, 50, 50, 46, rgb(170, 30, 20));
    // A curved blade in three strokes.
    blade(c, 30, 76, 52, 46, 9, rgb(240, 240, 250), rgb(200, 40, 30));
    // Each stroke starts where the one before ended, at (52, 46) and then (70, 26), and the widths
    // 9, 8 and 6 make the blade taper. Moving a joint means changing it in both calls.
    blade(c, 52, 46, 70, 26, 8, rgb(240, 240, 250), rgb(200, 40, 30));
    blade(c, 70, 26, 90, 14, 6, rgb(240, 240, 250), rgb(200, 40, 30));
    c.set_colour(kGold);
    c.ellipse(16, 66, 44, 84, true);
    c.set_colour(rgb(60, 20, 20));
    c.line(30, 76, 16, 92, 8);
    c.set_colour(rgb(255, 120, 40));
    c.triangle(60, 48, 80, 44, 72, 58, false);
    c.triangle(44, 62, 60, 66, 46, 74, false);
}

void ruby(Canvas& c, int, double, double) {
    glow(c, 50, 52, 46, rgb(150, 10, 40));
    // Dragon wings behind the stone.
    c.set_colour(rgb(110, 20, 30));
    // The wings mirror each other about x 50, and their inner corners meet at (50, 50), where the
    // stone drawn next covers them.
    c.triangle(50, 50, 6, 20, 18, 70, false);
    c.triangle(50, 50, 94, 20, 82, 70, false);
    c.set_colour(rgb(230, 30, 60));
    // The facets go from large and dark to small and light, each on top of the last; in another
    // order the full stone would hide the shine.
    c.triangle(30, 40, 70, 40, 50, 86, false);
    c.set_colour(rgb(255, 110, 130));
    c.triangle(30, 40, 70, 40, 50, 52, false);
    c.set_colour(rgb(255, 200, 210));
    c.triangle(40, 42, 50, 42, 44, 50, false);
    sparkle(c, 68, 30, 7);
}

void rapier(Canvas& c, int, double, double) {
    glow(c, 50, 50, 46, rgb(130, 100, 20));
    blade(c, 50, 40, 50, 96, 4, kSteel, kSteelDark);
    // The guard's swept hilt and a crown on the pommel.
    c.set_colour(kGold);
    c.ellipse(32, 30, 68, 48, true);
    c.line(34, 40, 66, 40, 5);
    c.set_colour(rgb(80, 40, 100));
    c.line(50, 38, 50, 20, 7);
    c.set_colour(kGold);
    c.rectangle(40, 10, 60, 18, false);
    // Three points, each 8 wide and overlapping by 2, span the band from x 40 to 60 exactly; the
    // middle one is 2 taller.
    c.triangle(40, 10, 44, 2, 48, 10, false);
    c.triangle(46, 10, 50, 0, 54, 10, false);
    c.triangle(52, 10, 56, 2, 60, 10, false);
    c.set_colour(rgb(255, 40, 60));
    c.circle(50, 14, 2.5, false);
}

void aegis(Canvas& c, int, double, double) {
    glow(c, 50, 50, 46, rgb(30, 60, 140));
    c.circle_colour(50, 50, 40, kGold, kGoldDark, false);
    // The blue face is 8 smaller in radius than the gold disc, which leaves the rim. The cross
    // reaches 30 from the centre, so it stops just short of that rim.
    c.circle_colour(50, 50, 32, rgb(70, 130, 230), rgb(20, 40, 120), false);
    c.set_colour(kGold);
    c.circle(50, 50, 10, false);
    c.line(50, 20, 50, 80, 3);
    c.line(20, 50, 80, 50, 3);
}

void gauntlet(Canvas& c, int, double, double) {
    glow(c, 50, 54, 44, rgb(90, 90, 110));
    c.round_rect_colour(28, 40, 72, 78, 10, kSteel, kSteelDark, false);
    // Four fingers 10 wide at a pitch of 11, so x 28 to 38, 39 to 49, 50 to 60 and 61 to 71, with
    // a gap of 1 between them. They reach 4 into the palm, which starts at y 40.
    for (int k = 0; k < 4; ++k) c.round_rect_colour(28 + k * 11, 22, 38 + k * 11, 44, 4, kSteel, kSteelDark, false);
    c.round_rect_colour(68, 46, 84, 62, 5, kSteel, kSteelDark, false);
    c.set_colour(rgb(60, 160, 255));
    c.circle(50, 60, 7, false);
    c.set_colour(rgb(60, 60, 80));
    c.rectangle(30, 78, 70, 92, false);
}

void tome(Canvas& c, int, double, double) {
    glow(c, 50, 52, 44, rgb(90, 20, 120));
    c.set_colour(rgb(230, 220, 190));
    // The pages go down first and stick out past the cover by 6 at the right and 2 at the bottom;
    // that strip is what makes it look like a book.
    c.rectangle(26, 22, 78, 84, false);
    c.round_rect_colour(22, 18, 72, 82, 4, rgb(140, 40, 170), rgb(60, 10, 80), false);
    c.set_colour(kGold);
    c.rectangle(22, 18, 28, 82, false);
    // A glowing rune on the cover.
    c.set_colour(rgb(255, 150, 255));
    c.triangle(48, 30, 36, 62, 60, 62, true);
    c.circle(48, 50, 6, true);
}

void relic(Canvas& c, int, double, double) {
    glow(c, 50, 50, 46, rgb(150, 110, 20));
    // Four faces of a golden idol on a lotus.
    c.set_colour(rgb(255, 140, 170));
    // Petals point down at x 26, 38, 50, 62 and 74. Each is 16 wide at a pitch of 12, so
    // neighbours overlap by 4 and form one row.
    for (int k = -2; k <= 2; ++k) c.triangle(50 + k * 12, 92, 42 + k * 12, 78, 58 + k * 12, 78, false);
    c.circle_colour(50, 50, 26, kGold, kGoldDark, false);
    c.set_colour(kGoldDark);
    c.circle(40, 46, 3, false);
    c.circle(60, 46, 3, false);
    c.line(42, 60, 58, 60, 3);
    c.set_colour(kGold);
    c.triangle(40, 26, 50, 8, 60, 26, false);
    sparkle(c, 76, 22, 7);
}

void cloak(Canvas& c, int, double, double) {
    glow(c, 50, 54, 46, rgb(160, 60, 10));
    c.set_colour(rgb(180, 40, 20));
    c.triangle(50, 14, 16, 92, 84, 92, false);
    c.set_colour(rgb(240, 110, 20));
    c.triangle(50, 24, 28, 92, 72, 92, false);
    // Flames along the hem.
    c.set_colour(rgb(255, 210, 60));
    // Bases 16 wide at the same pitch, so the flames join corner to corner from x 22 to 86 along
    // the hem at y 92.
    for (int k = 0; k < 4; ++k) c.triangle(22 + k * 16, 92, 30 + k * 16, 70, 38 + k * 16, 92, false);
    c.set_colour(kGold);
    c.circle(50, 18, 6, false);
}

void eye(Canvas& c, int, double, double) {
    glow(c, 50, 50, 46, rgb(20, 90, 130));
    c.set_colour(colour::white);
    c.ellipse(12, 30, 88, 70, false);
    c.circle_colour(50, 50, 18, rgb(90, 220, 255), rgb(10, 80, 140), false);
    c.set_colour(kInk);
    c.circle(50, 50, 8, false);
    c.set_colour(colour::white);
    c.circle(45, 45, 3, false);
    c.set_colour(kGold);
    // The same box as the white of the eye, now as an outline. It comes after the fill, which
    // would otherwise cover the inner half of the rim.
    c.ellipse(12, 30, 88, 70, true);
    c.line(50, 10, 50, 24, 3);
    c.line(50, 76, 50, 90, 3);
}

// The detail panel's board: a dark body with a gold rim and a lighter header band.
void panel_board(Canvas& c, int, double w, double h) {
    c.round_rect_colour(0, 0, w, h, 24, kGoldDark, rgb(90, 60, 10), false);
    // Inset by 5 on every side, with the corner radius smaller by about as much, so the gold below
    // shows as an even rim.
    c.round_rect_colour(5, 5, w - 5, h - 5, 20, rgb(44, 40, 78), rgb(22, 20, 44), false);
    c.set_colour(rgb(60, 56, 104));
    // A divider 4 wide whose x is fixed, while the rest follows w and h; a change of the panel's
    // width does not move it.
    c.rectangle(640, 24, 644, h - 24, false);
}

void gold_icon(Canvas& c, int, double w, double h) {
    // Half the smaller side, so the coin stays round and fits a box that is not square. At 40 x 40
    // the radius is 20, the inner ring 12, and the shine sits at (14, 14).
    const double r = std::min(w, h) / 2;
    c.circle_colour(w / 2, h / 2, r, kGold, kGoldDark, false);
    c.set_colour(kGoldDark);
    c.circle(w / 2, h / 2, r * 0.6, true);
    c.set_colour(rgb(255, 240, 160));
    c.circle(w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.18, false);
}

void egg_icon(Canvas& c, int, double w, double h) {
    // All fractions of the box: at 40 x 40 the egg is 25.6 wide and 36.8 tall, with its shine in
    // the upper left.
    c.ellipse_colour(w * 0.18, h * 0.04, w * 0.82, h * 0.96, rgb(255, 236, 120), rgb(210, 150, 20), false);
    c.set_colour(rgb(255, 255, 220));
    c.ellipse(w * 0.32, h * 0.2, w * 0.46, h * 0.42, false);
}

Sprite picture(const char* name, SpriteDrawFn fn) { return Sprite{name, 100, 100, 0, 0, 1, {}, std::move(fn)}; }

// Static entries, built before main runs. The artifact names must match those artifact_sprite()
// returns, letter for letter.
const SpriteEntry s_pictures[] = {
    SpriteEntry{picture("spr_item_boots", boots)},       SpriteEntry{picture("spr_item_ampoule", ampoule)},
    SpriteEntry{picture("spr_item_damascus", damascus)}, SpriteEntry{picture("spr_item_selrobeu", selrobeu)},
    SpriteEntry{picture("spr_item_emerald", emerald)},   SpriteEntry{picture("spr_item_saber", saber)},
    SpriteEntry{picture("spr_item_ruby", ruby)},         SpriteEntry{picture("spr_item_rapier", rapier)},
    SpriteEntry{picture("spr_item_aegis", aegis)},       SpriteEntry{picture("spr_item_gauntlet", gauntlet)},
    SpriteEntry{picture("spr_item_tome", tome)},         SpriteEntry{picture("spr_item_relic", relic)},
    SpriteEntry{picture("spr_item_cloak", cloak)},       SpriteEntry{picture("spr_item_eye", eye)},
    SpriteEntry{Sprite{"spr_item_panel", 1200, 300, 0, 0, 1, {}, panel_board}},
    SpriteEntry{Sprite{"spr_item_gold_icon", 40, 40, 0, 0, 1, {}, gold_icon}},
    SpriteEntry{Sprite{"spr_item_egg_icon", 40, 40, 0, 0, 1, {}, egg_icon}},
};

}  // namespace

}  // namespace zembo
