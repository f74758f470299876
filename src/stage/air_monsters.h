// The stage's seven fliers, obj_air_enemy_01 to obj_air_enemy_07: one class,
// air_monster, and a table of seven rows (sprites and the farm count a capture
// raises). From stage 11 the run controller keeps one in the air. A flier hovers
// high up, drifting at random headings and turning at the room edges; its touch
// never hurts the hero, but while it stays far from him it drops bombs
// (obj_air_bomb) that lie on the ground, ride the scroll and cost him the
// flier's attack when he walks into one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/global.h"
#include "world/monster_art.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

class obj_stickman;

struct AirKindRow {
    int kind;                    // 1 to 7
    const char* sprite;          // hovering sprite facing left; the others add _mirror, _hit, _hit_mirror
    double Global::*farm_count;  // raised at once by a capture
};

inline constexpr std::array<AirKindRow, 7> kAirKinds{{
    {1, monster_art::kAirLooks[0], &Global::farm_monster_air01},
    {2, monster_art::kAirLooks[1], &Global::farm_monster_air02},
    {3, monster_art::kAirLooks[2], &Global::farm_monster_air03},
    {4, monster_art::kAirLooks[3], &Global::farm_monster_air04},
    {5, monster_art::kAirLooks[4], &Global::farm_monster_air05},
    {6, monster_art::kAirLooks[5], &Global::farm_monster_air06},
    {7, monster_art::kAirLooks[6], &Global::farm_monster_air07},
}};

// A flier's capture: a fixed draw, whatever the farm artifact gives the ground monsters.
inline constexpr long long kAirCaptureDraw = 150;
inline constexpr long long kAirCaptureAtMost = 3;

// The capture message for a language code (the same for all seven kinds).
std::string air_capture_message(std::string_view language);

class air_monster : public obj_enemy_parent {
    ZEMBO_KIND(air_monster, obj_enemy_parent)
public:
    static constexpr int kBombAlarm = 2;     // the bomb drop, then the bomb timer is armed again
    static constexpr int kHeadingAlarm = 3;  // a new heading, and the touch flags armed again
    static constexpr int kHeadingFrames = 100;
    static constexpr int kBombFrames = 300;
    static constexpr double kBombGap = 400;  // the bomb timer starts only this far from the hero
    static constexpr double kGravity = 0.05;
    static constexpr double kMaxVspeed = 4;
    static constexpr double kBandTop = 200;  // above it the pull points down

    double rw = 0;    // room width at creation
    double rh_3 = 0;  // a third of the room height at creation

    const AirKindRow& row() const { return kAirKinds[static_cast<std::size_t>(kind_ - 1)]; }
    int kind_number() const { return kind_; }

    void create() override;
    void alarm(int n) override;
    void step() override;

    // Alarm 2's bomb: 5 chances in 21 of a bomb at the flier's centre.
    void drop_bomb();

protected:
    explicit air_monster(int kind) : kind_(kind) {}

private:
    int kind_;
};

// The fliers' frame script, kind 1 to 7.
void air_monster_step(air_monster& m, int kind);

#define ZEMBO_AIR_KIND(NAME, N)            \
    class NAME : public air_monster {      \
        ZEMBO_KIND(NAME, air_monster)      \
    public:                                \
        NAME() : air_monster(N) {}         \
    };

ZEMBO_AIR_KIND(obj_air_enemy_01, 1)
ZEMBO_AIR_KIND(obj_air_enemy_02, 2)
ZEMBO_AIR_KIND(obj_air_enemy_03, 3)
ZEMBO_AIR_KIND(obj_air_enemy_04, 4)
ZEMBO_AIR_KIND(obj_air_enemy_05, 5)
ZEMBO_AIR_KIND(obj_air_enemy_06, 6)
ZEMBO_AIR_KIND(obj_air_enemy_07, 7)

#undef ZEMBO_AIR_KIND

// A flier's bomb: it falls to the ground, rests there riding the scroll, and costs the
// hero `point` when he touches it. It never goes off by itself; its fuse only burns faster.
class obj_air_bomb : public Instance {
    ZEMBO_KIND(obj_air_bomb, Instance)
public:
    static constexpr int kFuseAlarm = 0;
    static constexpr double kFuseSeconds = 2;
    static constexpr double kFarRemoval = 600;
    static constexpr double kGravity = 0.05;

    double point = 0;            // the damage; the dropping flier sets its attack
    double left = 0, right = 0;  // run speeds of the move controls, copied at creation
    double time = 1;             // 1 = the fuse may speed up at the next step

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override { destroy(); }

    // Touching the hero: the damage number, the hit, the blast.
    void hit_hero(obj_stickman& hero);
    // Touching the ground block: the first touch sets it down on the ground for good.
    void land(const Instance& ground);
};

}  // namespace zembo
