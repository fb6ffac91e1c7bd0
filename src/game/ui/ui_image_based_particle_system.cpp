/*
 * Spawns icons as children of the system, then moves and spins them each frame until their time
 * runs out or the owner destroys them. `Init` must come before `Emit`, as it gives the template,
 * the canvas size and the random ranges.
 */
#include "game/ui/ui_image_based_particle_system.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace dustmark {
namespace {

constexpr float iconLifetime = 5;

} // namespace

Vec2 UiImageBasedParticle::position() const {
    return object().localPosition();
}

void UiImageBasedParticle::setPosition(Vec2 position) {
    object().setLocalPosition({position, 0.f});
}

void UiImageBasedParticle::setAlpha(float alpha) {
    object().get<ui::Image>().color.a = alpha;
}

void UiImageBasedParticleSystem::Init(Template particlePrefab, std::function<void()> onParticleLifetimeEnd,
                                      Vec2 canvasPixelSize, Vec2 angularVelocityRandom, float velocityRandomMult) {
    // Drops the references without destroying the icons, so the system should be empty by now.
    _particles.clear();
    _prefab = std::move(particlePrefab);
    _onParticleLifetimeEnd = std::move(onParticleLifetimeEnd);
    _canvasPixelSize = canvasPixelSize;
    _angularVelocityRandom = angularVelocityRandom;
    _velocityRandomMult = velocityRandomMult;
}

void UiImageBasedParticleSystem::Emit(int count, std::optional<Vec2> velocity) {
    for (int emitted = 0; emitted < count; ++emitted) {
        auto& icon = instantiate(_prefab, object()).get<UiImageBasedParticle>();
        icon.setPosition({});
        // Canvas heights become units here: 0.5 on a canvas 1920 high is 960 units per second.
        icon.velocity = (velocity ? *velocity : rng().insideCircle() * _velocityRandomMult) * _canvasPixelSize.y;
        icon.remainingLifetime = iconLifetime;
        icon.angularVelocity = rng().range(_angularVelocityRandom.x, _angularVelocityRandom.y);
        _particles.push_back(icon);
    }
}

void UiImageBasedParticleSystem::DestroyParticle(UiImageBasedParticle& particle) {
    std::erase(_particles, Ref{particle});
    destroy(particle.object());
}

void UiImageBasedParticleSystem::onUpdate() {
    const float delta = time().delta;
    for (const Ref<UiImageBasedParticle>& icon : particles()) {
        icon->object().rotate({0.f, 0.f, icon->angularVelocity * delta});
        icon->setPosition(icon->position() + icon->velocity * delta);
        icon->remainingLifetime -= delta;
        if (icon->remainingLifetime <= 0) {
            // Expiry is reported, while `DestroyParticle` alone reports nothing, so an owner that
            // destroys an icon itself must count it itself.
            _onParticleLifetimeEnd();
            DestroyParticle(*icon);
        }
    }
}

} // namespace dustmark
