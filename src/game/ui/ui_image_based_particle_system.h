#pragma once

#include "engine/scene/template.h"

#include <optional>

namespace dustmark {

/// One flying icon.
class UiImageBasedParticle : public Component {
public:
    float remainingLifetime = 0;
    /// Canvas units per second.
    Vec2 velocity;
    /// Degrees per second.
    float angularVelocity = 0;

    /// In its system's space.
    Vec2 position() const;
    void setPosition(Vec2 position);
    void setAlpha(float alpha);
};

/// Moves the icons of one flight, which are its children.
class UiImageBasedParticleSystem : public Component {
public:
    /// `angularVelocityRandom` is the range of the spin.
    void Init(Template particlePrefab, std::function<void()> onParticleLifetimeEnd, Vec2 canvasPixelSize,
              Vec2 angularVelocityRandom, float velocityRandomMult);
    /// `velocity` is in canvas heights per second; without one, each icon draws its own.
    void Emit(int count, std::optional<Vec2> velocity = {});
    void DestroyParticle(UiImageBasedParticle& particle);
    /// A copy, so that the loop over it may destroy.
    Refs<UiImageBasedParticle> particles() const { return _particles; }

private:
    void onUpdate() override;

    Refs<UiImageBasedParticle> _particles;
    Template _prefab;
    std::function<void()> _onParticleLifetimeEnd;
    Vec2 _canvasPixelSize;
    Vec2 _angularVelocityRandom;
    float _velocityRandomMult = 0;
};

} // namespace dustmark
