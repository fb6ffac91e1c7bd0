/*
 * Runs the speakers on OpenAL Soft, with a thread that fills the buffers from the moment a
 * `Preparer` is given work. Ticks therefore have nothing to do for it.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <thread>

namespace dustmark::speakers {

struct Preparer::State {
    // Its destructor asks the thread to stop and joins it, which is how the defaulted destructor
    // and move assignment of `Preparer` stop and wait.
    std::jthread thread;
};

Preparer::Preparer() = default;

Preparer::Preparer(Work work)
    : _state(new State{std::jthread{[work = std::move(work)](const std::stop_token& stop) {
          // The stop is looked at between sounds, so stopping waits for the one being made.
          for (const auto& [sound, buffer] : work)
              if (!stop.stop_requested())
                  buffer->fill(*sound);
      }}}) {}

Preparer::~Preparer() = default;
Preparer::Preparer(Preparer&&) noexcept = default;
Preparer& Preparer::operator=(Preparer&&) noexcept = default;

void Preparer::goOn() {}

// The thread gets to it soon, and meanwhile no tick waits for it.
void Preparer::hurry(Buffer&, const Sound&) {}

Opening openSpeakers() {
    return {alcOpenDevice(nullptr), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE}};
}

Opening openLoopback() {
    // Stereo floats match a `Vec2` per frame, and the rate is the sounds' own.
    return {alcLoopbackOpenDeviceSOFT(nullptr),
            {ALC_FREQUENCY, Sound::sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
             ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE}};
}

void render(ALCdevice* device, std::span<Vec2> frames) {
    alcRenderSamplesSOFT(device, frames.data(), static_cast<ALCsizei>(frames.size()));
}

void opened(ALCcontext*) {}

void setPaused(ALCdevice* device, bool paused) {
    paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

} // namespace dustmark::speakers
