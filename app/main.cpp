// zembo: the game window, or a headless run for scripts, tests and benchmarks.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/core_settings.h"
#include "core/global.h"
#include "core/game.h"
#include "core/startup.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/headless/runner.h"
#include "platform/headless/script.h"
#include "platform/launch_seed.h"
#include "platform/sdl/window.h"
#include "platform/services.h"

using namespace zembo;

namespace {

// parse_command_line fills this and main reads it. The settings already hold what the environment
// gave when parsing starts, so a flag overrides the environment and an absent flag leaves it
// standing.
struct CommandLine {
    Settings settings;
    bool headless = false;
    std::optional<std::uint64_t> seed;  // given by --seed
    HeadlessRun run;
};

// Exit code of a bad command line or script.
constexpr int kBadUsage = 2;

int usage_error(const std::string& what) {
    std::cerr << "zembo: " << what << "\n(zembo --help shows the usage)\n";
    return kBadUsage;
}

// strtoll alone would accept leading spaces and a sign, so the first character must be a digit:
// "-1", "+5" and " 5" are refused. In "12x" the end pointer stops at the x, and a number too large
// for long long sets errno, which is cleared beforehand because success leaves an old value in
// place. A result is therefore 0 or more, which the cast to an unsigned seed relies on.
std::optional<long long> to_count(const std::string& s) {
    if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end) return std::nullopt;
    return v;
}

// A check for CLI11 that names what the option takes and never the value it got, since
// the value may be a secret. CLI11 prefixes the option's name.
CLI::Validator takes(std::string what, std::function<bool(const std::string&)> ok) {
    // To CLI11 an empty string means the value is accepted and other text is the error. An empty
    // value is refused before ok runs, so the predicates need not handle one.
    return CLI::Validator(
        [what, ok = std::move(ok)](std::string& v) -> std::string {
            if (v.empty()) return "needs a value";
            return ok(v) ? "" : "takes " + what;
        },
        "");
}

CLI::Validator any_value() {
    return takes("", [](const std::string&) { return true; });
}

// A setting's check: the value Settings itself would take.
CLI::Validator setting(const char* option, std::string what) {
    // The value is tried on a throwaway Settings, so a command line refused later has changed
    // nothing in the real one. The lambda keeps the option pointer itself, so pass a string
    // literal or something else that outlives the validator.
    return takes(std::move(what), [option](const std::string& v) {
        Settings scratch;
        return apply_setting_option(scratch, option, v);
    });
}

// An argument CLI11 did not take, named without its value (after '=') and cut short.
std::string unexpected(const std::string& arg) {
    if (arg.size() < 2 || arg[0] != '-' || arg == "--") return "unexpected argument (every flag is --flag value)";
    // "--time-key=abc" is reported as "--time-key". Without an '=' find gives npos and the whole
    // argument is kept.
    std::string name = arg[1] == '-' ? arg.substr(0, arg.find('=')) : arg.substr(0, 2);  // -xVALUE: -x
    if (name.size() > 40) name = name.substr(0, 40) + "...";
    return "unknown option " + name;
}

// The option a CLI11 error starts with ("--seed: ...", "headless was given ..."), if one of ours.
std::string option_named_in(const CLI::App& app, const std::string& message) {
    for (const CLI::Option* o : app.get_options()) {
        const std::string name = o->get_name();
        // Messages may name the option with or without its two dashes, so both forms are tried.
        // The character after the name must be ':' or a space, or a longer word that merely begins
        // with the name would match.
        for (const std::string& n : {name, name.substr(2)}) {
            if (message.size() > n.size() && message.rfind(n, 0) == 0 &&
                (message[n.size()] == ':' || message[n.size()] == ' '))
                return name;
        }
    }
    return "";
}

// Parses the command line into `cl`; an exit code when the run ends here (help or an error).
std::optional<int> parse_command_line(int argc, char** argv, CommandLine& cl) {
    CLI::App app{"zembo: the game window, or a run without one for scripts, tests and CI.", "zembo"};
    // Arguments CLI11 does not know land in remaining() instead of raising an error, and are
    // checked once parsing has succeeded.
    app.allow_extras();  // reported by us, without their values
    // A repeated option takes its last value: "--seed 1 --seed 2" gives 2. Options copy these
    // defaults when they are added, so this must come before them; --service-id replaces the
    // policy to keep every value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_formatter()->column_width(32);

    // Seed and frames stay text while parsing, so their checks see exactly what was typed;
    // to_count converts them afterwards.
    std::string seed, frames, script, time_key;
    std::vector<std::string> service_ids;
    Settings& s = cl.settings;
    // These three start from the current settings, so applying them unconditionally after the
    // parse keeps the old value when the flag is absent. Lang and network start empty and are
    // applied only when given.
    std::string data_dir = s.data_dir, time_url = s.time_url, store_url = s.store_url, lang, network;

    // With the override disabled, "--headless=false" is an error rather than a way to switch the
    // flag off; the handler below words it as "takes no value".
    app.add_flag("--headless", cl.headless, "run without a window")->disable_flag_override();
    app.add_option("--data-dir", data_dir, "the data folder (default $XDG_DATA_HOME/zembo)")
        ->option_text("DIR")
        ->check(setting("--data-dir", "a folder"));
    app.add_option("--seed", seed, "seed of the random numbers (default: fresh each launch, 1 headless)")
        ->option_text("N")
        ->check(takes("a whole number of 0 or more", [](const std::string& v) { return to_count(v).has_value(); }));
    app.add_option("--lang", lang, "the language (default: the locale)")->option_text("ko|en")->check(takes("ko or en", [](const std::string& v) {
        return v == "ko" || v == "en";
    }));
    app.add_option("--network", network, "on, or play as if offline")
        ->option_text("on|off")
        ->check(setting("--network", "on or off"));
    app.add_option("--time-url", time_url, "the web time service (https)")->option_text("URL")->check(any_value());
    app.add_option("--time-key", time_key, "the time service's access key")->option_text("KEY")->check(any_value());
    app.add_option("--store-url", store_url, "the game's store page")->option_text("URL")->check(any_value());
    app.add_option("--service-id", service_ids, "a game-service identifier, repeatable")
        ->option_text("NAME=ID")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(setting("--service-id", "NAME=ID with NAME a game-service field"));
    app.add_option("--frames", frames, "headless: frames after the script")
        ->option_text("N")
        ->check(takes("a whole number of 0 or more", [](const std::string& v) { return to_count(v).has_value(); }));
    app.add_option("--script", script, "headless: a script of taps and keys")->option_text("FILE")->check(any_value());
    app.add_option("--dump", cl.run.dump, "headless: print this at the end")
        ->option_text("global|room|instances")
        ->check(takes("global, room or instances",
                      [](const std::string& v) { return v == "global" || v == "room" || v == "instances"; }));
    app.add_option("--shot", cl.run.shot, "headless: PNG of the last frame")->option_text("FILE.png")->check(any_value());

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        // CLI11's own messages may quote a value: say it in our words. A validation error
        // is "NAME: " and the words of takes().
        const std::string message = e.what();
        const std::string name = option_named_in(app, message);
        if (name.empty()) return usage_error("bad command line");
        // Skipping one character past the name drops the colon: "--seed: takes a whole number"
        // becomes "--seed takes a whole number".
        if (dynamic_cast<const CLI::ValidationError*>(&e)) return usage_error(name + message.substr(name.size() + 1));
        if (message.find("flag override") != std::string::npos) return usage_error(name + " takes no value");
        // Whatever error is left for a known option is reported as a missing value.
        return usage_error(name + " needs a value");
    }
    if (!app.remaining().empty()) return usage_error(unexpected(app.remaining().front()));

    auto given = [&app](const char* name) { return app.count(name) > 0; };
    apply_setting_option(s, "--data-dir", data_dir);
    apply_setting_option(s, "--time-url", time_url);
    apply_setting_option(s, "--store-url", store_url);
    if (given("--time-key")) apply_setting_option(s, "--time-key", time_key);
    if (given("--lang")) apply_setting_option(s, "--lang", lang);
    if (given("--network")) apply_setting_option(s, "--network", network);
    for (const std::string& id : service_ids) apply_setting_option(s, "--service-id", id);
    // The dereference relies on the option's check having accepted the same text. It must stay
    // behind given(), since an absent flag leaves an empty string, for which to_count returns
    // nothing.
    if (given("--seed")) cl.seed = static_cast<std::uint64_t>(*to_count(seed));
    if (given("--frames")) cl.run.frames = *to_count(frames);

    // This stands before the script is read, so a windowed run is refused without opening the
    // file.
    if (!cl.headless && (given("--frames") || given("--script") || given("--dump") || given("--shot")))
        return usage_error("--frames, --script, --dump and --shot need --headless");
    if (given("--script")) {
        ScriptFile file = read_script_file(script);
        if (!file.ok()) return usage_error("--script: " + file.error);
        // An empty file becomes a single newline, so script_text is not empty once --script was
        // given.
        cl.run.script_text = file.text.empty() ? "\n" : std::move(file.text);
    }
    return std::nullopt;
}

}  // namespace

// Order matters here: the environment is read before the flags, and the folder, seed, game
// registration and core settings are all in place before a Runtime exists. Locals are destroyed in
// reverse, so the runtime goes before the services, and both before the data folder and the sound
// worker.
int main(int argc, char** argv) {
    CommandLine cl;
    cl.settings = settings_from_env();
    cl.run.first_room = kFirstRoom;
    // Help ends the run with 0 and a bad command line or script with 2, before a thread or folder
    // is touched.
    if (std::optional<int> code = parse_command_line(argc, argv, cl)) return *code;
    const Settings& settings = cl.settings;
    // The window's sounds are made meanwhile, off the frames; a headless run plays none.
    std::optional<SoundWorker> sounds;
    // The optional stays empty in a headless run, so no worker is constructed there.
    if (!cl.headless) sounds.emplace();

    // The result is held until main returns, so it outlasts the services and the runtime that use
    // the folder. An empty result ends the launch with exit code 2.
    const auto data_folder = open_data_folder(settings.data_dir, !cl.headless);
    if (!data_folder) return 2;
    rng().set_seed(launch_seed(cl.seed, cl.headless));
    register_game();
    set_core_settings(settings);
    if (cl.headless) {
        HttpOptions http;
        http.await_answers = true;
        DesktopServices svc(settings, DesktopServices::Mode::headless, http);
        Runtime rt;
        cl.run.dump_global = [] { return global_to_json(); };
        return run_headless(rt, svc.view, *svc.scripted_dialogs, cl.run, std::cout, std::cerr);
    }
    DesktopServices svc(settings, DesktopServices::Mode::window);
    Runtime rt;
    WindowRun win;
    win.first_room = kFirstRoom;
    // The callback holds rt by reference, which works because rt lives until run_window has
    // returned.
    win.on_suspend = [&rt] { game_suspend(rt); };
    return run_window(rt, svc.view, *svc.window_dialogs, win);
}
