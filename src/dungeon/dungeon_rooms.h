// The placed pictures of the dungeon rooms and the names of their art.
#pragma once

#include "engine/instance.h"

namespace zembo {

inline constexpr const char* kDungeonSkillSlotSprite = "spr_dungeon_skill_slot";
inline constexpr const char* kDungeonButtonSprite = "spr_dungeon_button";
inline constexpr const char* kDungeonHudSprite = "spr_dungeon_hud";

// A skill-slot backdrop behind skill button `slot` (skill order), placed by the layout.
class obj_dungeon_skill_slot : public Instance {
    ZEMBO_KIND(obj_dungeon_skill_slot, Instance)
public:
    static constexpr double kDepth = 1000;
    static constexpr double kLeftOfButton = 56;
    static constexpr double kClassicY = 630, kModernY = 632;
    int slot = 0;
    void create() override;
    // Stands 56 px left of its skill button, on the row of the layout in global.control.
    void place_by_layout();
};

// A background picture sent to the back of the room.
class obj_dungeon_backdrop : public Instance {
    ZEMBO_KIND(obj_dungeon_backdrop, Instance)
};

}  // namespace zembo
