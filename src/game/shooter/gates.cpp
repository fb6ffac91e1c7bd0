/*
 * Ends a level: once no enemies are left each chest opens, pays when the hero is near and
 * vanishes, and the gates wait for all chests and then for the last coins. Chests announce
 * themselves in LevelManager's list, which the gates poll.
 */
#include "game/shooter/gates.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/particle_manager.h"
#include "game/shooter/target_controller.h"

namespace dustmark {

void Chest::onStart() {
    LevelManager::Instance->Chests.push_back(*this);
    startRoutine(live());
}

Routine Chest::live() {
    constexpr auto coins = ParticleManager::ParticleTypes::ChestMoney;

    const Ref<Object> chestTop = object().child(1), effect = object().child(2);
    co_await seconds(1); // the enemies are listed by then
    // An empty list counts as victory, which is why the wait above must outlast the listing of the
    // enemies.
    while (!TargetController::Instance->EnemyList().empty())
        co_await seconds(0.5f);
    tween::localRotate(*chestTop, {}, 0.5f);
    effect->setActive(true);
    // Lets the lid finish turning before the chest can pay.
    co_await seconds(0.5f);

    while (distance(HeroControllerShooter::instance->object().position(), object().position()) > sensRadius)
        co_await seconds(0.1f);
    ParticleManager::instance->Emit(reward, object().position() + axis::up, coins, 1);
    for (Object* coin : moneyContainer->children())
        coin->setActive(false);
    // The coins are already out, so gates that now stop waiting for chests still find particles to
    // wait for.
    isClosed = false;
    co_await seconds(1.5f);

    ParticleManager::instance->CollectAllParticlesOfType(coins);
    co_await seconds(1.5f);

    // Stops blocking the way before it shrinks to nothing.
    object().child(0).get<Collider>().setEnabled(false);
    tween::scale(object(), Vec3{0}, 0.25f);
}

void Gates::onCreate() {
    Instance = *this;
    if (arrowHint)
        arrowHint->setActive(false);
}

Routine Gates::OpenGatesCor() {
    const auto isClosed = [](const Ref<Chest>& chest) { return chest->IsClosed(); };
    do
        co_await seconds(0.1f);
    while (std::ranges::any_of(LevelManager::Instance->Chests, isClosed));
    do
        co_await seconds(0.1f);
    while (ParticleManager::instance->CountAllEmmitedPrticles() > 0);

    // The leaves turn by opposite angles, so they swing apart.
    tween::localRotate(*fence1, leafRotation(openAngle), 1);
    tween::localRotate(*fence2, leafRotation(-openAngle), 1);
    if (arrowHint)
        arrowHint->setActive(true);
}

} // namespace dustmark
