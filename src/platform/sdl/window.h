// The game window: SDL events as pointers and keys, one frame per tick of the
// room speed, drawing through the accelerated renderer, dialogs drawn over the game.
#pragma once

#include <functional>
#include <string>

namespace zembo {

class Runtime;
struct Services;
class PendingDialogs;

struct WindowRun {
    std::string first_room;
    std::string title = "Zembo";
    // Closing the window or the game going to the background (the game saves there).
    std::function<void()> on_suspend;
};

// Runs until the window closes or the game ends. Returns the exit code.
int run_window(Runtime& rt, Services& s, PendingDialogs& dialogs, const WindowRun& run);

}  // namespace zembo
