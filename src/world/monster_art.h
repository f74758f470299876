// The monster looks every mode wears: the seven ground kinds' and the seven fliers'
// sprites (their pictures in ground_monster_art.cpp and air_monster_art.cpp), and the
// drawing they share: the eye, the outlined
// ellipse, the knocked-back look of the hit animation, and the four sprites a kind
// registers (idle and hit, each facing left and mirrored).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/canvas.h"

namespace zembo::monster_art {

// The walking sprites facing left, kinds 1 to 7; each also has _mirror, _hit and _hit_mirror.
inline constexpr std::array<const char*, 7> kGroundLooks{"spr_ground_enemy_01", "spr_ground_enemy_02",
                                                         "spr_ground_enemy_03", "spr_ground_enemy_04",
                                                         "spr_ground_enemy_05", "spr_ground_enemy_06",
                                                         "spr_ground_enemy_07"};
// The hovering sprites facing left, kinds 1 to 7, with the same three companions.
inline constexpr std::array<const char*, 7> kAirLooks{"spr_air_enemy_01", "spr_air_enemy_02", "spr_air_enemy_03",
                                                      "spr_air_enemy_04", "spr_air_enemy_05", "spr_air_enemy_06",
                                                      "spr_air_enemy_07"};

// An eye facing left with its glint `glint` radii left of centre; crossed shut when hit.
void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris, double glint);

// A filled ellipse with an outline.
void outlined_ellipse(Canvas& c, double x1, double y1, double x2, double y2, Colour body, Colour edge);

// How a family looks knocked: the tilt pivot (a fraction of the height), the tilt on
// odd and even frames, the red flash of even frames, and how far the stars spread.
struct KnockLook {
    double pivot;
    double odd_tilt, even_tilt;
    Colour flash;
    double star_spread;
};

// Draws `art` facing left, or mirrored; a hit frame tilts and flashes it and puts
// impact stars over its head.
void draw_posed(Canvas& c, double w, double h, int frame, bool hit, bool mirror, const KnockLook& look,
                const std::function<void()>& art);

// Registers base, base_mirror, base_hit and base_hit_mirror, w x h; `draw` gets the
// frame and whether it is a hit frame and mirrored.
using PosedDraw = std::function<void(Canvas& c, int frame, double w, double h, bool hit, bool mirror)>;
void register_posed_sprites(const std::string& base, int w, int h, int idle_frames, int hit_frames,
                            const PosedDraw& draw);

// A kind's art: a drawing in the family's own pose, and the sprite size.
template <typename Pose>
struct KindArt {
    void (*draw)(Canvas& c, double w, double h, const Pose& p);
    int w, h;
};

// Registers a kind's four sprites; `idle` and `hit` give the pose of each frame.
template <typename Pose>
void register_kind(const std::string& base, const KindArt<Pose>& art, int idle_frames, int hit_frames,
                   Pose (*idle)(int), Pose (*hit)(int), const KnockLook& look) {
    register_posed_sprites(base, art.w, art.h, idle_frames, hit_frames,
                           [draw = art.draw, idle, hit, look](Canvas& c, int f, double w, double h, bool is_hit,
                                                              bool mirror) {
                               const Pose p = is_hit ? hit(f) : idle(f);
                               draw_posed(c, w, h, f, is_hit, mirror, look, [&] { draw(c, w, h, p); });
                           });
}

}  // namespace zembo::monster_art
