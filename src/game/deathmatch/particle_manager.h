#pragma once

#include "game/topdown/coin_manager.h"

namespace dustmark::Deathmatch {

/// The coins that burst from the fallen and fly to the killer. They pay nothing: the money follows the kills.
class ParticleManager : public CoinManager {
public:
    static inline Ref<ParticleManager> instance;

    /// The burst vanishes when `destination` does.
    void Emit(int number, Vec3 position, ParticleTypes particleType, Ref<Object> destination, float randomness);

private:
    void onCreate() override { instance = *this; }
    Routine fly(Ref<ParticleSystem> burst, Ref<Object> destination);
    void ReactionToParticleCollection(Object& parent);
};

} // namespace dustmark::Deathmatch
