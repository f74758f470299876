// The device a bench's game runs on: fake services, and a null sink that takes its
// sounds, the sink before it put back at the end.
#pragma once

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

}  // namespace zembo::bench
