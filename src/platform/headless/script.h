// Scripts for headless runs: one command a line.
//   frames N | tap NAME | tap X Y | hold X Y N | wheel X Y N | key A|D|back down|up | back
//   answer yes|no | text STRING | shot FILE.png | dump global|room|instances
// Blank lines and lines starting with '#' are skipped, and so is a leading UTF-8 byte-order mark.
#pragma once

#include <string>
#include <vector>

namespace zembo {

struct ScriptCommand {
    enum class Op { frames, tap_name, tap_xy, hold, wheel, key, back, answer, text, shot, dump } op;
    int line = 0;
    long long n = 0;   // frames; the wheel's notches (positive away from the player)
    double x = 0, y = 0;
    std::string arg;   // name, key, answer, text, file or dump kind
    bool down = false; // key
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when a line is bad
    bool ok() const { return error.empty(); }
};

ScriptParse parse_script(const std::string& text);

// A script is small: a larger file is refused rather than read.
inline constexpr long long kMaxScriptBytes = 1 << 20;

struct ScriptFile {
    std::string text;
    std::string error;  // why it was not read, without the path
    bool ok() const { return error.empty(); }
};

// Reads a script: a regular file of at most kMaxScriptBytes, opened without blocking so
// that a pipe or a device by that name cannot hang the run.
ScriptFile read_script_file(const std::string& path);

}  // namespace zembo
