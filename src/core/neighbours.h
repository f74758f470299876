// Kinds of the higher subsystems that the core creates or looks at. The core may not
// include their headers, so each of those subsystems hands its kinds over here at
// start-up, with a static registration beside the kind:
//
//   static const bool reg = (core_neighbours().block_floor = &obj_block_floor::kind_info(), true);
//
// Whatever is not registered is skipped where it is used.
#pragma once

#include <array>
#include <functional>

#include "engine/instance.h"
#include "engine/room.h"

namespace zembo {

// An object kind as a value: how to recognise it and how to create one.
struct KindRef {
    const KindInfo* info = nullptr;
    Instance* (*make)(Room& room, double x, double y) = nullptr;

    explicit operator bool() const { return info && make; }
    // The new instance (its Create has run), or null for an empty reference.
    Instance* create(Room& room, double x, double y) const { return make ? make(room, x, y) : nullptr; }
    bool operator==(const KindRef& o) const { return info == o.info; }
};

template <typename T>
KindRef kind_ref() {
    return KindRef{&T::kind_info(), [](Room& room, double x, double y) -> Instance* { return room.create<T>(x, y); }};
}

inline constexpr int kFarmKinds = 14;  // ground kinds 1 to 7, then flying kinds 1 to 7

struct CoreNeighbours {
    // Hero: the particle bursts obj_particle_critical and obj_particle_attack_motion.
    KindRef particle_critical;
    KindRef particle_attack_motion;
    // Stage: the floor block obj_block_floor, and the rising "+" text obj_gold_get_text,
    // made at (x, y) showing `point` and moving at `vspeed` pixels a frame.
    const KindInfo* block_floor = nullptr;
    std::function<void(Room& room, double x, double y, double point, double vspeed)> gold_get_text;
    // Farm: obj_farm_monster01 to 07, then obj_farm_air_monster01 to 07.
    std::array<const KindInfo*, kFarmKinds> farm_monsters{};
};

CoreNeighbours& core_neighbours();

}  // namespace zembo
