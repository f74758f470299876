// The first room: prepares the record, loads the save and moves on to the lobby.
#pragma once

#include "engine/instance.h"

namespace zembo {

// Lives only in START_ROOM: game-start defaults, then the save file at room start.
class global_var : public Instance {
    ZEMBO_KIND(global_var, Instance)
public:
    void game_start() override;
    void room_start() override;
};

// Name of the first room of every launch.
inline constexpr const char* kStartRoom = "START_ROOM";  // kFirstRoom of core/game.h

}  // namespace zembo
