// One-shot explosion animations: they play their sprite once and remove themselves.
#pragma once

#include "engine/instance.h"

namespace zembo {

class explosion_parent : public Instance {
    ZEMBO_KIND(explosion_parent, Instance)
public:
    static constexpr double kSpeed = 0.2;
    static constexpr double kDepth = -50;  // on top of the fighters
    void animation_end() override { destroy(); }
};

// Where a falling spike strikes the hero, and at the centre of a dead monster.
class obj_explo : public explosion_parent {
    ZEMBO_KIND(obj_explo, explosion_parent)
public:
    void create() override;
};

// Where a falling spike lands, and under the pet's and a dungeon boss's shots.
class obj_explo2 : public explosion_parent {
    ZEMBO_KIND(obj_explo2, explosion_parent)
public:
    void create() override;
};

}  // namespace zembo
