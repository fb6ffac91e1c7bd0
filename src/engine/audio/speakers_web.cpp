#include "engine/audio/speakers.h"

#include "engine/base/log.h"

#include <emscripten.h>

#include <chrono>

// The browser's speakers are a Web Audio context behind the OpenAL of the compiler's own library.
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace dustmark::speakers {
namespace {

/// Of each tick's 16.7 ms. Nearly all sounds take less than this each to make.
constexpr auto preparingTime = std::chrono::milliseconds{2};
/// Music takes a few hundred milliseconds to make: a tick of the running game must not, so it is made when a scene
/// that plays it begins.
constexpr float longestPrepared = 10;
constexpr ALCint hrtf = 0x1992; // ALC_SOFT_HRTF's attribute

// A browser starts sound only within a gesture of the player's, and not every kind of event counts as one: a touch
// counts as it ends. Each of these may be the first, so all listen until the sound runs. (The preprocessor takes this
// text apart, so it holds no arrow functions and no strict comparisons.)
EM_JS(void, resumeAtGestures, (int context), {
    var names = [ 'touchend', 'pointerup', 'mouseup', 'keydown', 'click' ];
    function resume() {
        var audio = AL.contexts[context] && AL.contexts[context].audioCtx;
        if (!audio || audio.state == 'running') {
            names.forEach(function(name) { document.removeEventListener(name, resume, true); });
        } else if (!AL.paused) {
            audio.resume();
        }
    }
    names.forEach(function(name) { document.addEventListener(name, resume, true); });
});

} // namespace

struct Preparer::State {
    Work work;
    std::size_t done = 0;
};

Preparer::Preparer() = default;

Preparer::Preparer(Work work) : _state(new State{std::move(work)}) {
    std::erase_if(_state->work, [](const auto& item) { return item.first->seconds() > longestPrepared; });
}

Preparer::~Preparer() = default;
Preparer::Preparer(Preparer&&) noexcept = default;
Preparer& Preparer::operator=(Preparer&&) noexcept = default;

void Preparer::goOn() {
    if (!_state)
        return;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + preparingTime;
    for (auto& [sound, buffer] : std::span{_state->work}.subspan(_state->done)) {
        if (Clock::now() >= end)
            return;
        if (!buffer->filled)
            buffer->fill(*sound);
        ++_state->done;
    }
    _state.reset();
}

void Preparer::hurry(Buffer& buffer, const Sound& sound) {
    if (!buffer.filled)
        buffer.fill(sound);
}

Opening openSpeakers() {
    return {alcOpenDevice(nullptr), {hrtf, ALC_FALSE}};
}

Opening openLoopback() {
    return {nullptr, {}};
}

void render(ALCdevice*, std::span<Vec2>) {
    fail("a browser has no loopback audio device");
}

void opened(ALCcontext* context) {
    resumeAtGestures(static_cast<int>(reinterpret_cast<std::intptr_t>(context)));
}

void setPaused(ALCdevice* device, bool paused) {
    paused ? emscripten_alcDevicePauseSOFT(device) : emscripten_alcDeviceResumeSOFT(device);
}

} // namespace dustmark::speakers
