// The device a bench's game runs on: fake services, and a null sink that takes its
// sounds, the sink before it put back at the end.
#pragma once

#include "core/global.h"
#include "engine/sound.h"
#include "platform/services.h"

namespace zembo::bench {

struct BenchDevice {
    FakeServices services;
    NullAudioSink audio;
    AudioSink* saved_sink = audio_sink();

    BenchDevice() { set_audio_sink(&audio); }
    ~BenchDevice() { set_audio_sink(saved_sink); }
    BenchDevice(const BenchDevice&) = delete;
    BenchDevice& operator=(const BenchDevice&) = delete;
};

// A fighting record: stage 60, silent, effects on, a shooting pet and every skill at
// level 10 (the caller adds what else it needs, then totals the levels).
inline void fighting_record() {
    global_set_defaults("en");
    global.stage_number = 60;
    global.sound_bolean = 0;
    global.screen_effect_bolean = 1;
    global.pet_attack_damage = 20;
    global.pet_attack_speed = 10;
    global.pet_penetration = 12;
    global.pet_image[0] = 14;
    global.pet_image[1] = 15;
    for (double* level : {&global.skill_fireball, &global.skill_storm, &global.skill_punch, &global.skill_sword,
                          &global.skill_blast, &global.skill_lightning, &global.skill_throw})
        *level = 10;
}

}  // namespace zembo::bench
