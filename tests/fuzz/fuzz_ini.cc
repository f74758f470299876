// The save file's reader takes whatever bytes are on disk. It must never crash, every
// number it hands out must be finite and write back as itself, and rewriting what it read
// must be stable. The JSON reader of the other data-folder files gets the same bytes.
// The same bytes are then loaded as the game's save, which plays the lobby and a few
// frames of a stage: every number the save holds reaches the game's conversions.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/global.h"
#include "core/save.h"
#include "core/startup.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/headless/null_canvas.h"
#include "platform/ini.h"
#include "platform/json.h"
#include "platform/services.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_ini: %s\n", what);
    std::abort();
}

void check_number(const std::string& text) {
    auto n = zembo::ini_number(text);
    if (!n) return;
    if (!std::isfinite(*n)) fail("a non-finite number was read");
    auto back = zembo::ini_number(zembo::format_real(*n));
    if (!back || *back != *n || std::signbit(*back) != std::signbit(*n)) fail("a number did not write back as itself");
}

void play_on_save(std::string_view bytes) {
    zembo::FakeServices fake;
    zembo::NullAudioSink audio;
    zembo::AudioSink* saved_sink = zembo::audio_sink();
    zembo::set_audio_sink(&audio);
    fake.ini.set_file(zembo::kSaveFileName, std::string(bytes));
    zembo::global_set_defaults("en");
    zembo::rng().set_seed(1);
    zembo::NullCanvas canvas;
    {
        zembo::Runtime rt;
        auto frames = [&](int n) {
            for (int i = 0; i < n && !rt.ended(); ++i) {
                rt.frame();
                rt.draw(canvas);
            }
        };
        rt.start(zembo::kStartRoom);
        frames(3);
        rt.room_goto("STAGE");
        frames(20);
    }
    zembo::set_pre_save_hook({});
    zembo::set_audio_sink(saved_sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    zembo::IniData ini = zembo::parse_ini(bytes);
    const char* keys[] = {"global.gold", "global.egg", "global.stage_number", "global.pet_item[0]", ""};
    for (const char* key : keys)
        if (const std::string* v = ini.find("game_statement", key)) check_number(*v);
    for (const auto& section : ini.sections)
        for (const auto& [key, value] : section.entries) {
            if (key.empty()) fail("an empty key was kept");
            check_number(value);
            const std::string* found = ini.find(section.name, key);
            if (!found || *found != value) fail("a parsed key cannot be found again");
        }
    std::string once = ini.serialise();
    if (zembo::parse_ini(once).serialise() != once) fail("rewriting the file is not stable");

    // The JSON reader writes nothing back now; it only has to take the bytes.
    (void)zembo::parse_json(bytes);

    play_on_save(bytes);
    return 0;
}
