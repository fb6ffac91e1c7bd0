#pragma once

#include "engine/audio/sound.h"
#include "engine/base/math.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// Private to engine/audio: what the speakers do differently on the desktop and in a browser.
namespace dustmark::speakers {

/// AL_EXT_float32's mono format, which the desktop's library and the browser's both take.
constexpr ALenum monoFloat32 = 0x10010;

struct Buffer {
    ALuint name = 0;
    /// Set by whichever thread fills it.
    std::atomic<bool> filled = false;

    void fill(const Sound& sound) {
        const std::vector<float> samples = sound.samples();
        alGenBuffers(1, &name);
        alBufferData(name, monoFloat32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                     Sound::sampleRate);
        filled = true;
    }
};

/// Fills buffers before they are first heard, without making a tick wait: on the desktop in a thread of its own; in
/// a browser, which gives the game one thread, the short ones a few at each tick, and each long one when it is first
/// heard, which is usually as a scene begins.
class Preparer {
public:
    using Work = std::vector<std::pair<SoundPtr, Buffer*>>;

    Preparer();
    /// Shortest first. The buffers must outlive the preparer.
    explicit Preparer(Work work);
    /// Stops and waits.
    ~Preparer();
    Preparer(Preparer&&) noexcept;
    Preparer& operator=(Preparer&&) noexcept;

    /// At each tick.
    void goOn();
    /// A sound is to be heard now. Where nothing else prepares it meanwhile, as in a browser, it is made at once;
    /// elsewhere it joins in late.
    void hurry(Buffer& buffer, const Sound& sound);

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A device, and what its context is to be asked for.
struct Opening {
    ALCdevice* device;
    std::vector<ALCint> attributes;
};

/// The machine's speakers; the device is null when it has none.
Opening openSpeakers();
/// A device that mixes only when asked to `render`; the device is null where there is none.
Opening openLoopback();
/// The next stretch of a loopback device's mix: left in x, right in y.
void render(ALCdevice* device, std::span<Vec2> frames);
/// Called once the speakers are open; a browser lets sound start only at a touch.
void opened(ALCcontext* context);
void setPaused(ALCdevice* device, bool paused);

} // namespace dustmark::speakers
