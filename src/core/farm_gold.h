// The gold part of the farm's production tick, and the farm coin that carries a
// kind's gold into the store in the farm room.
#pragma once

#include "engine/instance.h"

namespace zembo {

// Each captured kind earns its count in gold. Outside FARM_ROOM the gold goes straight
// into the store; in FARM_ROOM it pops out of the kind's farm monster as a coin, when
// the monster stands where a coin can drop, and waits otherwise. Then the bonus on
// the whole store. The caller caps the store afterwards.
void scr_farm_monster_gold();

// The farm's three store counters (those in the room), then the five resource counters,
// without capping the store.
void FARM_RESOURCE_LOADING();

// A farm coin: jumps up, bounces on the floor, lands and fades, and is then credited
// to the gold store; a tap credits it at once. Its gold left the kind's waiting gold
// when it was made, so one still there when the room ends is credited then.
class obj_farm_gold : public Instance {
    ZEMBO_KIND(obj_farm_gold, Instance)
public:
    double point = 0;     // gold it adds to the store
    double bounce = -10;  // vertical speed the next floor touch gives it; 0 or more = done
    double landing = 0;   // 1 once landed and fading

    void create() override;
    void step() override;
    void end_step() override;  // the floor touch, after the frame's motion
    void pointer_released(int touch) override;
    void room_end() override;

private:
    void credit();
};

// A coin dropped for `gold` undelivered gold is worth it plus its bonus.
double farm_coin_worth(double gold);

}  // namespace zembo
