#pragma once

#include "engine/base/ref.h"

#include <string>

namespace dustmark {
class Object;
}

namespace dustmark::Deathmatch {

class EnemyBot;
class HeroController;

/// A fighter's entry in the roster. It lasts for the whole scene, so a bot's name and score survive its deaths.
struct EnemyData {
    int id = -1;
    std::string playerName;
    int coutnKills = 0;
    /// Empty before a bot's first spawn, and again once its corpse is gone.
    Ref<Object> trnsfrm;
    Ref<EnemyBot> botScript;
    Ref<HeroController> heroScript;
    bool isHero = false;
    /// There is no living bot for it.
    bool inReserve = true;

    /// As every panel and tag of the arena writes it: in capitals, as the kill feed does.
    std::string shownName() const;

    /// Scores the kill, announces it, and has the victim's coins fly to this fighter.
    void creditKill(const EnemyData& victim);
};

} // namespace dustmark::Deathmatch
