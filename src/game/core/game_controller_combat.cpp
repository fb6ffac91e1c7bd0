// What combat reports to the level controller.
#include "game/core/game_controller.h"

#include "engine/particles/particle_system.h"
#include "game/combat/human.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/combat/wave_manager.h"
#include "game/core/linking_prefab.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr float cachedEffectSeconds = 2;

// The old particles are cleared and the effect moved before it plays, so nothing from the previous
// place shows up at the new one.
void replayAt(ParticleSystem& effect, Vec3 position) {
    effect.clear();
    effect.object().setPosition(position);
    effect.play();
}

} // namespace

// The alarm is raised once per controller: _isAttempt turns later calls away, which also covers
// the developer key that can call this on every update.
void GameController::AttamptEnemy() {
    if (_isAttempt)
        return;
    for (Human* human : findAll<Human>())
        human->attemptStart();
    MainUI->hideSkipBtn();
    OnAttemptEvent();
    for (const Ref<WaveManager>& wave : EnemiesPacks)
        wave->FirstShoot();
    _isAttempt = true;
}

void GameController::enemyIsDead() {
    ++_countKillEnemy;
    MainUI->setEnemyTextUI(_countEnemy, _countKillEnemy);
}

void GameController::targetIsDead() {
    TargetDead = true;
    MainUI->setTargetDeadUI();
}

// While the slow-motion bullet is under way the position is queued, whatever `play` says, and
// HeadShotSlowCachePlay shows it later. The shot is counted even when no effect plays, because the
// win works out the head-shot money from _headShot.
void GameController::sheadShot(Vec3 pos, bool play) {
    const Ref<SlowmoBulletFlyController> bullet = SlowmoBulletFlyController::Instanse;
    if (bullet && bullet->IsStarted())
        _headShotSlowCache.push_back(pos);
    else if (play)
        replayAt(sheadShotEff->getInChildren<ParticleSystem>(), pos);
    ++_headShot;
}

// Each position gets its own clone, since one shared effect would be cleared and moved on by the
// next position. The clones go after two seconds, and the emptied queue keeps a second call from
// repeating them.
void GameController::HeadShotSlowCachePlay() {
    for (const Vec3& position : _headShotSlowCache) {
        Object& effect = clone(*sheadShotEff);
        replayAt(effect.getInChildren<ParticleSystem>(), position);
        destroy(effect, cachedEffectSeconds);
    }
    _headShotSlowCache.clear();
}

void GameController::CritEffectPlay(Vec3 pos) {
    replayAt(CritEffect->getInChildren<ParticleSystem>(), pos);
}

// The effect is created at the first kill that needs it and then reused, so a second kill soon
// after cuts the first burst short.
void GameController::MoneyEffectKill(Vec3 pos) {
    if (!_moneyEffectKill) {
        Object& effect = instantiate(EntitiesLocator::Instance().linkingPrefab->PrefabMoneyEffect);
        _moneyEffectKill = effect.getInChildren<ParticleSystem>();
    }
    replayAt(*_moneyEffectKill, pos);
}

void GameController::TryDeleteHelper() {
    if (Object* helper = findObject("Level_stuff/helper"))
        helper->setActive(false);
}

} // namespace dustmark
