/*
 * Paints the lobby's icons, backdrops, option panel and hero from plain shapes, and builds menu
 * rooms that use them. Each drawing function works in its sprite's own pixels, with y growing
 * downward, and is wrapped in a Sprite held by a SpriteEntry; rooms, instances and the icon lookup
 * then refer to the picture by name alone. Shapes are laid from back to front, so the order of
 * calls decides what hides what. Colour and alpha are canvas state that carries over from one call
 * to the next, which is why translucent parts set alpha back to 1.
 */
#include "core/lobby_art.h"

#include <cmath>
#include <numbers>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/resource_bar.h"
#include "engine/gml.h"
#include "engine/sprite.h"

namespace zembo {

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- palette

constexpr Colour kInk = make_colour_rgb(28, 26, 34);
// Gold objects are layered from these three: the dark shade slightly larger as a rim, the plain
// one inside it, the light one as a highlight. The egg in icon_shop shows it, with ellipses from x
// 13 to 27, 14.5 to 25.5 and 16.5 to 20.
constexpr Colour kGold = make_colour_rgb(255, 204, 48);
constexpr Colour kGoldDark = make_colour_rgb(176, 112, 10);
constexpr Colour kGoldLight = make_colour_rgb(255, 240, 160);
constexpr Colour kSteel = make_colour_rgb(220, 228, 240);
constexpr Colour kSteelDark = make_colour_rgb(120, 132, 150);
constexpr Colour kBand = make_colour_rgb(222, 30, 36);
constexpr Colour kWood = make_colour_rgb(130, 80, 36);

// A stroke with round ends, so joined strokes leave no gaps.
void stroke(Canvas& c, double x1, double y1, double x2, double y2, double w) {
    // The caps reach w / 2 past both ends: a stroke of width 6 that ends at y 5 covers up to y 2.
    // Leave that margin at the sprite's edge.
    c.line(x1, y1, x2, y2, w);
    c.circle(x1, y1, w / 2, false);
    c.circle(x2, y2, w / 2, false);
}

// A five-pointed star centred on (cx, cy).
void star(Canvas& c, double cx, double cy, double r) {
    const double inner = r * 0.45;
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 puts the first point straight up. Points are 72 degrees apart with inner
        // corners 36 to either side, so neighbours share a corner: point 0 at -90 and point 1 at
        // -18 both use -54.
        const double a = -90 + i * 72;
        const double ox = cx + dcos(a) * r, oy = cy + dsin(a) * r;
        const double l = a - 36, rr = a + 36;
        // Two triangles from the centre make one point, and the ten of them fill the star without
        // a gap.
        c.triangle(cx, cy, ox, oy, cx + dcos(l) * inner, cy + dsin(l) * inner, false);
        c.triangle(cx, cy, ox, oy, cx + dcos(rr) * inner, cy + dsin(rr) * inner, false);
    }
}

// A four-pointed glint.
void glint(Canvas& c, double cx, double cy, double r) {
    // Two flat triangles back to back form the horizontal arm and two more the vertical one. A
    // radius of 10 gives arms 10 long and 1.8 to each side at the middle.
    c.triangle(cx - r, cy, cx + r, cy, cx, cy - r * 0.18, false);
    c.triangle(cx - r, cy, cx + r, cy, cx, cy + r * 0.18, false);
    c.triangle(cx, cy - r, cx, cy + r, cx - r * 0.18, cy, false);
    c.triangle(cx, cy - r, cx, cy + r, cx + r * 0.18, cy, false);
}

// ---------------------------------------------------------------- menu icons (40 x 40)

void icon_gamestart(Canvas& c, int, double, double) {
    // Two crossed swords: blade, cross guard square to it, grip and pommel.
    for (int side : {-1, 1}) {
        // Each hilt sits on its own side and the tip on the other: side -1 runs from x 9 to 34,
        // side 1 from 31 to 6. The second sword is drawn whole over the first.
        const double hiltx = side < 0 ? 9 : 31, tipx = side < 0 ? 34 : 6;
        const double gx = hiltx - 2 * side, gy = 28;  // the guard's middle, a little up the blade
        c.set_colour(kSteelDark);
        // The dark stroke of 6 under the bright one of 3.5 leaves a rim of 1.25 on both edges of
        // the blade.
        stroke(c, hiltx, 30, tipx, 5, 6);
        c.set_colour(kSteel);
        stroke(c, hiltx, 30, tipx, 5, 3.5);
        c.set_colour(kGold);
        // The blade runs 25 across and 25 up, so a guard of 12 across and 12 down is square to it.
        // Moving a hilt or a tip means turning the guard as well.
        stroke(c, gx + 6 * side, gy - 6, gx - 6 * side, gy + 6, 3.5);
        c.set_colour(kWood);
        stroke(c, hiltx, 31, hiltx + 4 * side, 36, 4);
        c.set_colour(kGold);
        c.circle(hiltx + 5 * side, 37, 2.5, false);
    }
}

void icon_wave(Canvas& c, int, double, double) {
    // A horde: three monster heads, the nearest in front.
    struct Head {
        double x, y, r;
        Colour body;
    };
    // Drawn in list order, so the nearest head has to stay last to overlap the other two.
    const Head heads[] = {{11, 17, 9, make_colour_rgb(120, 200, 90)},
                          {29, 17, 9, make_colour_rgb(90, 150, 240)},
                          {20, 25, 12, make_colour_rgb(200, 80, 200)}};
    for (const Head& h : heads) {
        c.set_colour(kInk);
        // The ink disc is 1.5 larger than the body disc drawn later, which leaves an outline.
        c.circle(h.x, h.y, h.r + 1.5, false);
        // Both feet of the horn lie within the head's radius, at about 0.89 and 0.81 of it, so the
        // body disc hides them and only the tip, at about 1.58, stands out.
        c.triangle(h.x - h.r * 0.8, h.y - h.r * 0.4, h.x - h.r * 0.5, h.y - h.r * 1.5, h.x - h.r * 0.1,
                   h.y - h.r * 0.8, false);
        c.triangle(h.x + h.r * 0.8, h.y - h.r * 0.4, h.x + h.r * 0.5, h.y - h.r * 1.5, h.x + h.r * 0.1,
                   h.y - h.r * 0.8, false);
        c.set_colour(h.body);
        c.circle(h.x, h.y, h.r, false);
        c.set_colour(colour::white);
        c.circle(h.x - h.r * 0.35, h.y - h.r * 0.1, h.r * 0.26, false);
        c.circle(h.x + h.r * 0.35, h.y - h.r * 0.1, h.r * 0.26, false);
        c.set_colour(kInk);
        // The pupils sit closer to the middle than the whites, 0.3 against 0.35 of the radius, and
        // slightly lower, so the eyes turn inward.
        c.circle(h.x - h.r * 0.3, h.y - h.r * 0.05, h.r * 0.13, false);
        c.circle(h.x + h.r * 0.3, h.y - h.r * 0.05, h.r * 0.13, false);
        // The brows drop from 0.55 above the centre at the outside to 0.35 near the middle, which
        // makes the frown.
        c.line(h.x - h.r * 0.55, h.y - h.r * 0.55, h.x - h.r * 0.1, h.y - h.r * 0.35, 1.5);
        c.line(h.x + h.r * 0.55, h.y - h.r * 0.55, h.x + h.r * 0.1, h.y - h.r * 0.35, 1.5);
        c.line(h.x - h.r * 0.4, h.y + h.r * 0.45, h.x + h.r * 0.4, h.y + h.r * 0.45, 1.5);
    }
}

void icon_skill(Canvas& c, int, double, double) {
    // A lightning bolt in a magic ring.
    c.circle_colour(20, 20, 18, make_colour_rgb(70, 110, 230), make_colour_rgb(20, 30, 90), false);
    c.set_colour(make_colour_rgb(150, 200, 255));
    c.circle(20, 20, 18, true);
    c.circle(20, 20, 15, true);
    c.set_colour(kGoldDark);
    // The bolt is two slanted triangles that overlap near the middle. This dark pair is a little
    // larger than the yellow pair below and remains visible as its edge.
    c.triangle(24, 3, 10, 23, 21, 22, false);
    c.triangle(19, 18, 30, 17, 15, 37, false);
    c.set_colour(make_colour_rgb(255, 236, 80));
    c.triangle(23, 5, 12, 22, 20, 21, false);
    c.triangle(20, 19, 28, 18, 16, 34, false);
}

void icon_item(Canvas& c, int, double, double) {
    // A ruby amulet on its chain.
    c.set_colour(kGoldDark);
    // Two outlines one pixel apart stand in for a thicker ring, because the outline form of circle
    // takes no line width here.
    c.circle(20, 8, 6, true);
    c.circle(20, 8, 5, true);
    c.set_colour(kGoldDark);
    c.circle(20, 24, 14, false);
    c.set_colour(kGold);
    c.circle(20, 24, 12, false);
    const double cx = 20, cy = 24;
    c.set_colour(make_colour_rgb(150, 10, 30));
    c.triangle(cx - 9, cy - 2, cx + 9, cy - 2, cx, cy + 10, false);
    c.triangle(cx - 9, cy - 2, cx + 9, cy - 2, cx, cy - 9, false);
    c.set_colour(make_colour_rgb(235, 40, 60));
    c.triangle(cx - 6, cy - 2, cx + 6, cy - 2, cx, cy + 7, false);
    c.set_colour(make_colour_rgb(255, 130, 140));
    // Only the left half of the upper facet is lightened, so the light seems to come from the
    // upper left, where the glint is.
    c.triangle(cx - 6, cy - 2, cx, cy - 2, cx, cy - 7, false);
    c.set_colour(colour::white);
    glint(c, cx - 3, cy - 4, 3);
}

void icon_farm(Canvas& c, int, double, double) {
    // A red barn on a green field.
    c.set_colour(make_colour_rgb(90, 170, 70));
    // The field comes first and spans y 30 to 40, so the barn, whose foot is at 35, stands in it
    // rather than behind it.
    c.ellipse(1, 30, 39, 40, false);
    c.set_colour(make_colour_rgb(120, 30, 20));
    c.triangle(3, 17, 37, 17, 20, 3, false);
    c.set_colour(make_colour_rgb(200, 50, 40));
    // The walls start at y 16, one above the roof's base at 17, so no gap opens between them, and
    // the roof overhangs by 3 on each side.
    c.rectangle(6, 16, 34, 35, false);
    c.set_colour(make_colour_rgb(240, 240, 230));
    c.triangle(6, 18, 34, 18, 20, 7, true);
    c.rectangle(14, 22, 26, 35, true);
    c.line(14, 22, 26, 35, 1.5);
    c.line(26, 22, 14, 35, 1.5);
    c.set_colour(make_colour_rgb(255, 220, 110));
    c.rectangle(17, 11, 23, 15, false);
}

void icon_pet(Canvas& c, int, double, double) {
    // A round little companion with pointed ears and wings.
    c.set_colour(make_colour_rgb(250, 250, 255));
    // The wings go down before the body: their inner ends reach x 12 and 28, and the body disc,
    // whose edge is at 5.5 and 34.5, covers them.
    c.ellipse(1, 12, 12, 24, false);
    c.ellipse(28, 12, 39, 24, false);
    c.set_colour(kInk);
    c.triangle(9, 14, 13, 2, 18, 12, false);
    c.triangle(31, 14, 27, 2, 22, 12, false);
    c.circle(20, 23, 14.5, false);
    c.set_colour(make_colour_rgb(255, 190, 60));
    // These smaller triangles fill the ink ears and leave an edge, just as the disc of 13 does
    // inside the one of 14.5.
    c.triangle(10, 14, 13, 4.5, 17, 12, false);
    c.triangle(30, 14, 27, 4.5, 23, 12, false);
    c.circle(20, 23, 13, false);
    c.set_colour(make_colour_rgb(255, 228, 150));
    c.ellipse(12, 24, 28, 36, false);
    c.set_colour(kInk);
    c.circle(15, 20, 2.6, false);
    c.circle(25, 20, 2.6, false);
    c.set_colour(colour::white);
    c.circle(15.8, 19.2, 0.9, false);
    c.circle(25.8, 19.2, 0.9, false);
    c.set_colour(make_colour_rgb(240, 110, 110));
    c.ellipse(10, 24, 14, 27, false);
    c.ellipse(26, 24, 30, 27, false);
    c.set_colour(kInk);
    c.line(18, 27, 20, 29, 1.4);
    c.line(20, 29, 22, 27, 1.4);
}

void icon_race(Canvas& c, int, double, double) {
    // A chequered flag on its pole.
    c.set_colour(kWood);
    stroke(c, 7, 4, 7, 38, 3);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // The offset depends on the column alone, so a whole column slides up or down and its
            // cells stay joined. std::sin takes radians: column 1 drops by about 1.8 and column 4
            // rises by about 1.9.
            const double wave = std::sin(col * 1.1) * 2;
            const double x0 = 9 + col * 5.6, y0 = 5 + row * 5 + wave;
            c.set_colour((row + col) % 2 == 0 ? kInk : colour::white);
            c.rectangle(x0, y0, x0 + 5.6, y0 + 5, false);
        }
    c.set_colour(kGold);
    c.circle(7, 4, 3, false);
}

void icon_shop(Canvas& c, int, double, double) {
    // A treasure chest with a golden egg on it.
    c.set_colour(make_colour_rgb(90, 50, 20));
    c.round_rect(3, 17, 37, 38, 3, false);
    c.set_colour(make_colour_rgb(170, 100, 40));
    c.round_rect(5, 19, 35, 36, 2, false);
    c.set_colour(make_colour_rgb(130, 72, 28));
    // The lid covers the body's upper edge, from 17 down to 22, and the gold band at 21 to 24 then
    // hides the seam.
    c.round_rect(3, 11, 37, 22, 5, false);
    c.set_colour(kGold);
    c.rectangle(3, 21, 37, 24, false);
    c.rectangle(10, 11, 13, 38, false);
    c.rectangle(27, 11, 30, 38, false);
    c.set_colour(kGoldDark);
    c.round_rect(17, 21, 23, 29, 1.5, false);
    // The egg.
    c.set_colour(kGoldDark);
    // Drawn last and reaching down to y 15, past the lid's top at 11, so the egg rests on the
    // chest instead of floating above it.
    c.ellipse(13, 0, 27, 15, false);
    c.set_colour(kGold);
    c.ellipse(14.5, 1, 25.5, 13.5, false);
    c.set_colour(kGoldLight);
    c.ellipse(16.5, 3, 20, 8, false);
}

void icon_option(Canvas& c, int, double, double) {
    // A gear.
    const double cx = 20, cy = 20;
    c.set_colour(make_colour_rgb(70, 78, 92));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45;
        // A tooth is a four-sided shape split into two triangles, 11 degrees to each side at
        // radius 13 and 8 degrees at radius 19. Its foot lies under the disc of 14.5 drawn after
        // the loop, which closes the joint.
        const double x1 = cx + dcos(a - 11) * 13, y1 = cy + dsin(a - 11) * 13;
        const double x2 = cx + dcos(a + 11) * 13, y2 = cy + dsin(a + 11) * 13;
        const double x3 = cx + dcos(a + 8) * 19, y3 = cy + dsin(a + 8) * 19;
        const double x4 = cx + dcos(a - 8) * 19, y4 = cy + dsin(a - 8) * 19;
        c.triangle(x1, y1, x2, y2, x3, y3, false);
        c.triangle(x1, y1, x3, y3, x4, y4, false);
    }
    c.circle(cx, cy, 14.5, false);
    c.set_colour(make_colour_rgb(200, 208, 222));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45;
        // The second pass repeats the teeth with smaller angles and a radius of 17.5, so the dark
        // first pass shows as an edge of 1.5 at the tips.
        const double x1 = cx + dcos(a - 9) * 12, y1 = cy + dsin(a - 9) * 12;
        const double x2 = cx + dcos(a + 9) * 12, y2 = cy + dsin(a + 9) * 12;
        const double x3 = cx + dcos(a + 6) * 17.5, y3 = cy + dsin(a + 6) * 17.5;
        const double x4 = cx + dcos(a - 6) * 17.5, y4 = cy + dsin(a - 6) * 17.5;
        c.triangle(x1, y1, x2, y2, x3, y3, false);
        c.triangle(x1, y1, x3, y3, x4, y4, false);
    }
    c.circle(cx, cy, 13, false);
    c.set_colour(make_colour_rgb(70, 78, 92));
    // The hub is painted in the dark edge colour; it is a disc, not a hole, so nothing behind the
    // icon shows through.
    c.circle(cx, cy, 5.5, false);
}

void icon_achievement(Canvas& c, int, double, double) {
    // A trophy.
    c.set_colour(kGoldDark);
    c.circle(9, 12, 6, true);
    c.circle(9, 12, 5, true);
    c.circle(31, 12, 6, true);
    c.circle(31, 12, 5, true);
    c.set_colour(kGoldDark);
    c.round_rect(9, 33, 31, 38, 2, false);
    c.rectangle(17, 24, 23, 33, false);
    c.set_colour(kGold);
    // The triangle narrows the cup to a point at y 27, inside the stem that starts at 24, and the
    // ellipse rounds its upper part.
    c.triangle(8, 4, 32, 4, 20, 27, false);
    c.ellipse(8, 0, 32, 22, false);
    c.rectangle(12, 32, 28, 35, false);
    c.set_colour(kGoldLight);
    c.ellipse(12, 4, 17, 15, false);
    c.set_colour(kGoldDark);
    star(c, 21, 11, 5);
}

void icon_leaderboard(Canvas& c, int, double, double) {
    // Three podium steps with the winner's star.
    c.set_colour(make_colour_rgb(180, 190, 205));
    c.rectangle(2, 20, 14, 38, false);
    c.set_colour(kGold);
    c.rectangle(14, 12, 26, 38, false);
    c.set_colour(make_colour_rgb(205, 127, 50));
    c.rectangle(26, 25, 38, 38, false);
    c.set_colour(kInk);
    // The outlines follow all three fills, since neighbouring steps share the edges at x 14 and 26
    // and a later fill would paint over a line already there.
    c.rectangle(2, 20, 14, 38, true);
    c.rectangle(14, 12, 26, 38, true);
    c.rectangle(26, 25, 38, 38, true);
    c.set_colour(make_colour_rgb(255, 250, 210));
    // With a radius of 5.5 around y 6 the star stays within the picture, from 0.5 down to about
    // 10.4, just clear of the middle step at 12.
    star(c, 20, 6, 5.5);
}

// ---------------------------------------------------------------- the two large icons (120 x 120)

void icon_dungeon(Canvas& c, int, double, double) {
    // A stone gate in a rock face, its portcullis half raised, torches either side.
    c.set_colour(make_colour_rgb(70, 66, 78));
    // The ellipse runs on to y 150, past the 120-pixel picture, so the rock is still wide where it
    // meets the lower edge.
    c.ellipse(4, 14, 116, 150, false);
    const Colour stone = make_colour_rgb(150, 146, 160), stone_dark = make_colour_rgb(96, 92, 108);
    // The arch, block by block.
    for (int i = 0; i < 9; ++i) {
        // Nine blocks of 20 degrees run from 180 to 360, which is the upper half circle as y grows
        // downward.
        const double a0 = 180 + i * 20, a1 = a0 + 20;
        const double cx = 60, cy = 62, ro = 44, ri = 30;
        // Odd blocks are light and even ones dark, so both end blocks, 0 and 8, come out dark.
        c.set_colour(i % 2 ? stone : stone_dark);
        const double ox0 = cx + dcos(a0) * ro, oy0 = cy + dsin(a0) * ro;
        const double ox1 = cx + dcos(a1) * ro, oy1 = cy + dsin(a1) * ro;
        const double ix0 = cx + dcos(a0) * ri, iy0 = cy + dsin(a0) * ri;
        const double ix1 = cx + dcos(a1) * ri, iy1 = cy + dsin(a1) * ri;
        c.triangle(ox0, oy0, ox1, oy1, ix1, iy1, false);
        c.triangle(ox0, oy0, ix1, iy1, ix0, iy0, false);
    }
    c.set_colour(stone);
    // The posts continue the arch: 16 and 104 are 60 minus and plus the outer radius of 44, 30 and
    // 90 the same with the inner radius of 30. Change the radii and the posts together.
    c.rectangle(16, 62, 30, 112, false);
    c.rectangle(90, 62, 104, 112, false);
    c.set_colour(stone_dark);
    for (double yy : {74.0, 88.0, 102.0}) {
        c.line(16, yy, 30, yy, 2);
        c.line(90, yy, 104, yy, 2);
    }
    // The dark way in, with a glow deep inside.
    c.set_colour(make_colour_rgb(14, 10, 20));
    // The disc has the arch's inner radius and hides the straight inner edges of the blocks, which
    // cut slightly inside that circle.
    c.circle(60, 62, 30, false);
    c.rectangle(30, 62, 90, 112, false);
    c.circle_colour(60, 92, 16, make_colour_rgb(160, 60, 200), make_colour_rgb(14, 10, 20), false);
    // The portcullis.
    c.set_colour(make_colour_rgb(60, 60, 66));
    // Seven bars from 36 to 84. The spikes below repeat the same loop and must keep the same
    // start, end and step to sit under the bars.
    for (double xx = 36; xx <= 84; xx += 8) c.line(xx, 40, xx, 80, 3);
    c.line(32, 50, 88, 50, 3);
    c.line(30, 66, 90, 66, 3);
    for (double xx = 36; xx <= 84; xx += 8) c.triangle(xx - 2.5, 80, xx + 2.5, 80, xx, 86, false);
    // Torches.
    for (double tx : {9.0, 111.0}) {
        c.set_colour(kWood);
        stroke(c, tx, 64, tx, 86, 5);
        c.set_colour(make_colour_rgb(255, 120, 20));
        // The flame reaches down to 66 and the handle starts at 64, so drawing the flame second
        // covers the handle's upper end.
        c.ellipse(tx - 7, 46, tx + 7, 66, false);
        c.set_colour(make_colour_rgb(255, 220, 90));
        c.ellipse(tx - 4, 53, tx + 4, 65, false);
    }
    // The floor.
    c.set_colour(stone_dark);
    c.rectangle(6, 110, 114, 118, false);
}

void icon_upgrade(Canvas& c, int, double, double) {
    // A golden badge with a green arrow pointing up and sparkles.
    c.circle_colour(60, 62, 52, kGold, kGoldDark, false);
    // The blue disc of 43 over the gold one of 52 leaves a ring 9 wide.
    c.circle_colour(60, 62, 43, make_colour_rgb(60, 90, 160), make_colour_rgb(24, 36, 80), false);
    c.set_colour(make_colour_rgb(20, 90, 30));
    c.triangle(60, 20, 28, 60, 92, 60, false);
    // The shaft begins at y 58, two above the base of the arrowhead, so the two shapes join
    // without a line between them. The lighter arrow below overlaps by one in the same way.
    c.rectangle(45, 58, 75, 98, false);
    c.set_colour(make_colour_rgb(70, 220, 80));
    c.triangle(60, 26, 34, 57, 86, 57, false);
    c.rectangle(48, 56, 72, 94, false);
    c.set_colour(make_colour_rgb(190, 255, 190));
    // The highlight keeps to the left of both head and shaft, which gives the flat arrow a lit
    // side.
    c.triangle(60, 30, 44, 50, 56, 50, false);
    c.rectangle(50, 58, 55, 90, false);
    c.set_colour(colour::white);
    glint(c, 24, 24, 10);
    glint(c, 98, 34, 7);
    glint(c, 92, 98, 6);
}

// ---------------------------------------------------------------- icons by control name

struct IconEntry {
    // The name that lobby_icon and lobby_icon_is_large compare with, matched exactly.
    const char* control;
    const char* sprite;
    // True for the 120 x 120 pictures, false for the 40 x 40 ones.
    bool large;
};

// Each sprite name here must equal one given in s_icons, and `large` must agree with the helper
// used there. Nothing ties the two tables together, so a new icon needs an entry in both.
constexpr IconEntry kIcons[] = {
    {"gamestart", "spr_icon_gamestart", false}, {"wave", "spr_icon_wave", false},
    {"dungeon", "spr_icon_dungeon", true},      {"upgrade", "spr_icon_upgrade", true},
    {"skill", "spr_icon_skill", false},         {"item", "spr_icon_item", false},
    {"farm", "spr_icon_farm", false},           {"pet", "spr_icon_pet", false},
    {"race", "spr_icon_race", false},           {"shop", "spr_icon_shop", false},
    {"option", "spr_icon_option", false},       {"achievement", "spr_icon_achievement", false},
    {"leaderboard", "spr_icon_leaderboard", false},
};

// One frame of 40 x 40 with its origin in the top left corner. The icon functions ignore the frame
// and size they are handed and draw at fixed coordinates, so changing the size here does not
// rescale the picture.
Sprite small_icon(const char* name, SpriteDrawFn fn) { return Sprite{name, 40, 40, 0, 0, 1, {}, std::move(fn)}; }
Sprite large_icon(const char* name, SpriteDrawFn fn) { return Sprite{name, 120, 120, 0, 0, 1, {}, std::move(fn)}; }

const SpriteEntry s_icons[] = {
    SpriteEntry{small_icon("spr_icon_gamestart", icon_gamestart)},
    SpriteEntry{small_icon("spr_icon_wave", icon_wave)},
    SpriteEntry{large_icon("spr_icon_dungeon", icon_dungeon)},
    SpriteEntry{large_icon("spr_icon_upgrade", icon_upgrade)},
    SpriteEntry{small_icon("spr_icon_skill", icon_skill)},
    SpriteEntry{small_icon("spr_icon_item", icon_item)},
    SpriteEntry{small_icon("spr_icon_farm", icon_farm)},
    SpriteEntry{small_icon("spr_icon_pet", icon_pet)},
    SpriteEntry{small_icon("spr_icon_race", icon_race)},
    SpriteEntry{small_icon("spr_icon_shop", icon_shop)},
    SpriteEntry{small_icon("spr_icon_option", icon_option)},
    SpriteEntry{small_icon("spr_icon_achievement", icon_achievement)},
    SpriteEntry{small_icon("spr_icon_leaderboard", icon_leaderboard)},
};

// ---------------------------------------------------------------- backdrops

void draw_clouds(Canvas& c, double cx, double cy, double s) {
    // One wide base and two puffs, all scaled by `s` around (cx, cy); at 1.4 the base spans 84 to
    // each side. The caller sets colour and alpha, and where the ellipses overlap under a partial
    // alpha the cloud looks denser.
    c.ellipse(cx - 60 * s, cy - 12 * s, cx + 60 * s, cy + 14 * s, false);
    c.ellipse(cx - 34 * s, cy - 30 * s, cx + 16 * s, cy + 6 * s, false);
    c.ellipse(cx - 4 * s, cy - 38 * s, cx + 44 * s, cy + 4 * s, false);
}

// Sunset over the hills: a deep sky, a low sun, far mountains, two rows of hills and the
// rock the hero stands on in the middle.
void draw_lobby_back(Canvas& c, int, double w, double h) {
    const Colour top = make_colour_rgb(26, 30, 84), mid = make_colour_rgb(118, 70, 140),
                 low = make_colour_rgb(255, 150, 96);
    // Both strips use `mid` at y 300, so the two gradients meet without a seam. The sky stops at
    // 560, and the hills drawn later cover the stretch down to the ground at 590.
    c.rectangle_colour(0, 0, w, 300, top, top, mid, mid, false);
    c.rectangle_colour(0, 300, w, 560, mid, mid, low, low, false);
    // Stars fade toward the horizon.
    c.set_colour(colour::white);
    for (int i = 0; i < 60; ++i) {
        // Positions come from the index through fmod, not from random numbers, so the stars stay
        // where they are on every redraw. Heights fall between 70 and 270.
        const double sx = std::fmod(i * 211.7 + 37, w), sy = 70 + std::fmod(i * 97.3, 200);
        // Opacity goes from about 0.7 at y 70 to about 0.29 at y 270.
        c.set_alpha(0.25 + 0.6 * (1 - sy / 290));
        c.circle(sx, sy, (i % 5 == 0) ? 2 : 1.2, false);
    }
    c.set_alpha(1);
    // The sun behind the hero, its glow in soft rings.
    c.set_colour(make_colour_rgb(255, 190, 130));
    for (int i = 0; i < 6; ++i) {
        c.set_alpha(0.1);
        // Six discs with radii from 300 down to 150 pile up at an alpha of 0.1 each, so the glow
        // strengthens toward the middle, where the sun of radius 126 then covers it.
        c.circle(640, 330, 300 - i * 30, false);
    }
    c.set_alpha(1);
    c.circle_colour(640, 330, 126, make_colour_rgb(255, 248, 210), make_colour_rgb(255, 196, 100), false);
    // Clouds catching the light.
    c.set_colour(make_colour_rgb(255, 190, 170));
    c.set_alpha(0.45);
    draw_clouds(c, 250, 250, 1.4);
    draw_clouds(c, 1040, 210, 1.1);
    draw_clouds(c, 760, 330, 0.8);
    c.set_alpha(1);
    // Far mountains.
    c.set_colour(make_colour_rgb(92, 66, 120));
    // Each row is the peak's x, the peak's y and half the width of the base, which lies at y 560.
    const double peaks[][3] = {{-40, 300, 260}, {180, 250, 240}, {420, 330, 200}, {700, 290, 260},
                               {930, 240, 230}, {1160, 310, 220}, {1330, 280, 200}};
    for (const auto& p : peaks) c.triangle(p[0] - p[2], 560, p[0] + p[2], 560, p[0], p[1], false);
    c.set_colour(make_colour_rgb(236, 220, 240));
    for (const auto& p : peaks) {
        const double k = 0.18;
        // The cap is the mountain's own triangle shrunk toward its peak by k, so its sides follow
        // the slopes. For the peak at (180, 250) it ends at y 305.8 and is 43.2 wide to each side.
        // A separate loop keeps neighbouring mountains from covering the caps.
        c.triangle(p[0] - p[2] * k, p[1] + (560 - p[1]) * k, p[0] + p[2] * k, p[1] + (560 - p[1]) * k, p[0], p[1],
                   false);
    }
    // Hills, the far row bluish, the near one green.
    c.set_colour(make_colour_rgb(58, 80, 110));
    for (double hx : {0.0, 300.0, 620.0, 960.0, 1280.0}) c.ellipse(hx - 260, 470, hx + 260, 700, false);
    c.set_colour(make_colour_rgb(40, 104, 70));
    // Some centres lie outside the 1280-pixel width, so the slopes run off both edges instead of
    // ending inside the picture.
    for (double hx : {-60.0, 420.0, 860.0, 1340.0}) c.ellipse(hx - 330, 530, hx + 330, 780, false);
    // The ground starts in the same green as the near hills, so their lower parts blend into it,
    // and it darkens toward the bottom.
    c.rectangle_colour(0, 590, w, h, make_colour_rgb(40, 104, 70), make_colour_rgb(40, 104, 70),
                       make_colour_rgb(22, 60, 44), make_colour_rgb(22, 60, 44), false);
    // Grass tufts.
    c.set_colour(make_colour_rgb(90, 170, 90));
    for (int i = 0; i < 40; ++i) {
        // Fixed by the index like the stars, and kept between y 600 and 710, on the ground.
        const double gx = std::fmod(i * 157.3 + 20, w), gy = 600 + std::fmod(i * 53.1, 110);
        c.triangle(gx - 4, gy, gx + 4, gy, gx - 1, gy - 10, false);
        c.triangle(gx, gy, gx + 8, gy, gx + 6, gy - 8, false);
    }
    // The rock in the middle.
    c.set_colour(make_colour_rgb(50, 44, 60));
    // A dark ellipse as the base, the shaded block over it, then a lighter ellipse for the top
    // face, all centred on x 640 like the sun.
    c.ellipse(480, 478, 800, 560, false);
    c.round_rect_colour(500, 488, 780, 548, 26, make_colour_rgb(150, 140, 150), make_colour_rgb(92, 84, 100),
                        false);
    c.set_colour(make_colour_rgb(190, 180, 186));
    c.ellipse(540, 490, 740, 510, false);
}

// The menu rooms' backdrop: a calm night gradient with faint diamonds.
void draw_menu_back(Canvas& c, int, double w, double h) {
    c.rectangle_colour(0, 0, w, h, make_colour_rgb(34, 40, 78), make_colour_rgb(34, 40, 78),
                       make_colour_rgb(16, 18, 38), make_colour_rgb(16, 18, 38), false);
    c.set_colour(colour::white);
    // The faintness comes from alpha alone, which has to return to 1 after the loops or whatever
    // is drawn next would be nearly invisible.
    c.set_alpha(0.05);
    // A row whose to_int(yy / 80) is odd starts 40 further right, half of the 80-pixel spacing,
    // which staggers the diamonds. Each diamond is two triangles joined along their long side.
    for (double yy = 40; yy < h; yy += 80)
        for (double xx = (to_int(yy / 80) % 2) * 40 + 40; xx < w; xx += 80) {
            c.triangle(xx - 14, yy, xx + 14, yy, xx, yy - 14, false);
            c.triangle(xx - 14, yy, xx + 14, yy, xx, yy + 14, false);
        }
    c.set_alpha(1);
}

// The option panel: a dark header band for its caption and a light body for the boxes.
void draw_option_panel(Canvas& c, int, double w, double h) {
    c.set_colour(colour::black);
    c.set_alpha(0.35);
    // The panel stops 4 short of the sprite's right and lower edges to leave room for this shadow.
    // At 210 x 160 the panel ends at (206, 156) and the shadow at (210, 160).
    c.round_rect(4, 6, w, h, 16, false);
    c.set_alpha(1);
    c.round_rect_colour(0, 0, w - 4, h - 4, 16, make_colour_rgb(248, 244, 232), make_colour_rgb(222, 214, 196),
                        false);
    c.round_rect_colour(0, 0, w - 4, 64, 16, make_colour_rgb(70, 62, 96), make_colour_rgb(44, 38, 64), false);
    c.set_colour(make_colour_rgb(44, 38, 64));
    // The band has round corners at its lower end too; this rectangle over its last 16 pixels
    // squares them off, in the colour the gradient ends with.
    c.rectangle(0, 48, w - 4, 64, false);
    c.set_colour(kGoldDark);
    c.round_rect(0, 0, w - 4, h - 4, 16, true);
    // A second outline one pixel further in, with the radius cut by one to follow the first, makes
    // the border two pixels thick.
    c.round_rect(1, 1, w - 5, h - 5, 15, true);
}

const SpriteEntry s_lobby_back{Sprite{kLobbyBackSprite, 1280, 720, 0, 0, 1, {}, draw_lobby_back}};
const SpriteEntry s_menu_back{Sprite{kMenuBackSprite, 1280, 720, 0, 0, 1, {}, draw_menu_back}};
const SpriteEntry s_option_panel{Sprite{kOptionPanelSprite, 210, 160, 0, 0, 1, {}, draw_option_panel}};

// ---------------------------------------------------------------- the hero figure

// 220 x 280, origin in the middle; he stands on the sprite's bottom edge.
void draw_lobby_hero(Canvas& c, int frame, double, double) {
    // The four frames give 0, 1.5, 0 and -1.5, and a fifth would give 0 again, so the loop closes
    // without a jump.
    const double breathe = std::sin(frame * kPi / 2) * 1.5;
    // The shift of 0.6 radians keeps the cape and the band's tails out of step with the breathing.
    const double flutter = std::sin(frame * kPi / 2 + 0.6);
    // The hips move half as far as the shoulders and head, while knees and feet are fixed, so he
    // breathes without sliding on the ground.
    const double hipx = 110, hipy = 176 + breathe * 0.5;
    const double shx = 112, shy = 112 + breathe;
    const double hx = 114, hy = 82 + breathe, hr = 21;
    const double elbow_fx = 146, elbow_fy = 96 + breathe, hand_fx = 164, hand_fy = 62 + breathe;
    const double elbow_bx = 84, elbow_by = 140 + breathe, hand_bx = 98, hand_by = 164;
    // An ink leg is 11 wide, so a foot at y 274 reaches 279.5, just inside the 280-pixel sprite.
    const double knee_fx = 136, knee_fy = 222, foot_fx = 156, foot_fy = 274;
    const double knee_bx = 86, knee_by = 222, foot_bx = 64, foot_by = 274;

    // The cape, behind everything.
    c.set_colour(make_colour_rgb(130, 16, 30));
    // The two triangles share the edge from the shoulder to the trailing tip. The tip swings by up
    // to 8 one way while the other lower corner moves up to 4 the opposite way, so the hem
    // stretches and closes.
    c.triangle(shx - 6, shy - 4, shx + 8, shy, 30 + flutter * 8, 236 + flutter * 4, false);
    c.triangle(shx - 6, shy - 4, 30 + flutter * 8, 236 + flutter * 4, 62 - flutter * 4, 250, false);
    c.set_colour(make_colour_rgb(190, 30, 44));
    c.triangle(shx - 4, shy - 2, shx + 4, shy + 2, 40 + flutter * 8, 228 + flutter * 4, false);

    // The sword, held high.
    const double tipx = 204, tipy = 2;
    c.set_colour(kInk);
    stroke(c, hand_fx, hand_fy, tipx, tipy, 12);
    c.set_colour(kSteel);
    stroke(c, hand_fx + 2, hand_fy - 4, tipx, tipy, 7);
    c.set_colour(colour::white);
    c.line(hand_fx + 6, hand_fy - 10, tipx - 2, tipy + 2, 2);
    c.set_colour(kInk);
    // The cross guard lies nearly square to the blade, ink first and a thinner gold stroke over
    // it. It is tied to the hand, so it moves with the breathing.
    stroke(c, hand_fx - 12, hand_fy - 8, hand_fx + 10, hand_fy + 8, 9);
    c.set_colour(kGold);
    stroke(c, hand_fx - 11, hand_fy - 7, hand_fx + 9, hand_fy + 7, 5);

    // Stick limbs: a light rim first, so he reads against the sky, then the ink.
    auto limbs = [&](Colour col, double extra) {
        c.set_colour(col);
        stroke(c, shx, shy, elbow_bx, elbow_by, 9 + extra);
        stroke(c, elbow_bx, elbow_by, hand_bx, hand_by, 9 + extra);
        stroke(c, hipx, hipy, knee_bx, knee_by, 11 + extra);
        stroke(c, knee_bx, knee_by, foot_bx, foot_by, 11 + extra);
        stroke(c, hipx, hipy, shx, shy, 12 + extra);
        stroke(c, shx, shy, hx, hy, 8 + extra);
        stroke(c, hipx, hipy, knee_fx, knee_fy, 11 + extra);
        stroke(c, knee_fx, knee_fy, foot_fx, foot_fy, 11 + extra);
        stroke(c, shx, shy, elbow_fx, elbow_fy, 9 + extra);
        stroke(c, elbow_fx, elbow_fy, hand_fx, hand_fy, 9 + extra);
        // Halved because this is a radius while the strokes take widths: an extra of 6 gives a rim
        // of 3 all round in both cases.
        c.circle(hx, hy, hr + extra / 2, false);
        stroke(c, foot_bx - 10, foot_by, foot_bx + 2, foot_by, 9 + extra);
        stroke(c, foot_fx - 2, foot_fy, foot_fx + 12, foot_fy, 9 + extra);
    };
    c.set_alpha(0.8);
    limbs(make_colour_rgb(255, 236, 210), 6);
    c.set_alpha(1);
    limbs(kInk, 0);
    // Covers the grip so the hand seems to close round it. It uses the ink colour left set by the
    // second limbs call.
    c.circle(hand_fx, hand_fy, 7, false);

    // The head: white face, the red band with tails in the wind, eyes on the horizon.
    c.set_colour(colour::white);
    // The smaller white disc leaves a ring of 3.5 of the ink head as the outline.
    c.circle(hx, hy, hr - 3.5, false);
    c.set_colour(kBand);
    c.line(hx - hr + 2, hy - 7, hx + hr - 2, hy - 7, 7);
    // The knot is at the back of the head, at x 96. One tail moves with the flutter and the other
    // against it, so they spread and close.
    const double kx = hx - hr + 3, ky = hy - 7;
    stroke(c, kx, ky, kx - 30, ky + 4 + flutter * 6, 5);
    stroke(c, kx, ky, kx - 26, ky + 14 - flutter * 4, 5);
    c.set_colour(kInk);
    c.ellipse(hx + 4, hy - 1, hx + 8, hy + 7, false);
    c.ellipse(hx + 12, hy - 1, hx + 16, hy + 7, false);
    c.line(hx + 7, hy + 13, hx + 14, hy + 12, 2.5);

    // The glint runs up the blade.
    const double t = frame / 4.0;
    c.set_colour(colour::white);
    glint(c, hand_fx + (tipx - hand_fx) * (0.35 + 0.6 * t), hand_fy + (tipy - hand_fy) * (0.35 + 0.6 * t),
          8 + 4 * (frame % 2));
}

// The frame count of 4 is built into the drawing, through the quarter-turn steps of the breathing
// and the division by 4 for the glint, so change them together.
const SpriteEntry s_lobby_hero{Sprite{"spr_lobby_hero", 220, 280, 110, 140, 4, {}, draw_lobby_hero}};

}  // namespace

// An unknown control name gives an empty string, so a caller can tell that there is no icon.
std::string lobby_icon(std::string_view control_name) {
    for (const IconEntry& e : kIcons)
        if (control_name == e.control) return e.sprite;
    return {};
}

// An unknown name also answers false, so a small icon can be told from a missing one only through
// lobby_icon.
bool lobby_icon_is_large(std::string_view control_name) {
    for (const IconEntry& e : kIcons)
        if (control_name == e.control) return e.large;
    return false;
}

void set_room_backdrop(RoomDef& d, const char* sprite) {
    BackgroundLayer b;
    b.sprite = sprite;
    // Without tiling the picture is laid once instead of repeating across the room.
    b.htiled = false;
    b.vtiled = false;
    // The layer is appended, so calling this twice on one room stacks two backdrops.
    d.backgrounds.push_back(b);
}

RoomDef menu_room(const char* name, const char* title_ko, const char* title_en, double title_x, double title_y) {
    RoomDef d;
    d.name = name;
    // The same colour as the lower end of the menu gradient, so any area the picture leaves free
    // matches it.
    d.background_colour = make_colour_rgb(16, 18, 38);
    set_room_backdrop(d, kMenuBackSprite);
    // The lambda captures the pointers, not the text, so the strings must outlive every use of the
    // room definition; literals do. They must not be null, as they are assigned to strings.
    d.place<obj_room_title>(title_x, title_y, [title_ko, title_en](obj_room_title& t) {
        t.text_ko = title_ko;
        t.text_en = title_en;
    });
    // Brings the farm clock, the music and the save on leaving into every room built here.
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);
    return d;
}

// ---------------------------------------------------------------- obj_room_title

const std::string& obj_room_title::text() const { return global.language == "ko" ? text_ko : text_en; }

void obj_room_title::draw(Canvas& c) {
    // Any language other than "ko" reads the English text.
    const std::string& s = text();
    // Decoration, but a text the check must read while a log is kept.
    if (s.empty() || (c.is_null() && c.text_log() == nullptr)) return;
    // The font has to be set before measuring, because the width and height below depend on it.
    c.set_font(font);
    const double tw = c.string_width(s) * scale, th = c.string_height(s) * scale;
    if (ribbon == 1) {
        // A scaled text 200 wide gives a half width of 140. The tails then start at 128, under the
        // band's end, and reach out to 184 with the notch at 168.
        const double half = tw / 2 + 40, top = y - th / 2 - 10, bottom = y + th / 2 + 8;
        const Colour red = make_colour_rgb(170, 30, 40), dark = make_colour_rgb(96, 14, 24);
        // Notched tails tucked behind the band's ends, then the band.
        c.set_colour(dark);
        for (int side : {-1, 1}) {
            const double inner = x + side * (half - 12), outer = x + side * (half + 44);
            const double notch = x + side * (half + 28), t = top + 12, b = bottom + 10, m = (t + b) / 2;
            // The three triangles fill a rectangle except for the wedge between its outer corners
            // and the notch, which is the cut in the ribbon's end.
            c.triangle(inner, t, outer, t, notch, m, false);
            c.triangle(inner, t, notch, m, inner, b, false);
            c.triangle(notch, m, outer, b, inner, b, false);
        }
        c.round_rect_colour(x - half, top, x + half, bottom, 8, make_colour_rgb(214, 52, 60), red, false);
        c.set_colour(kGold);
        c.line(x - half + 6, top + 5, x + half - 6, top + 5, 2);
        c.line(x - half + 6, bottom - 5, x + half - 6, bottom - 5, 2);
    }
    c.set_halign(HAlign::center);
    c.set_valign(VAlign::middle);
    // The outline is thinner on a ribbon, where the band already sets the text off from the
    // backdrop.
    const int rim = ribbon == 1 ? 2 : 4;
    c.set_colour(colour::black);
    c.set_alpha(0.5);
    // Placed 2 beyond the rim, so the shadow shows past the outline drawn over it.
    c.text(x + rim + 2, y + rim + 2, s, scale, scale);
    c.set_alpha(1);
    c.set_colour(make_colour_rgb(60, 24, 10));
    // The outline is made of copies of the text in eight directions at each distance up to the
    // rim: 16 on a ribbon, 32 otherwise. Filling every distance avoids gaps between the copies and
    // the text.
    for (int d = 1; d <= rim; ++d)
        for (int k = 0; k < 8; ++k) c.text(x + dcos(k * 45) * d, y + dsin(k * 45) * d, s, scale, scale);
    c.set_colour(colour);
    c.text(x, y, s, scale, scale);
    if (ribbon == 0) {
        // A pale copy just up and left of the logo leaves it a lit edge.
        c.set_colour(make_colour_rgb(255, 246, 200));
        c.set_alpha(0.5);
        c.text(x - 1, y - 2, s, scale, scale);
        c.set_alpha(1);
        c.set_colour(colour);
        // Drawn again at full alpha over the pale copy, which then shows only where it sticks out
        // by 1 to the left and 2 upward.
        c.text(x, y, s, scale, scale);
    }
}

// ---------------------------------------------------------------- obj_lobby_hero

void obj_lobby_hero::create() {
    // The name must match the one given to s_lobby_hero above.
    set_sprite("spr_lobby_hero");
    image_speed = 0.08;
    depth = 50;
}

}  // namespace zembo
