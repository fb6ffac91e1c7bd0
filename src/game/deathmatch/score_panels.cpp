/*
 * Fills the kill feed and the ranking of the arena. Feed rows are made per kill and destroy
 * themselves, while the ranking rewrites a fixed set of rows from the EnemyManager at each update.
 */
#include "game/deathmatch/score_panels.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/enemy_manager.h"

namespace dustmark {

void EnemyListUI::AddEnemyName(const std::string& enemyName, const std::string& killedEnemyName, float displayTime) {
    Object& row = instantiate(enemysNamesPrefab, object());
    row.child(0).get<ui::Text>().text = upperCase(enemyName);
    row.child(2).get<ui::Text>().text = upperCase(killedEnemyName);
    ui::rebuildLayout(object());
    // The row stays opaque for displayTime, fades for one second and is then destroyed: with 3 it
    // lives for 4 seconds.
    tween::fade(row.get<ui::Group>(), 0, 1).delay(displayTime).ease(Ease::Linear).onComplete([&row] { destroy(row); });
}

void LeadBoardUI::UpdateLeadersBoard() {
    const auto ranking = Deathmatch::EnemyManager::Instance->ranking();
    for (std::size_t place = 0; place < leadersPlaces.size(); ++place) {
        Object& row = *leadersPlaces[place];
        // Kills of 3, 1 and 0 on five rows show two rows; the others are switched off.
        row.setActive(place < ranking.size() && ranking[place].coutnKills > 0);
        if (!row.active())
            continue;
        auto& name = row.child(1).child(0).get<ui::Text>();
        auto& kills = row.child(2).get<ui::Text>();
        name.text = ranking[place].shownName();
        kills.text = toText(ranking[place].coutnKills);
        name.color = kills.color = ranking[place].isHero ? heroNameColor : colors::white;
    }
}

} // namespace dustmark
