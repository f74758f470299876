/*
 * Keeps one list of collision pairs, sorted again after each registration, and hands it out by
 * reference for reading.
 */
#include "engine/collision.h"

#include <algorithm>

namespace zembo {

namespace {
// A function-local static is built on first use, so registrations run by other files' static
// initialisers find it ready.
std::vector<CollisionPair>& pairs() {
    static std::vector<CollisionPair> p;
    return p;
}
}  // namespace

int register_collision(const KindInfo& self, const KindInfo& other, int order,
                       std::function<void(Instance&, Instance&)> fn) {
    auto& p = pairs();
    const int seq = static_cast<int>(p.size());
    p.push_back({&self, &other, order, seq, std::move(fn)});
    std::stable_sort(p.begin(), p.end(), [](const CollisionPair& a, const CollisionPair& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    return seq;
}

const std::vector<CollisionPair>& collision_pairs() { return pairs(); }

}  // namespace zembo
