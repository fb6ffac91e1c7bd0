/*
 * Shows the final ranking and the reward when the match ends, and supplies the steps that the
 * claim window's base class leaves to its mode: the coin flight, the wallet text, the saving and
 * the way back to the main game. Match data and events go through the LevelManager, and the
 * fighters come from the EnemyManager, so both must exist before onStart().
 */
#include "game/deathmatch/windows.h"

#include "engine/base/text.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/main_ui.h"
#include "game/deathmatch/score_panels.h"
#include "game/ui/currency_widgets.h"
#include "platform/device.h"
#include "platform/service_settings.h"
#include "platform/services.h"

namespace dustmark::Deathmatch {

namespace {

constexpr int mostRows = 8;
constexpr Vec2 firstRow{402, -37}, rowStep{0, -100};
constexpr Vec2 heroShadow{0, -6};

// The place counts from 0. Place 2 with 4 kills at 50 each gives the cells 3, name, 4 and 200, and
// the row sits at (402, -237).
void fillRow(Object& row, int place, const EnemyData& fighter) {
    const std::array cells{toText(place + 1), fighter.shownName(), toText(fighter.coutnKills),
                           toText(fighter.coutnKills * LevelManager::Instance->moneyPerKill())};
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        auto& text = row.child(cell).get<ui::Text>();
        text.text = cells[cell];
        text.shadowOffset = fighter.isHero ? heroShadow : Vec2{};
    }
    row.child(1).get<ui::Text>().color = fighter.isHero ? heroNameColor : colors::white;
    row.get<ui::Rect>().setAnchoredPosition(firstRow + rowStep * static_cast<float>(place));
}

} // namespace

void WinWindow::onStart() {
    levelReward = LevelManager::Instance->levelReward();
    showRewards(EnemyManager::Instance->MainPlayer().coutnKills * LevelManager::Instance->moneyPerKill());
    showRanking();
}

void WinWindow::showRanking() {
    const std::vector<EnemyData> ranking = EnemyManager::Instance->ranking();
    // Ranks past the eighth get no row, though the hero may be among them.
    for (int place = 0; place < std::min<int>(ranking.size(), mostRows); ++place)
        fillRow(playerListContainer->child(place), place, ranking[place]);
}

Routine WinWindow::sendCoins() {
    const std::vector<CoinUi*> coins = moneyCountContainer->allInChildren<CoinUi>();
    for (CoinUi* coin : coins) {
        // The first coin leaves at once and the rest follow evenly: ten coins in 2 seconds go 0.2
        // seconds apart. Without coins the loop, and so the division, is never reached.
        coin->setPoint(coinStartPoint);
        co_await seconds(countSeconds / coins.size());
    }
}

void WinWindow::showWallet(int money) {
    MainUI::Instance->UpdateMoneyTextValue(toText(money));
}

// The match counts as played from the moment that its reward is shown.
void WinWindow::keepWon() {
    LevelManager& manager = *LevelManager::Instance;
    // A repeated call saves again but moves the level data on only once.
    if (!std::exchange(_matchCounted, true))
        manager.UpdateNextLevelData();
    manager.SaveData();
}

void WinWindow::onPaid() {
    LevelManager::Instance->LoadMainGame(!x3_wached);
}

void WinWindow::reportAttempt(const char* event, const std::string& placement, const char* result) {
    LevelManager::Instance->SendEvent(
        event, {{"ad_type", "rewarded"}, {"placement", placement}, {"result", result}, {"connection", "1"}});
}

ModeManager::Standing WinWindow::standing() const {
    return LevelManager::Instance->standing();
}

void OptionsUI::goToGDPR() {
    services::device().openUrl(serviceSettings().privacyPolicyUrl);
}

void OptionsUI::goToGDPTerm() {
    services::device().openUrl(serviceSettings().termsUrl);
}

} // namespace dustmark::Deathmatch
