// What the app needs of the game: the first room, and what happens when the
// window closes or the game goes to the background.
#pragma once

namespace zembo {

class Runtime;

inline constexpr const char* kFirstRoom = "START_ROOM";

// Rooms and kinds register themselves; this only makes sure the game's code is linked.
void register_game();
// The window closes or the game goes to the background: save as a room end would.
void game_suspend(Runtime& rt);

}  // namespace zembo
