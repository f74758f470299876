// zembo: the game window, or a headless run for scripts, tests and benchmarks.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/core_settings.h"
#include "core/global.h"
#include "core/game.h"
#include "core/startup.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "platform/headless/runner.h"
#include "platform/sdl/window.h"
#include "platform/services.h"

using namespace zembo;

namespace {

int usage_error(const std::string& what) {
    std::cerr << "zembo: " << what << "\n"
              << "usage: zembo [--headless --data-dir DIR [--seed N] [--lang ko|en] [--time-url URL]\n"
                 "              [--time-key KEY] [--frames N] [--script FILE] [--dump global|room|instances]\n"
                 "              [--shot FILE.png]]\n";
    return 2;
}

bool to_count(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings = settings_from_env();
    bool headless = false;
    long long seed = 1;
    HeadlessRun run;
    run.first_room = kFirstRoom;
    std::string script_file;

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) return usage_error("unknown argument " + a);
        if (i + 1 >= argc) return usage_error(a + " needs a value");
        const std::string v = argv[++i];
        if (a == "--seed") {
            if (!to_count(v, seed)) return usage_error("--seed needs a whole number of 0 or more");
        } else if (a == "--frames") {
            if (!to_count(v, run.frames)) return usage_error("--frames needs a whole number of 0 or more");
        } else if (a == "--script") {
            script_file = v;
        } else if (a == "--dump") {
            if (v != "global" && v != "room" && v != "instances")
                return usage_error("--dump takes global, room or instances");
            run.dump = v;
        } else if (a == "--shot") {
            run.shot = v;
        } else if (a == "--lang") {
            if (v != "ko" && v != "en") return usage_error("--lang takes ko or en");
            apply_setting_option(settings, a, v);
        } else if (!apply_setting_option(settings, a, v)) {
            return usage_error("unknown option " + a);
        }
    }
    if (!script_file.empty()) {
        std::ifstream in(script_file, std::ios::binary);
        if (!in) return usage_error("cannot read script " + script_file);
        std::stringstream ss;
        ss << in.rdbuf();
        run.script_text = ss.str();
        if (run.script_text.empty()) run.script_text = "\n";
    }
    if (!headless && (!run.dump.empty() || !run.shot.empty() || !script_file.empty() || run.frames >= 0))
        return usage_error("--frames, --script, --dump and --shot need --headless");

    const auto data_folder = open_data_folder(settings.data_dir, !headless);
    if (!data_folder) return 2;
    rng().set_seed(static_cast<std::uint64_t>(seed));
    register_game();
    set_core_settings(settings);
    if (headless) {
        HttpOptions http;
        http.await_answers = true;
        DesktopServices svc(settings, DesktopServices::Mode::headless, http);
        Runtime rt;
        run.dump_global = [] { return global_to_json(); };
        return run_headless(rt, svc.view, *svc.scripted_dialogs, run, std::cout, std::cerr);
    }
    DesktopServices svc(settings, DesktopServices::Mode::window);
    Runtime rt;
    WindowRun win;
    win.first_room = kFirstRoom;
    win.on_suspend = [&rt] { game_suspend(rt); };
    return run_window(rt, svc.view, *svc.window_dialogs, win);
}
