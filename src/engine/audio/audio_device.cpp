/*
 * Turns each tick's list of channels into OpenAL sources. `play` compares the list with the
 * sources in use by channel id: it releases those no longer listed, steers those that go on and
 * begins the new ones. `Backend` owns the device, the context, a fixed pool of sources and one
 * buffer per sound, which a preparer may be filling meanwhile. Both ways of opening go through
 * `Backend::create`, which must make the context current before sources or buffers can exist.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/speakers.h"
#include "engine/base/log.h"

#include <map>

namespace dustmark {
namespace {

using speakers::Buffer;

AudioDevice* currentDevice = nullptr;

constexpr std::size_t mostSources = 96;
/// A sound that begins to be heard within this many seconds of its start is played whole, for the sake of its attack.
constexpr float lateStart = 0.05f;

void steer(ALuint source, const AudioDevice::Channel& channel) {
    alSourcef(source, AL_GAIN, channel.gain);
    alSourcef(source, AL_PITCH, channel.pitch);
    alSourcei(source, AL_LOOPING, channel.loop);
    // The library's space is right-handed.
    alSource3f(source, AL_POSITION, channel.direction.x, channel.direction.y, -channel.direction.z);
}

} // namespace

struct AudioDevice::Backend {
    ALCdevice* device;
    ALCcontext* context;
    // The preparer keeps pointers to these buffers. A map's nodes stay where they are, so adding a
    // sound later does not move them.
    std::map<SoundPtr, Buffer> buffers;
    std::map<std::uint64_t, ALuint> sources;
    std::vector<ALuint> idleSources;
    speakers::Preparer preparer;

    /// Null when the device is missing or unusable.
    static std::unique_ptr<Backend> create(speakers::Opening opening) {
        if (!opening.device)
            return nullptr;
        // OpenAL reads the attributes as pairs up to a closing zero.
        opening.attributes.push_back(0);
        // Owned before the context is checked, so that on failure the destructor still closes the
        // device.
        std::unique_ptr<Backend> backend{
            new Backend{opening.device, alcCreateContext(opening.device, opening.attributes.data())}};
        if (!backend->context || !alcMakeContextCurrent(backend->context))
            return nullptr;
        // Distance must not weaken a sound here: its gain is the channel's alone, and its position
        // gives only the direction.
        alDistanceModel(AL_NONE);
        backend->idleSources.resize(mostSources);
        alGenSources(mostSources, backend->idleSources.data());
        return backend;
    }

    ~Backend() {
        // The preparer writes into the buffers and needs the context, so it must end before either
        // goes.
        preparer = {}; // stops it and waits
        if (context) {
            // Once all sources are back in the idle list, one call deletes them. They go before
            // the buffers, because a buffer still attached to a source cannot be deleted.
            while (!sources.empty())
                release(sources.begin());
            alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
            for (const auto& [sound, buffer] : buffers)
                alDeleteBuffers(1, &buffer.name);
            // A context must not be current when it is destroyed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    // Makes every map entry before the preparer starts, so that its thread never touches the map
    // itself, only the buffers.
    void prepareInBackground(std::vector<SoundPtr> sounds) {
        std::ranges::sort(sounds, {}, &Sound::seconds);
        std::vector<std::pair<SoundPtr, Buffer*>> work;
        work.reserve(sounds.size());
        for (const SoundPtr& sound : sounds)
            work.emplace_back(sound, &buffers[sound]);
        preparer = speakers::Preparer{std::move(work)};
    }

    // Without a filled buffer or an idle source it returns with no entry in `sources`, so `play`
    // tries again at the next tick, with the position the channel has by then.
    void begin(const Channel& channel) {
        if (!buffers.contains(channel.sound))
            buffers[channel.sound].fill(*channel.sound);
        Buffer& buffer = buffers.at(channel.sound);
        preparer.hurry(buffer, *channel.sound);
        if (idleSources.empty() || !buffer.filled)
            return;
        const ALuint source = sources[channel.id] = idleSources.back();
        idleSources.pop_back();
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name));
        // A sound first heard at 0.03 s still starts at 0; one that had to wait until 0.2 s joins
        // in at 0.2.
        alSourcef(source, AL_SEC_OFFSET, channel.position > lateStart ? channel.position : 0);
        steer(source, channel);
        alSourcePlay(source);
    }

    void release(decltype(sources)::iterator playing) {
        // Rewinding stops the source, which OpenAL requires before `begin` can give it another
        // buffer.
        alSourceRewind(playing->second);
        idleSources.push_back(playing->second);
        sources.erase(playing);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::open() {
    auto backend = Backend::create(speakers::openSpeakers());
    if (!backend) {
        log::info("There is no audio device; the game runs silent.");
        return nullptr;
    }
    speakers::opened(backend->context);
    backend->prepareInBackground(registeredSounds());
    return std::unique_ptr<AudioDevice>{new AudioDevice{std::move(backend)}};
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    auto backend = Backend::create(speakers::openLoopback());
    if (!backend)
        fail("cannot open a loopback audio device");
    // Nothing is prepared ahead here, so `begin` fills each sound at its first use and what is
    // heard does not hang on a thread's timing.
    return std::unique_ptr<AudioDevice>{new AudioDevice{std::move(backend)}};
}

AudioDevice* AudioDevice::current() {
    return currentDevice;
}

AudioDevice::AudioDevice(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {
    currentDevice = this;
}

AudioDevice::~AudioDevice() {
    currentDevice = nullptr;
}

void AudioDevice::play(std::span<const Channel> channels) {
    _backend->preparer.goOn();
    auto& sources = _backend->sources;
    // `next` moves on before the release, which erases the entry that `playing` points to.
    for (auto next = sources.begin(); next != sources.end();)
        if (const auto playing = next++; std::ranges::count(channels, playing->first, &Channel::id) == 0)
            _backend->release(playing);
    for (const Channel& channel : channels)
        if (const auto playing = sources.find(channel.id); playing != sources.end())
            steer(playing->second, channel);
        else
            _backend->begin(channel);
}

void AudioDevice::setPaused(bool paused) {
    speakers::setPaused(_backend->device, paused);
}

std::vector<Vec2> AudioDevice::listen(float seconds) {
    std::vector<Vec2> frames(roundToInt(seconds * Sound::sampleRate));
    speakers::render(_backend->device, frames);
    return frames;
}

} // namespace dustmark
