/*
 * Creates coin particle systems, tosses coins from them and flies them to a point. Particles are
 * edited as a copy, so changes count only once setParticles hands them back.
 */
#include "game/topdown/coin_manager.h"

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace dustmark {

namespace {

constexpr float coinLifetime = 10000;
constexpr float flightAcceleration = 5;

} // namespace

ParticleSystem& CoinManager::InstantiateParticleSystem(ParticleTypes particleType) {
    const auto entry = std::ranges::find(particleSystemPrefabs, particleType, &Particles::particleType);
    if (entry == particleSystemPrefabs.end())
        fail("there is no template for coins of kind {}", static_cast<int>(particleType));
    auto& system = instantiate(entry->particleSystemPrefab, object()).get<ParticleSystem>();
    system.collisionPlane = object();
    return system;
}

// Aims 1 unit above the feet. Arrival is judged by the distance before this step's move, and a
// coin that arrives ends by having its lifetime set to 0.
int CoinManager::flyCoins(ParticleSystem& system, Vec3 feet, float reach) {
    std::vector<Particle> coins = system.particles();
    int arrived = 0;
    for (Particle& coin : coins) {
        const Vec3 way = feet + axis::up - coin.position;
        coin.velocity = {};
        coin.position += normalized(way) * moveSpeed * time().physicsStep;
        if (length(way) < reach) {
            coin.remainingLifetime = 0;
            ++arrived;
        }
    }
    system.setParticles(std::move(coins));
    // The speed is shared by all coins of the manager; 2 seconds of steps for one system add 10.
    moveSpeed += flightAcceleration * time().physicsStep;
    return arrived;
}

Vec3 scatteredAround(Vec3 position) {
    return position + Vec3{rng().range(-0.5f, 0.5f), 0, rng().range(-0.5f, 0.5f)};
}

Vec3 randomToss() {
    const Vec3 direction = normalized(rng().onSphere() * Vec3{1, 0.33f, 1}) * 6.f;
    // The upward speed always ends between 5 and 11, so no coin is tossed downwards.
    return withY(direction, std::abs(direction.y) + 5);
}

void emitCoin(ParticleSystem& system, Vec3 position, Vec3 velocity) {
    const int before = system.particleCount();
    system.emitAt(position, 1);
    // If the system emitted nothing, the last particle is an older coin, which must not be tossed
    // again.
    if (system.particleCount() == before)
        return;
    std::vector<Particle> coins = system.particles();
    coins.back().velocity = velocity;
    coins.back().startLifetime = coins.back().remainingLifetime = coinLifetime;
    system.setParticles(std::move(coins));
}

} // namespace dustmark
