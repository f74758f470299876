// The celebration emitter: one effect instance at its own place every 10 frames, for as
// long as it lives, whether particle effects are switched on or not.
#pragma once

#include "core/neighbours.h"
#include "engine/instance.h"

namespace zembo {

class obj_lobby_stickman : public Instance {
    ZEMBO_KIND(obj_lobby_stickman, Instance)
public:
    static constexpr int kEmitAlarm = 2;
    static constexpr int kEmitFrames = 10;

    // The kind to create; obj_particle_critical unless the creator replaces it right after
    // creating the emitter.
    KindRef point;
    double particle = 1;  // 1 = an emission is due this frame

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_end() override;
};

}  // namespace zembo
