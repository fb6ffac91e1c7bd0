/*
 * Keeps a list of voices, one for each sound being played, and moves them on by the tick whether
 * or not there is a device. Sources add, pause and remove voices; each tick drops the finished
 * ones, hands the device the complete list of audible channels, then advances the time. Sounds are
 * announced through `soundPlayed` when they begin, which for a delayed one is when its delay runs
 * out.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace dustmark {
namespace {

// Above zero, so that a voice that does not loop still reaches its end: at this pitch one second
// of sound takes 100.
constexpr float lowestPitch = 0.01f;

/// One sound on its way through one source.
struct Voice {
    Ref<AudioSource> source;
    SoundPtr sound;
    /// Played by `playOnce`.
    bool extra = false;
    float volumeFactor = 1;
    float delay = 0;
    std::uint64_t id = 0;
    // In seconds of the sound, so it moves faster than time at a pitch above 1.
    float position = 0;
    bool announced = false;
    bool paused = false;

    // Reads the source, which must still exist; `tick` drops voices without one before it asks.
    // Changing `loop` takes effect on a voice that is already playing.
    bool loops() const { return !extra && source->loop; }
    float pitch() const { return std::max(source->pitch, lowestPitch); }
    bool sounding() const { return !paused && delay <= 0; }
    bool over() const { return !source || position >= sound->seconds(); }
};

/// Keeps every voice's time by the ticks, and tells the device, if there is one, what is to be heard.
class Playback {
public:
    Playback() {
        world().onPhase(Phase::Audio, [this] { tick(); });
    }
    ~Playback() {
        // An empty list leaves nothing to be heard.
        if (AudioDevice* device = AudioDevice::current())
            device->play({});
    }

    std::vector<Voice> voices;
    Refs<AudioListener> listeners;
    float listenerVolume = 1;
    float masterVolume = 1;
    Event<const std::string&> soundPlayed;

    void begin(Voice voice) {
        if (!voice.sound || !voice.source || !voice.source->running())
            return;
        // A new number for each start tells apart two voices with the same sound.
        voice.id = ++_lastId;
        voice.announced = voice.delay <= 0;
        // The voice is in the list before the event is raised, and `voice` is a copy of its own,
        // so a handler may start or stop sounds.
        voices.push_back(voice);
        if (voice.announced)
            soundPlayed(voice.sound->path());
    }

    void setPaused(const AudioSource& source, bool paused) {
        for (Voice& voice : voices)
            if (voice.source.get() == &source)
                voice.paused = paused;
    }

private:
    void tick() {
        std::erase_if(voices, std::mem_fn(&Voice::over));
        // Sent before the voices advance, so that a sound is heard from position 0 and not from
        // one tick in.
        if (AudioDevice* device = AudioDevice::current())
            device->play(audibleChannels());
        // Collected first and announced after the loop, because a handler that plays or stops a
        // sound changes `voices`.
        std::vector<SoundPtr> begun;
        for (Voice& voice : voices) {
            advance(voice);
            // The exchange runs only for a sounding voice, so a delayed one is marked when it
            // begins and is announced once.
            if (voice.sounding() && !std::exchange(voice.announced, true))
                begun.push_back(voice.sound);
        }
        for (const SoundPtr& sound : begun)
            soundPlayed(sound->path());
    }

    // A pause holds the delay as well as the position. A delay of two and a half ticks takes
    // three; what is left over is not added to the position.
    static void advance(Voice& voice) {
        if (voice.sounding())
            voice.position += tickSeconds * voice.pitch();
        else if (!voice.paused)
            voice.delay -= tickSeconds;
        if (voice.loops())
            voice.position = repeat(voice.position, voice.sound->seconds());
    }

    // The listener enabled last wins, then the main camera. With neither, a spatial sound plays as
    // if it were not spatial.
    const Object* ears() const {
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener)
            if (*listener && (*listener)->running())
                return &(*listener)->object();
        const Camera* camera = Camera::main();
        return camera ? &camera->object() : nullptr;
    }

    AudioDevice::Channel channelOf(const Voice& voice) const {
        const AudioSource& source = *voice.source;
        float gain = clamp01(source.volume * voice.volumeFactor) * listenerVolume * masterVolume;
        Vec3 direction = axis::forward;
        if (const Object* listener = source.spatialBlend > 0 ? ears() : nullptr) {
            // Turned into the listener's own frame, so the direction follows its head.
            const Vec3 offset = inverse(listener->rotation()) * (source.object().position() - listener->position());
            const float lost = inverseLerp(source.minDistance, source.maxDistance, length(offset));
            // With distances 2 to 10 and the source 6 away, half is lost: a blend of 1 gives 0.5
            // of the gain, a blend of 0.5 gives 0.75.
            gain *= lerp(1, 1 - lost, source.spatialBlend);
            direction = lerp(direction, normalized(offset), source.spatialBlend);
        }
        return {voice.id, voice.sound, voice.position, gain, voice.pitch(), voice.loops(), direction};
    }

    // Silent voices are left out but go on advancing, so they come back at the right place when
    // they can be heard again.
    std::vector<AudioDevice::Channel> audibleChannels() const {
        std::vector<AudioDevice::Channel> channels;
        for (const Voice& voice : voices)
            if (auto channel = channelOf(voice); voice.sounding() && channel.gain > 0)
                channels.push_back(std::move(channel));
        return channels;
    }

    std::uint64_t _lastId = 0;
};

Playback& playback() {
    return perLaunch<Playback>();
}

} // namespace

// The source's earlier voice ends even if the new one cannot begin, for want of a sound for
// instance. Those of `playOnce` play on.
void AudioSource::play(float delay) {
    std::erase_if(playback().voices, [this](const Voice& voice) { return voice.source.get() == this && !voice.extra; });
    playback().begin({.source = this, .sound = sound, .delay = delay});
}

void AudioSource::playOnce(SoundPtr extra, float volumeFactor) {
    playback().begin({.source = this, .sound = std::move(extra), .extra = true, .volumeFactor = volumeFactor});
}

// Holds the voices that exist now, extras included; one that is started later is not paused.
void AudioSource::pause() {
    playback().setPaused(*this, true);
}

void AudioSource::resume() {
    playback().setPaused(*this, false);
}

void AudioSource::stop() {
    std::erase_if(playback().voices, [this](const Voice& voice) { return voice.source.get() == this; });
}

// A voice still waiting for its delay counts; paused ones and extras do not. `over` is asked
// because a finished voice stays in the list until the next tick.
bool AudioSource::isPlaying() const {
    return std::ranges::any_of(playback().voices, [this](const Voice& voice) {
        return voice.source.get() == this && !voice.extra && !voice.paused && !voice.over();
    });
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}

void AudioListener::onEnable() {
    auto& listeners = playback().listeners;
    // Removed and added at the back, so the order stays that of enabling, which `ears` goes by.
    // Listeners that are gone are dropped too.
    std::erase_if(listeners, [this](const auto& listener) { return !listener || listener.get() == this; });
    listeners.emplace_back(this);
}

namespace audio {

float listenerVolume() {
    return playback().listenerVolume;
}

void setListenerVolume(float volume) {
    playback().listenerVolume = clamp01(volume);
}

float masterVolume() {
    return playback().masterVolume;
}

void setMasterVolume(float volume) {
    playback().masterVolume = clamp01(volume);
}

Event<const std::string&>& soundPlayed() {
    return playback().soundPlayed;
}

} // namespace audio
} // namespace dustmark
