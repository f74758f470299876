// The wave room's heal platform, "the tree" of the room's hint. The hero lands on its
// crown; standing there costs him his combo and its damage bonus on every frame, and
// his wave step heals him 3 % of his maximum health a second (obj_stickman.h). He
// falls off once he walks left past obj_stickman::kHealBlockFallX.
#pragma once

#include "engine/instance.h"

namespace zembo {

class obj_block_heal : public Instance {
    ZEMBO_KIND(obj_block_heal, Instance)
public:
    // The picture's size; only the crown's top strip touches the hero.
    static constexpr int kWidth = 220, kHeight = 170;
    static constexpr double kCrownDepth = 14;

    void create() override;
};

}  // namespace zembo
