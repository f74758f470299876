// Collisions are declared per pair of kinds and match children of either kind.
// The handler runs on the first kind's instance, once per touching pair and
// frame, for every frame of overlap. Pairs run in order of `order`, then of
// declaration: a monster's handler (order 0) runs before a projectile's own (order 1).
#pragma once

#include <functional>
#include <vector>

#include "engine/instance.h"

namespace zembo {

struct CollisionPair {
    const KindInfo* self;
    const KindInfo* other;
    int order;
    int seq;
    std::function<void(Instance&, Instance&)> fn;
};

int register_collision(const KindInfo& self, const KindInfo& other, int order,
                       std::function<void(Instance&, Instance&)> fn);
const std::vector<CollisionPair>& collision_pairs();

// Use at namespace scope: static const int reg = collides<obj_a, obj_b>([](obj_a& a, obj_b& b) {...});
template <typename A, typename B, typename F>
int collides(F fn, int order = 0) {
    return register_collision(A::kind_info(), B::kind_info(), order, [fn](Instance& a, Instance& b) {
        fn(static_cast<A&>(a), static_cast<B&>(b));
    });
}

}  // namespace zembo
