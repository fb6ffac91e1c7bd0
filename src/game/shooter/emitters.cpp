/*
 * Emits dust and coins for show from the particle system on the object. `CollectAll` runs as a
 * routine over many frames, drawing the coins to the hero until none is left.
 */
#include "game/shooter/emitters.h"

#include "engine/base/launch.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/shooter/audio_manager.h"
#include "game/topdown/coin_manager.h"

namespace dustmark {

void DustParticle::onCreate() {
    if (!Instance)
        Instance = *this;
}

void DustParticle::Emmit(Vec3 position) {
    object().get<ParticleSystem>().emitAt(position, 2);
}

Refs<EmitParticleSystem>& EmitParticleSystem::emitParticleSystems() {
    return perLaunch<Refs<EmitParticleSystem>>();
}

void EmitParticleSystem::Emit(Vec3 position) {
    // The upper bound 3 is not drawn, so the count is 1 or 2.
    for (int count = rng().range(1, 3); count > 0; --count)
        emitCoin(object().get<ParticleSystem>(), scatteredAround(position), {});
}

Routine EmitParticleSystem::CollectAll() {
    auto& system = object().get<ParticleSystem>();
    co_await endOfFrame();
    // Without a floor or gravity, nothing but the pull below moves the coins.
    system.collisionPlane = {};
    system.gravity = 0;
    while (system.particleCount() > 0) {
        const Vec3 goal = HeroControllerArcade::instance->object().position() + axis::up;
        // This is a copy; the changes take effect only through `setParticles`.
        std::vector<Particle> coins = system.particles();
        for (Particle& coin : coins) {
            coin.position = moveTowards(coin.position, goal, moveSpeed * time().delta);
            if (distance(coin.position, goal) < 1) {
                // Ending its life removes the coin from the system, which lets the outer loop
                // finish. The break leaves the coins after it unmoved for this frame.
                coin.remainingLifetime = 0;
                AudioManager::play(SoundTypes::Get_coins);
                break;
            }
        }
        system.setParticles(std::move(coins));
        co_await endOfFrame();
        // The pull gains 5 per second, from 5 to 15 after two seconds, and keeps that speed for a
        // later call.
        moveSpeed += 5 * time().delta;
    }
}

} // namespace dustmark
