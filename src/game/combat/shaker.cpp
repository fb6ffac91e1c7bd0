/*
 * `TestShake` gives each wave that is switched on a random phase and starts a tween that lowers
 * its frequency to zero; `onUpdate` then turns the waves into a local position and local angles in
 * each frame.
 */
#include "game/combat/shaker.h"

#include "engine/base/random.h"

namespace dustmark {
namespace {

Vec3 advance(Shaker::Waves& waves) {
    const auto now = static_cast<float>(time().now);
    // The phase takes up each change of frequency, so that the wave has no jump.
    for (int at = 0; at < 3; ++at)
        if (waves.currentFreq[at] != waves.oldFreq[at])
            waves.phase[at] = std::fmod(now * waves.oldFreq[at] + waves.phase[at], 2 * pi) -
                              std::fmod(now * waves.currentFreq[at], 2 * pi);
    waves.oldFreq = waves.currentFreq;
    return waves.power * glm::sin(waves.currentFreq * now + waves.phase);
}

} // namespace

void Shaker::TestShake() {
    // The old sequence would go on writing the same frequencies as the new one.
    shakeSequence->kill();
    *shakeSequence = tween::sequence(*this);
    if (moveShakeIsOn)
        start(move);
    if (rotateShakeIsOn)
        start(rotation);
}

void Shaker::start(Waves& waves) {
    waves.oldFreq = waves.currentFreq;
    for (int at = 0; at < 3; ++at)
        waves.phase[at] = rng().range(-startRandom, startRandom);
    const auto setFrequency = [&waves](Vec3 frequency) { waves.currentFreq = frequency; };
    shakeSequence->join(tween::value(*this, waves.freq, Vec3{}, time, setFrequency).ease(Ease::OutSine));
}

void Shaker::onUpdate() {
    if (moveShakeIsOn)
        object().setLocalPosition(advance(move));
    if (rotateShakeIsOn)
        object().setLocalAngles(advance(rotation));
}

} // namespace dustmark
