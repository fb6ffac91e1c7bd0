/*
 * Plays the flight of one bullet at a pace that aims at `duration` real seconds. `PlayScene`
 * stores the callbacks and the target, brings the bandit into the sharp foreground and starts the
 * routine `play`, which moves the bullet with `advanceBullet`, sets clock and music from the
 * curves, and runs the cues as they fall due. On arrival it reports the collision, restores the
 * clock, and then reports the end.
 */
#include "game/combat/slowmo/slowmo_bullet_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/combat/human.h"
#include "game/combat/sound_controll.h"
#include "game/core/layers.h"

namespace dustmark {
namespace {

constexpr float arrivalDistance = 0.5f;
/// With a longer step the bullet could jump over its arrival.
constexpr float longestStep = 2 * arrivalDistance;

void playSound(std::string_view path, float volume, float pitch = 1) {
    SoundControll::sound->playSound(path, volume, 0, {}, pitch);
}

} // namespace

void SlowmoBulletController::CalculateCurveArea_Inspector() {
    constexpr int steps = 10000;
    float sum = 0;
    // The curve must stay above zero, since each sample is divided by. A steady 0.5 gives a
    // `curveArea` of 2.
    for (int step = 0; step <= steps; ++step)
        sum += 1 / timeScaleCurve.at(static_cast<float>(step) / steps);
    curveArea = sum / (steps + 1);
}

void SlowmoBulletController::onUpdate() {
    for (const Ref<Camera>& camera : {blurCamera, foregroundCamera})
        camera->object().setLocalPosition({0, 0, cameraZPos});
}

void SlowmoBulletController::PlayScene(Human& enemy, std::function<void()> onComplete,
                                       std::function<void()> onBulletCollision, const HeroController& hero,
                                       const RayHit& hit, Ref<AudioSource> music) {
    if (std::exchange(_isStart, true))
        return;
    object().setActive(true);
    _onComplete = std::move(onComplete);
    _onBulletCollision = std::move(onBulletCollision);
    _music = music;
    _struck = hit.object;
    _target = hit.point;
    // Along the world's axes: the point moves with the struck part but does not turn with it.
    collisionOffset = hit.point - hit.object->position();

    bringForward(enemy);
    blurLevel();
    bullet->setLocalPosition({});
    cameraMovingContainer->setPosition(bullet->position());
    flashMuzzle(bullet->position() - bullet->forward() * 0.05f, bullet->position() + bullet->forward() * 0.1f);
    startRoutine(play(copyRifle(hero)));
}

void SlowmoBulletController::bringForward(Human& enemy) {
    for (const MeshRenderer* renderer : enemy.object().allInChildren<MeshRenderer>()) {
        Object& part = renderer->object();
        _ownLayers.emplace_back(part, std::exchange(part.layer, layers::SlowmoBulletForeground));
    }
}

void SlowmoBulletController::endBlur() {
    // Taking the list leaves it empty for the next scene; a part destroyed since is passed over.
    for (const auto& [part, layer] : std::exchange(_ownLayers, {}))
        if (part)
            part->layer = layer;
    unblurLevel();
}

std::vector<SlowmoBulletController::Cue> SlowmoBulletController::cues() {
    // In order of progress, as `play` looks only at the first one that waits.
    return {
        {0.05f, [] { playSound("sound/other/slow-whoosh-lowpass", 0.4f); }},
        {0.6f, [] { playSound("sound/other/wide-forward-woosh1", 0.45f); }},
        {0.8f, [this] { endBlur(); }},
        {0.85f, [] { playSound("sound/Impact_hero/bullet_impact_body_flesh_1", 0.4f, 0.55f); }},
    };
}

Routine SlowmoBulletController::play(Ref<Object> gun) {
    const double began = time().realNow;
    const float whole = distance(bullet->position(), _target);
    const float gameSeconds = whole / bulletLinearSpeed;
    // 35 units at 70 a second are 0.5 game seconds; with a `curveArea` of 1 and a `duration` of 2
    // the scale is 0.25, which stretches them to 2 real seconds. `curveArea` makes up for the
    // stretches where the curve slows or speeds the clock.
    const float usualScale = curveArea * gameSeconds / duration;
    animator->speed = heldStill;
    slowTime(usualScale * timeScaleCurve.at(0));
    co_await endOfFrame();

    // The clip runs in game time too, so it is fitted to the flight: 1 second of clip over 0.5
    // gives a speed of 2.
    animator->speed = animator->stateClip()->length / gameSeconds;
    playShotSound();
    playSound("sound/other/wind-outside-lowpitch", 0.2f, 1.1f);
    std::vector<Cue> waiting = cues();
    for (float left = whole; left >= arrivalDistance;) {
        co_await endOfFrame();
        left = advanceBullet();
        const float progress = 1 - left / whole;
        slowTime(usualScale * timeScaleCurve.at(progress));
        if (_music)
            _music->pitch = musicPitchCurve.at(progress);
        // One long frame can make several cues due.
        for (; !waiting.empty() && waiting.front().progress <= progress; waiting.erase(waiting.begin()))
            waiting.front().action();
    }

    if (_music)
        _music->pitch = 1;
    destroy(gun);
    _onBulletCollision();
    restoreTime();
    log::info("Duration {}", toText(static_cast<float>(time().realNow - began)));
    _onComplete();
    // Cleared after the callbacks, so a `PlayScene` called from within them is refused.
    _isStart = false;
    object().setActive(false);
}

float SlowmoBulletController::advanceBullet() {
    // Without the struck part the bullet flies to its last known point.
    if (_struck)
        _target = _struck->position() + collisionOffset;
    object().lookAt(_target);
    bullet->translate(object().forward() * std::min(bulletLinearSpeed * time().delta, longestStep));
    cameraMovingContainer->setPosition(bullet->position());
    return distance(bullet->position(), _target);
}

} // namespace dustmark
