#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace dustmark {

/// The scene's puffs of dust, from the particle system on its object.
class DustParticle : public Component {
public:
    static inline Ref<DustParticle> Instance;

    void Emmit(Vec3 position);

private:
    void onCreate() override;
};

/// Lets an animation drop coins, from the particle system on its object. They are for show and pay nothing.
class EmitParticleSystem : public Component {
public:
    enum class EmitTypes { Money, MoneyChest };

    EmitTypes EmitType = EmitTypes::Money;
    float moveSpeed = 5;

    /// Those that have started since one was last destroyed.
    static Refs<EmitParticleSystem>& emitParticleSystems();

    /// One or two coins.
    void Emit(Vec3 position);
    /// Pulls the coins to the town's hero, who takes one in a frame.
    Routine CollectAll();

private:
    void onStart() override { emitParticleSystems().push_back(*this); }
    void onDestroy() override { emitParticleSystems().clear(); }
};

} // namespace dustmark
