/*
 * Throws a burst of coins, lets them lie for a second and then draws them to the destination. Emit
 * fills the burst and hands it to fly, which counts the arrivals on each physics step and removes
 * the burst at the end.
 */
#include "game/deathmatch/particle_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/deathmatch/audio_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/main_ui.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float restSeconds = 1;
constexpr float reach = 2;

} // namespace

void ParticleManager::Emit(int number, Vec3 position, ParticleTypes particleType, Ref<Object> destination,
                           float randomness) {
    ParticleSystem& burst = InstantiateParticleSystem(particleType);
    const Vec3 place = scatteredAround(position);
    Vec3 velocity;
    for (int coin = 0; coin < number; ++coin) {
        // A randomness of 1 gives each coin a toss of its own, 0.5 keeps half of the velocity
        // before it, and 0 leaves them all with the starting one.
        velocity = lerp(velocity, randomToss(), randomness);
        emitCoin(burst, place, velocity);
    }
    startRoutine(fly(burst, destination));
}

Routine ParticleManager::fly(Ref<ParticleSystem> burst, Ref<Object> destination) {
    co_await seconds(restSeconds);
    // Should the destination go, the loop ends and the coins still in the air go with the burst.
    while (destination && burst->particleCount() > 0) {
        for (int arrived = flyCoins(*burst, destination->position(), reach); arrived > 0; --arrived)
            ReactionToParticleCollection(*destination);
        co_await nextPhysicsStep();
    }
    destroy(burst->object());
}

void ParticleManager::ReactionToParticleCollection(Object& parent) {
    auto* hero = parent.find<HeroController>();
    if (!hero)
        return;
    ++hero->moneyCollect;
    MainUI::Instance->UpdateMoneyText();
    AudioManager::play(SoundTypesDeathmatch::Get_coins, parent);
}

} // namespace dustmark::Deathmatch
