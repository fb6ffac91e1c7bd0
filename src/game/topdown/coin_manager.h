#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

namespace dustmark {

class ParticleSystem;

/// Coins as particles in world space, which land on the plane of this object and later fly to someone.
class CoinManager : public Component {
public:
    enum class ParticleTypes { Money, ChestMoney };

    struct Particles {
        Template particleSystemPrefab;
        ParticleTypes particleType = ParticleTypes::Money;
    };

    std::vector<Particles> particleSystemPrefabs;
    /// Of flying coins. It grows with every step of every flight, and never goes back.
    float moveSpeed = 10;

protected:
    /// A new system of that kind, as a child.
    ParticleSystem& InstantiateParticleSystem(ParticleTypes particleType);
    /// One physics step of every coin towards the chest of someone who stands at `feet`. Those nearer than `reach` are
    /// removed and counted.
    int flyCoins(ParticleSystem& system, Vec3 feet, float reach);
};

/// Up to half a unit beside `position`, along x and z.
Vec3 scatteredAround(Vec3 position);
/// The velocity of a coin that is tossed up at full strength, in any direction.
Vec3 randomToss();
/// One coin that lies until it is collected.
void emitCoin(ParticleSystem& system, Vec3 position, Vec3 velocity);

} // namespace dustmark
