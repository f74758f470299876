// The bosses' shot and the golem's seismic wave: it flies as its creator throws it (no
// gravity), leaves a fading copy of itself every 5 frames, and on the hero throws him as
// the boss's own touch does, without a label and without closing the boss's touch, so
// that shots in a row each hurt. It reads its damage and its throw from the living boss;
// it is absorbed when the boss is stunned, guarded or gone, or the hero winds up a skill.
#pragma once

#include "engine/instance.h"

namespace zembo {

class obj_stickman;

class bullet_dungeon_boss01 : public Instance {
    ZEMBO_KIND(bullet_dungeon_boss01, Instance)
public:
    static constexpr int kTrailAlarm = 0;
    static constexpr int kRearmAlarm = 1;  // gives the hero's melee back; nothing arms it
    static constexpr int kTrailFrames = 5;
    static constexpr double kFlashBelow = 30;
    static constexpr int kThrowGapFrames = 50;  // the boss's alarm 1 after a hit

    double after = 1;  // 1 = the next step leaves a trail image

    void create() override;
    void alarm(int n) override;
    void step() override;
    void outside_room() override { destroy(); }
    void touch_hero(obj_stickman& h);
};

}  // namespace zembo
