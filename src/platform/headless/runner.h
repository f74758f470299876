// The windowless run: a script of taps and keys, frames as fast as the machine
// allows, every Draw event on a null canvas (or a software one for shots), and
// dumps of the state at the end.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace zembo {

class Runtime;
struct Services;
class ScriptedDialogs;

struct HeadlessRun {
    std::string first_room;
    std::function<std::string()> dump_global;  // the record as JSON
    std::string script_text;
    long long frames = -1;  // after the script; -1: 1 without a script, 0 with one
    std::string dump;       // "", "global", "room" or "instances"
    std::string shot;       // PNG of the last frame
};

// Returns the process exit code: 0, 2 for a bad script, 1 for a picture that could not be
// written (the message goes to err).
int run_headless(Runtime& rt, Services& s, ScriptedDialogs& dialogs, const HeadlessRun& run, std::ostream& out,
                 std::ostream& err);

// The room's instances as a JSON list of {"kind","x","y","active"} (+ control name and text).
std::string dump_instances(Runtime& rt);

}  // namespace zembo
