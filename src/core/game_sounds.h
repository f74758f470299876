// Playing one of the game's sounds, as every room does: only while the player has sound on.
#pragma once

namespace zembo {

// Plays `sound` (none for null) when global.sound_bolean is 1.
void play_game_sound(const char* sound);

}  // namespace zembo
