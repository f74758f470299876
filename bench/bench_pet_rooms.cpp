// The pet screens as a player goes through them: the pet screen with a five-star pet
// revealing its stars, a paid draw with the celebration running for its two seconds,
// then the choice screen revealing both rows. Stepped and drawn on the null canvas;
// per-frame CPU and wall times per room, the first frame apart.
#include <benchmark/benchmark.h>

#include "bench_device.h"
#include "frame_times.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "farm/farm.h"
#include "platform/headless/null_canvas.h"

using namespace zembo;

namespace {

void BM_PetDrawAndChoice(benchmark::State& state) {
    bench::BenchDevice device;
    NullCanvas canvas;
    bench::FrameTimes times;
    for (auto _ : state) {
        global_set_defaults("en");
        global.sound_bolean = 0;
        global.catnip = 1000;
        global.pet_attack_damage = 40;
        global.pet_attack_speed = 60;
        global.pet_penetration = 12;
        global.pet_image[2] = pet_look_picture(9, false);
        for (int i = 0; i < kPetItemSlots; ++i) global.pet_item[i] = 6;
        for (int i = 0; i < kPetSkillSlots; ++i) global.pet_skill[i] = 6;
        rng().set_seed(5);
        Runtime rt;
        times.start(rt, kPetRoomName);
        for (int f = 0; f < 300; ++f) times.frame(rt, canvas);
        // A paid draw, as the button's yes makes it.
        if (auto* c = rt.room().first<PET_ROOM_CONTROL>()) {
            global.catnip -= kPetDrawCatnip;
            SCR_PET_PURCHASE(*c);
        }
        for (int f = 0; f < 400; ++f) times.frame(rt, canvas);
        if (rt.room().name() != kPetChoiceRoomName) state.SkipWithError("no choice screen");
    }
    times.report(state);
    state.SetLabel("pet screen 300 frames, a draw, choice screen 340 frames");
}
BENCHMARK(BM_PetDrawAndChoice)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
