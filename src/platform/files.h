// File helpers for the data folder. Every store there is replaced atomically, so a crash
// or a full disk mid-write leaves the old file whole rather than half a new one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zembo {

// A plain file name for the data folder: not empty, not "." or "..", no '/' and no NUL.
// Names are the game's own, but a path is never built from anything else.
bool is_plain_file_name(std::string_view name);

// dir + "/" + name.
std::string join_path(const std::string& dir, std::string_view name);

// Creates the folder and its parents when missing. True when it exists afterwards.
bool make_dirs(const std::string& dir);

bool is_regular_file(const std::string& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

// Replaces dir/name with bytes: a temporary file in the same folder is written, flushed
// to disk, renamed over the old one, and the folder itself is flushed so the rename
// lasts. Creates the folder when missing. On failure the old file is untouched, the
// temporary one removed, and false returned.
bool write_file_atomic(const std::string& dir, std::string_view name, std::string_view bytes);

// Appends one line (a '\n' is added) in a single write, creating the folder and file
// when missing.
bool append_line(const std::string& dir, std::string_view name, std::string_view line);

}  // namespace zembo
