// The monster farm: the three stores with their GET buttons, the upgrade window with
// the three store upgrades, the help bubble of the first stages, the gold egg the
// farm monsters found while the game was closed, and the wandering monsters. The
// production itself is the per-room hook's farm clock.
#pragma once

#include <string>

#include "engine/instance.h"

namespace zembo {

enum class FarmStore { gold, ticket, catnip };
inline constexpr int kFarmStores = 3;

// The price of the store's next upgrade: (level + 1)^2 x its base.
double farm_upgrade_cost(FarmStore s);

// The farm room's controller: owns every button of the room.
class FARM_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(FARM_ROOM_CONTROL, Instance)
public:
    void create() override;
    void step() override;
    void user_event(int n, Instance* other) override;
    void room_start() override;
};

// Rewrites the three level captions and the three cost captions from the store levels.
void FARM_LEVELUP_LOADING();
// Shows the upgrade window: activates every deactivated instance of the room.
void FARM_UPGRADE_WINDOWS();

// The productivity window behind the three stores.
class obj_ui_farm_window : public Instance {
    ZEMBO_KIND(obj_ui_farm_window, Instance)
public:
    void create() override;
    void draw(Canvas& c) override;  // a board: its captions lie on it
};

// The upgrade window's picture, in the player's language.
class obj_ui_farm_upgrade : public Instance {
    ZEMBO_KIND(obj_ui_farm_upgrade, Instance)
public:
    void create() override;
    void draw(Canvas& c) override;  // the picture, then its title and store names
};

// Control names of the window's captions, for the room and its tests.
std::string farm_level_caption_name(FarmStore s);
std::string farm_cost_caption_name(FarmStore s);

}  // namespace zembo
