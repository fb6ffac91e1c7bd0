#include "engine/audio/audio_device.h"

#include "engine/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <map>
#include <thread>

namespace dustmark {
namespace {

AudioDevice* currentDevice = nullptr;

constexpr std::size_t mostSources = 96;
/// A sound that begins to be heard within this many seconds of its start is played whole, for the sake of its attack.
constexpr float lateStart = 0.05f;

struct Buffer {
    ALuint name = 0;
    /// Set by whichever thread fills it.
    std::atomic<bool> filled = false;

    void fill(const Sound& sound) {
        const std::vector<float> samples = sound.samples();
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                     Sound::sampleRate);
        filled = true;
    }
};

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
    std::map<SoundPtr, Buffer> buffers;
    std::map<std::uint64_t, ALuint> sources;
    std::vector<ALuint> idleSources;
    std::jthread preparer;

    /// Null when the device is missing or unusable.
    static std::unique_ptr<Backend> create(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device)
            return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        std::unique_ptr<Backend> backend{new Backend{device, alcCreateContext(device, attributes.data())}};
        if (!backend->context || !alcMakeContextCurrent(backend->context))
            return nullptr;
        alDistanceModel(AL_NONE);
        backend->idleSources.resize(mostSources);
        alGenSources(mostSources, backend->idleSources.data());
        return backend;
    }

    ~Backend() {
        preparer = {}; // stops it and waits
        if (context) {
            while (!sources.empty())
                release(sources.begin());
            alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
            for (const auto& [sound, buffer] : buffers)
                alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    void prepareInBackground(std::vector<SoundPtr> sounds) {
        std::ranges::sort(sounds, {}, &Sound::seconds);
        std::vector<std::pair<SoundPtr, Buffer*>> work;
        work.reserve(sounds.size());
        for (const SoundPtr& sound : sounds)
            work.emplace_back(sound, &buffers[sound]);
        preparer = std::jthread{[work](const std::stop_token& stop) {
            for (const auto& [sound, buffer] : work)
                if (!stop.stop_requested())
                    buffer->fill(*sound);
        }};
    }

    void begin(const Channel& channel) {
        if (!buffers.contains(channel.sound))
            buffers[channel.sound].fill(*channel.sound);
        // A sound that is still being prepared joins in late, so that no tick has to wait for it.
        const Buffer& buffer = buffers.at(channel.sound);
        if (idleSources.empty() || !buffer.filled)
            return;
        const ALuint source = sources[channel.id] = idleSources.back();
        idleSources.pop_back();
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name));
        alSourcef(source, AL_SEC_OFFSET, channel.position > lateStart ? channel.position : 0);
        steer(source, channel);
        alSourcePlay(source);
    }

    void release(decltype(sources)::iterator playing) {
        alSourceRewind(playing->second);
        idleSources.push_back(playing->second);
        sources.erase(playing);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::open() {
    auto backend = Backend::create(alcOpenDevice(nullptr), {});
    if (!backend) {
        log::info("There is no audio device; the game runs silent.");
        return nullptr;
    }
    backend->prepareInBackground(registeredSounds());
    return std::unique_ptr<AudioDevice>{new AudioDevice{std::move(backend)}};
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    auto backend =
        Backend::create(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, Sound::sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!backend)
        fail("cannot open a loopback audio device");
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
    auto& sources = _backend->sources;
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
    paused ? alcDevicePauseSOFT(_backend->device) : alcDeviceResumeSOFT(_backend->device);
}

std::vector<Vec2> AudioDevice::listen(float seconds) {
    std::vector<Vec2> frames(roundToInt(seconds * Sound::sampleRate));
    alcRenderSamplesSOFT(_backend->device, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace dustmark
