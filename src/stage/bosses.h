// The stage's seven bosses, obj_boss01 to obj_boss07: one class, stage_boss, and
// a table of seven rows (sprites, and kind 2's longer projectile re-arm with its
// drifting damage number). The run controller calls one when the run's quota of
// monsters is gone. A boss hops along the ground, lunges at the hero from a
// distance drawn anew every frame, turns back slowly at the room edges and hurts
// him by touch from either side. Its death while the hero lives clears the stage
// and leaves a large pile of boss gold, or rarely a gold egg.
#pragma once

#include <array>

#include "world/monster_art.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

struct BossKindRow {
    int kind;                // 1 to 7
    const char* sprite;      // walking sprite facing left; the others add _mirror, _hit, _hit_mirror
    int skill_rearm_frames;  // projectile re-arm time (alarm 1)
    bool damage_drifts;      // the damage number of a projectile hit drifts right
};

inline constexpr std::array<BossKindRow, 7> kBossKinds{{
    {1, monster_art::kBossLooks[0], 50, false},
    {2, monster_art::kBossLooks[1], 80, true},
    {3, monster_art::kBossLooks[2], 50, false},
    {4, monster_art::kBossLooks[3], 50, false},
    {5, monster_art::kBossLooks[4], 50, false},
    {6, monster_art::kBossLooks[5], 50, false},
    {7, monster_art::kBossLooks[6], 50, false},
}};

// The boss's single drop: a gold egg 3 times in 301, else boss gold worth eleven times
// its creation value, drawn at half size.
inline constexpr long long kBossEggDraw = 300;
inline constexpr long long kBossEggBelow = 3;
inline constexpr double kBossGoldScale = 0.5;
inline constexpr double kBossGoldRaise = 10;

class stage_boss : public obj_enemy_parent {
    ZEMBO_KIND(stage_boss, obj_enemy_parent)
public:
    static constexpr int kWalkAlarm = 0;   // the speed back to -3 (nothing of the stage sets it)
    static constexpr int kLungeAlarm = 2;  // arms the lunge again
    static constexpr int kLungeFrames = 180;
    static constexpr long long kLungeReachMin = 120, kLungeReachMax = 450;
    static constexpr double kRearmGap = 150;
    static constexpr double kFarRemoval = 600;
    static constexpr double kGravity = 0.4;

    const BossKindRow& row() const { return kBossKinds[static_cast<std::size_t>(kind_ - 1)]; }
    int kind_number() const { return kind_; }

    void create() override;
    void alarm(int n) override;
    void step() override;

protected:
    explicit stage_boss(int kind) : kind_(kind) {}

private:
    int kind_;
};

// The bosses' frame script.
void boss_step(stage_boss& b);

#define ZEMBO_BOSS_KIND(NAME, N)          \
    class NAME : public stage_boss {      \
        ZEMBO_KIND(NAME, stage_boss)      \
    public:                               \
        NAME() : stage_boss(N) {}         \
    };

ZEMBO_BOSS_KIND(obj_boss01, 1)
ZEMBO_BOSS_KIND(obj_boss02, 2)
ZEMBO_BOSS_KIND(obj_boss03, 3)
ZEMBO_BOSS_KIND(obj_boss04, 4)
ZEMBO_BOSS_KIND(obj_boss05, 5)
ZEMBO_BOSS_KIND(obj_boss06, 6)
ZEMBO_BOSS_KIND(obj_boss07, 7)

#undef ZEMBO_BOSS_KIND

}  // namespace zembo
