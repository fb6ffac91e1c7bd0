/*
 * Gives a roster entry its name in capitals and its reward for a kill: a point, a line in the feed
 * and coins.
 */
#include "game/deathmatch/enemy_data.h"

#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "game/deathmatch/main_ui.h"
#include "game/deathmatch/particle_manager.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float feedSeconds = 2;
constexpr int coinsDropped = 3;
constexpr float coinScatter = 0.4f;
constexpr Vec3 pocket{0, 0.5f, 0};

} // namespace

std::string EnemyData::shownName() const {
    return upperCase(playerName);
}

void EnemyData::creditKill(const EnemyData& victim) {
    ++coutnKills;
    MainUI::Instance->AddEnemyName(playerName, victim.playerName, feedSeconds);
    // The coins start at the victim's object, so the kill must be credited before his corpse is
    // gone.
    ParticleManager::instance->Emit(coinsDropped, victim.trnsfrm->position() + pocket,
                                    ParticleManager::ParticleTypes::Money, trnsfrm, coinScatter);
}

} // namespace dustmark::Deathmatch
