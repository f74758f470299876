// The save file: the saved fields of `global` in one ini section, rewritten
// whole by every save and read once per launch.
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"

namespace zembo {

class IniFile;

inline constexpr const char* kSaveFileName = "kwado_zembo.ini";
inline constexpr const char* kSaveSection = "game_statement";

// Opens the save file, writes every saved field in the file's order, closes it.
void scr_save_fields(IniFile& ini);

// The reading step of the start-up, run after the game-start defaults: reads
// every saved field when the file exists (the current value standing in for a
// missing or unreadable key), then, file or not, puts the loaded values in
// their valid ranges and computes the derived totals. Returns what it found.
// A file that exists but cannot be read leaves the record at its defaults, and
// then no save writes for the rest of the run: the record holds none of the
// player's progress, so writing it would replace theirs.
FileStatus load_save(IniFile& ini);

// Why load_save last found the save unreadable, or "" when it did not.
const std::string& save_unreadable_reason();

// Runs right before every save writes; the stage registers the commit of its
// pending run results here. An empty function removes the hook.
void set_pre_save_hook(std::function<void()> hook);

// The game's save: the pre-save hook, then the fields through the platform's ini file.
void scr_save();

}  // namespace zembo
