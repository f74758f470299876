// The spikes that hurt the hero: what every spike shares (it rides the ground and
// vanishes with the run flags) and the falling spike obj_spike03, which drops from
// the top of the room onto the hero and bursts on the ground. The stage drops it on
// him from stage 21, the wave room every few seconds; the stage's ground spikes build
// on spike_parent in the stage's own files.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

class spike_parent : public Instance {
    ZEMBO_KIND(spike_parent, Instance)
public:
    static constexpr double kFarRemoval = 600;
    static constexpr double kDamageShare = 0.1;  // of the hero's maximum health
    static constexpr double kDepth = 10;         // in front of the scenery

    double left = 0, right = 0;

    void create() override;
    // The rules every spike follows each frame; false once the spike has removed itself.
    bool follow_and_expire();
};

// Falls from the top of the room onto the hero; bursts on the ground.
class obj_spike03 : public spike_parent {
    ZEMBO_KIND(obj_spike03, spike_parent)
public:
    static constexpr Colour kFlashColour = colour::orange;

    double move_bolean = 0;  // set by alarm 0, which nothing arms
    void create() override;
    void alarm(int n) override;
    void step() override;
};

// The spike damage label over the hero: "-" and the damage.
void show_spike_label(Room& r, double hero_x, double hero_y, double damage);
// "10", "10.70": the damage as the label writes it.
std::string spike_damage_text(double damage);

}  // namespace zembo
