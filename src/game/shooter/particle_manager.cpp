/*
 * Drops coins and later flies them to the hero for payment. Emit makes one particle system per
 * kind at its first use and tosses the coins from it. CollectAllParticlesOfType starts a routine
 * that moves that system's coins each physics step and pays the LevelManager for every arrival.
 */
#include "game/shooter/particle_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"

namespace dustmark {

void ParticleManager::Emit(int number, Vec3 position, ParticleTypes particleType, float randomness) {
    Ref<ParticleSystem>& system = particleSystems[particleType];
    if (!system)
        system = InstantiateParticleSystem(particleType);
    for (int coin = 0; coin < number; ++coin) {
        const Vec3 place = scatteredAround(position);
        // Randomness scales the whole toss: 0 gives the coin no velocity, 0.5 half of it, and 1.5
        // counts as 1.
        emitCoin(*system, place, randomToss() * clamp01(randomness));
    }
}

void ParticleManager::CollectAllParticlesOfType(ParticleTypes particleType) {
    if (const auto found = particleSystems.find(particleType); found != particleSystems.end())
        startRoutine(pull(found->second));
}

Routine ParticleManager::pull(Ref<ParticleSystem> system) {
    ++systemsCurrentlyCollecting;
    co_await endOfFrame();
    // The count is read anew each step, so coins emitted during the pull are collected too.
    while (system->particleCount() > 0) {
        const int arrived = flyCoins(*system, HeroControllerShooter::instance->object().position(), 1);
        for (int coin = 0; coin < arrived; ++coin) {
            LevelManager::Instance->AddMoney();
            AudioManager::play(SoundTypes::Get_coins);
        }
        co_await nextPhysicsStep();
    }
    --systemsCurrentlyCollecting;
}

int ParticleManager::CountAllEmmitedPrticles() const {
    int count = 0;
    for (const auto& [type, system] : particleSystems)
        count += system->particleCount();
    return count;
}

} // namespace dustmark
