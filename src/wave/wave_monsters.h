// The wave room's fourteen monster kinds, obj_wave_ground_enemy01 ... 14: one class,
// wave_monster, wearing the stage's ground looks (kinds 1 to 7) and flier looks (8 to
// 14), all walking and hopping on the ground. They draw their speed from the wave's
// range at the right edge, lunge at the hero from stage 11, hurt him once per approach
// from either side and are thrown back to the right by the touch. Every removal is a
// departure the controller counts exactly once.
#pragma once

#include <array>

#include "core/neighbours.h"
#include "engine/room.h"
#include "world/obj_enemy_parent.h"

namespace zembo {

class wave_monster : public obj_enemy_parent {
    ZEMBO_KIND(wave_monster, obj_enemy_parent)
public:
    static constexpr int kWalkAlarm = 0;  // sets the speed back to -3; nothing arms it
    static constexpr double kRearmGap = 100;
    static constexpr double kLungeReach = 30;
    static constexpr double kFarRemoval = 600;
    static constexpr double kThrowSpeed = 12;

    int kind_number() const { return kind_; }

    void create() override;
    void alarm(int n) override;
    void step() override;
    void destroyed() override;

protected:
    explicit wave_monster(int kind) : kind_(kind) {}

private:
    void die();
    void lunge();
    int kind_;
};

// The stats of a wave monster at wave n: health 60 n, attack 2 n (base row 0).
struct WaveStats {
    double health, attack;
};
WaveStats wave_stats(int row, double n);
// WAVE_LEVEL: sets the monster's stats by the controller's wave number.
void WAVE_LEVEL(obj_enemy_parent& m, int row);
// The worth of a dropped coin: min(n x stage, 200).
double wave_coin_worth(double n, double stage);
// The contact rule, the monster running and the hero the other instance.
void WAVE_COLLSION_MONSTER(obj_enemy_parent& m, Instance& hero);

// The fourteen kinds in spawn order.
std::array<KindRef, 14> wave_kinds();

#define ZEMBO_WAVE_KIND(NAME, N)         \
    class NAME : public wave_monster {   \
        ZEMBO_KIND(NAME, wave_monster)   \
    public:                              \
        NAME() : wave_monster(N) {}      \
    };

ZEMBO_WAVE_KIND(obj_wave_ground_enemy01, 1)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy02, 2)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy03, 3)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy04, 4)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy05, 5)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy06, 6)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy07, 7)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy08, 8)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy09, 9)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy10, 10)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy11, 11)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy12, 12)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy13, 13)
ZEMBO_WAVE_KIND(obj_wave_ground_enemy14, 14)

#undef ZEMBO_WAVE_KIND

}  // namespace zembo
