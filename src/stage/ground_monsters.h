// The stage's seven ground monsters, obj_ground_enemy_01 to obj_ground_enemy_07:
// one class, ground_monster, and a table of seven rows where the kinds differ
// (sprites, the farm count a capture raises, the capture message, and kind 4's
// longer projectile re-arm). They hop along the ground, turn at the room edges,
// crawl while the world scrolls against them, lunge at the hero's back from
// stage 11, and at death are captured for the farm or killed, with their drops.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/global.h"
#include "world/monster_art.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

struct GroundKindRow {
    int kind;                    // 1 to 7
    const char* sprite;          // walking sprite facing left; the others add _mirror, _hit, _hit_mirror
    double Global::*farm_count;  // raised at once by a capture
    const char* capture_ko;      // the capture message in Korean
    int skill_rearm_frames;      // projectile re-arm time (alarm 1)
    bool damage_drifts;          // the damage number of a projectile hit drifts right
    bool sets_move_direction;    // only kind 1 starts walking leftward by its record
};

inline constexpr const char* kGroundCaptureEn = "It has captured the monster . Gold production increased.";

inline constexpr std::array<GroundKindRow, 7> kGroundKinds{{
    {1, monster_art::kGroundLooks[0], &Global::farm_monster01,
     "*옐로우 슬라임 획득!*#옐로우 슬라임에 골드 생산력이#증가합니다.", 50, false, true},
    {2, monster_art::kGroundLooks[1], &Global::farm_monster02,
     "*바가지 스컬 획득!*#바가지 스컬에 골드 생산력이#증가합니다.", 50, false, false},
    {3, monster_art::kGroundLooks[2], &Global::farm_monster03,
     "*외눈박이 클롭스를 획득하였습니다.*#외눈박이 클롭스에 골드 생산력이#증가합니다.", 50, false, false},
    {4, monster_art::kGroundLooks[3], &Global::farm_monster04,
     "*페로리를 획득하였습니다.*#페로리에 골드 생산력이#증가합니다.", 80, true, false},
    {5, monster_art::kGroundLooks[4], &Global::farm_monster05,
     "*붉은 제피를 획득하였습니다.*#붉은 제피에 골드 생산력이#증가합니다.", 50, false, false},
    {6, monster_art::kGroundLooks[5], &Global::farm_monster06,
     "*푸른 퍼질을 획득하였습니다.*#푸른 퍼질에 골드 생산력이#증가합니다.", 50, false, false},
    {7, monster_art::kGroundLooks[6], &Global::farm_monster07,
     "*푸른 퍼질을 획득하였습니다.*#푸른 퍼질에 골드 생산력이#증가합니다.", 50, false, false},
}};

// The top walking speed by the stage number.
double ground_walk_speed(double stage);
// The capture message of a kind (1 to 7) for a language code.
std::string ground_capture_message(int kind, std::string_view language);

class ground_monster : public obj_enemy_parent {
    ZEMBO_KIND(ground_monster, obj_enemy_parent)
public:
    static constexpr int kWalkAlarm = 0;  // sets the walking speed back to -3

    std::string str;  // the capture message, chosen at creation by the device language

    const GroundKindRow& row() const { return kGroundKinds[static_cast<std::size_t>(kind_ - 1)]; }
    int kind_number() const { return kind_; }

    void create() override;
    void alarm(int n) override;
    void step() override;

protected:
    explicit ground_monster(int kind) : kind_(kind) {}

private:
    int kind_;
};

// The ground monsters' frame script: kind 1 to 7 and its capture message.
void monster_step(ground_monster& m, int kind, const std::string& message);

#define ZEMBO_GROUND_KIND(NAME, N)              \
    class NAME : public ground_monster {        \
        ZEMBO_KIND(NAME, ground_monster)        \
    public:                                     \
        NAME() : ground_monster(N) {}           \
    };

ZEMBO_GROUND_KIND(obj_ground_enemy_01, 1)
ZEMBO_GROUND_KIND(obj_ground_enemy_02, 2)
ZEMBO_GROUND_KIND(obj_ground_enemy_03, 3)
ZEMBO_GROUND_KIND(obj_ground_enemy_04, 4)
ZEMBO_GROUND_KIND(obj_ground_enemy_05, 5)
ZEMBO_GROUND_KIND(obj_ground_enemy_06, 6)
ZEMBO_GROUND_KIND(obj_ground_enemy_07, 7)

#undef ZEMBO_GROUND_KIND

}  // namespace zembo
