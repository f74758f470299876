// The collect-by-tap pickups: a reward or a boss drop falls from where it is made,
// stops in the first block it sinks into (or on the room's floor when there is none
// below), and waits there until the primary pointer is held down over it. The hero
// and the scroll leave it alone. One still lying when its room ends was won all the
// same: it is credited then, without its show.
//
// Also here: the two tap rewards, obj_race_gold and obj_race_egg, which pay the
// `point` their creator writes right after making them (the race, the farm and the
// dungeon bosses).
#pragma once

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

class tap_pickup : public Instance {
    ZEMBO_KIND(tap_pickup, Instance)
public:
    static constexpr double kGravity = 0.5;
    static constexpr double kFriction = 0.2;
    static constexpr double kMaxStartSpeed = 5;  // a faster start downward is cut to this
    static constexpr int kPrimaryTouch = 0;

    void create() override;
    void step() override;
    void pointer_pressed(int touch) override { touched(touch); }
    void pointer_held(int touch) override { touched(touch); }
    void room_end() override;

    bool resting() const { return gravity == 0 && vspeed == 0; }

protected:
    tap_pickup(const char* sprite, double scale) : sprite_(sprite), scale_(scale) {}
    // What the pickup pays or raises; the feedback of a touch comes on top.
    virtual void credit() = 0;
    // The texts, counters and sounds of a touch, after the credit.
    virtual void show_collect(Room& r) = 0;

private:
    void touched(int touch);
    const char* sprite_;
    double scale_;
};

// A tap reward: `point` coins or eggs.
class tap_reward : public tap_pickup {
    ZEMBO_KIND(tap_reward, tap_pickup)
public:
    double point = 0;  // set by the creator right after creation

protected:
    tap_reward(const char* sprite, double scale) : tap_pickup(sprite, scale) {}
    void show_collect(Room& r) override;
    virtual const char* collect_sound() const = 0;
};

class obj_race_gold : public tap_reward {
    ZEMBO_KIND(obj_race_gold, tap_reward)
public:
    static constexpr double kScale = 0.5;
    obj_race_gold() : tap_reward("spr_race_gold", kScale) {}

protected:
    void credit() override;
    const char* collect_sound() const override { return "sound_gold"; }
};

class obj_race_egg : public tap_reward {
    ZEMBO_KIND(obj_race_egg, tap_reward)
public:
    static constexpr double kScale = 1;
    obj_race_egg() : tap_reward("spr_egg", kScale) {}

protected:
    void credit() override;
    const char* collect_sound() const override { return "sound_egg"; }
};

}  // namespace zembo
