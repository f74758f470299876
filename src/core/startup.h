// The first room: prepares the record, loads the save and moves on to the lobby.
#pragma once

#include <memory>
#include <string>

#include "engine/instance.h"
#include "platform/data_folder.h"

namespace zembo {

// Lives only in START_ROOM: game-start defaults, then the save file at room start.
class global_var : public Instance {
    ZEMBO_KIND(global_var, Instance)
public:
    void game_start() override;
    void room_start() override;
};

// What the game does with its data folder before anything reads it: takes the folder's
// lock for the life of the process, removes what a save killed mid-write left, and checks
// that a save there can be read. Null, after saying why on stderr (and in a message box for
// the window game), when the game must not start: the caller exits with code 2.
std::unique_ptr<DataFolderLock> open_data_folder(const std::string& dir, bool window);

// Name of the first room of every launch.
inline constexpr const char* kStartRoom = "START_ROOM";  // kFirstRoom of core/game.h

}  // namespace zembo
