#pragma once

#include "game/topdown/coin_manager.h"

#include <map>

namespace dustmark {

/// The coins of a shooter scene. They lie where they fall until they are pulled to the hero, and each pays then.
class ParticleManager : public CoinManager {
public:
    static inline Ref<ParticleManager> instance;

    /// `randomness`, from 0 to 1, is how hard they are tossed.
    void Emit(int number, Vec3 position, ParticleTypes particleType, float randomness);
    void CollectAllParticlesOfType(ParticleTypes particleType);

    int CountAllEmmitedPrticles() const;
    int SystemsCurrentlyCollecting() const { return systemsCurrentlyCollecting; }

private:
    void onCreate() override { instance = *this; }
    Routine pull(Ref<ParticleSystem> system);

    std::map<ParticleTypes, Ref<ParticleSystem>> particleSystems;
    int systemsCurrentlyCollecting = 0;
};

} // namespace dustmark
