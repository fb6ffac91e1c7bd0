#pragma once

#include "engine/audio/sound.h"
#include "engine/base/math.h"

#include <cstdint>
#include <span>

namespace dustmark {

/// Makes the running game heard for as long as it lives. There is at most one; without it the game runs silent.
class AudioDevice {
public:
    /// One sound that is to be heard in this tick.
    struct Channel {
        /// The same for as long as the sound goes on.
        std::uint64_t id;
        SoundPtr sound;
        /// Seconds into the sound; only heeded when it begins to be heard.
        float position;
        float gain, pitch;
        bool loop;
        /// Where it comes from, in the listener's space.
        Vec3 direction;
    };

    /// The machine's speakers; null when it has none. The sounds registered by then are prepared in the background.
    static std::unique_ptr<AudioDevice> open();
    /// Mixes only when asked to `listen`.
    static std::unique_ptr<AudioDevice> openLoopback();
    static AudioDevice* current();
    ~AudioDevice();

    /// Whatever is not among `channels` falls silent.
    void play(std::span<const Channel> channels);
    /// For while the game is not ticking.
    void setPaused(bool paused);
    /// The next stretch of a loopback device's mix: left in x, right in y.
    std::vector<Vec2> listen(float seconds);

private:
    struct Backend;
    explicit AudioDevice(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> _backend;
};

} // namespace dustmark
