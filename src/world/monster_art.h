// The monster looks every mode wears: the seven ground kinds', the seven fliers' and
// the stage bosses' sprites (their pictures in ground_monster_art.cpp,
// air_monster_art.cpp and stage/bosses_art.cpp), and the one posed drawing they
// share: a family gives its pose cycle, its shadow and its knocked look, a kind its
// drawing and size; every kind registers the same four sprites (idle and hit, each
// facing left and mirrored).
#pragma once

#include <array>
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
// The stage bosses' sprites facing left, kinds 1 to 7, with the same three companions.
inline constexpr std::array<const char*, 7> kBossLooks{"spr_boss01", "spr_boss02", "spr_boss03", "spr_boss04",
                                                       "spr_boss05", "spr_boss06", "spr_boss07"};

// Idle and hit sprites alike cycle through this many frames.
inline constexpr int kPoseFrames = 4;

// One frame's pose; every drawing faces left. `bob` lifts the body, `squash` takes
// pixels off the height, `flap` lifts the wings (negative: up).
struct Pose {
    double bob = 0;
    double squash = 0;
    double flap = 0;
    bool hit = false;
    int frame = 0;
};

// A family's pose over the frame cycle.
struct PoseCycle {
    std::array<double, kPoseFrames> bob, squash, flap;
};

// The pose of `frame` in `cycle`.
Pose pose_at(const PoseCycle& cycle, int frame, bool hit);

// The ground shadow under the feet: its darkness, its left and right ends as
// fractions of the width, and its depth in pixels; none at zero darkness.
struct Shadow {
    double alpha;
    double left, right;
    double depth;
};

// The impact stars over a knocked head: how many, their turn per frame in degrees,
// the centre across the width, the spread (a fraction of the width), the height and
// the rise and fall of the ring, and the size of each star.
struct Stars {
    int count;
    double spin;
    double centre, spread;
    double y, swing;
    double size;
};

// How a family looks knocked: the tilt pivot (a fraction of the height), the tilt on
// odd and even frames, the red flash of even frames, and its stars.
struct KnockLook {
    double pivot;
    double odd_tilt, even_tilt;
    Colour flash;
    Stars stars;
};

// All a family's kinds share.
struct Family {
    PoseCycle idle, hit;
    Shadow shadow;
    KnockLook knock;
};

// A kind's art: its drawing in the shared pose, and the sprite size.
struct KindArt {
    void (*draw)(Canvas& c, double w, double h, const Pose& p);
    int w, h;
};

// An eye facing left with its glint `glint` radii left of centre; crossed shut when hit.
void eye(Canvas& c, double x, double y, double r, bool hit, Colour iris, double glint);

// A filled ellipse with an outline.
void outlined_ellipse(Canvas& c, double x1, double y1, double x2, double y2, Colour body, Colour edge);

// Draws frame `frame` of a kind facing left, or mirrored; a hit frame tilts and
// flashes it and puts impact stars over its head.
void draw_posed(Canvas& c, double w, double h, int frame, bool hit, bool mirror, const Family& family,
                const KindArt& art);

// Registers base, base_mirror, base_hit and base_hit_mirror at the kind's size.
void register_kind(const std::string& base, const KindArt& art, const Family& family);

// Registers every kind of a family: looks[k] drawn by art[k]. Returns true, so that
// a file can register its family in a static initialiser.
bool register_family(const std::array<const char*, 7>& looks, const std::array<KindArt, 7>& art,
                     const Family& family);

}  // namespace zembo::monster_art
