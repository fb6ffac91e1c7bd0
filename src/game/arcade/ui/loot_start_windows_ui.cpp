/*
 * Shows the wins banked since the last visit and pays them out, either as they stand or tripled
 * through an advertisement. Both ways end in FreeClime, which takes the bank, saves, refreshes the
 * counters, tells the quests and hides the window.
 */
#include "game/arcade/ui/loot_start_windows_ui.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"
#include "game/ui/localisation/localisation_no_ads.h"

#include <fmt/core.h>

namespace dustmark {

void LootStartWindowsUi::onCreate() {
    Instance = *this;
    _freeBtn->pressed.replace(*this, &LootStartWindowsUi::FreeClime);
    _adsBtn->pressed.replace(*this, &LootStartWindowsUi::AdsClime);
    const SaveArcade& save = town().SaveData;
    _win_text->text = fmt::format("{} {} {}", LocalisationNoAds::translate("REWARD FOR"), save.CountWinLevelmain,
                                  LocalisationNoAds::translate(save.CountWinLevelmain == 1 ? "LEVEL" : "LEVELS"));
    const std::array amounts{_reward_1_text, _reward_2_text, _reward_3_text};
    // The bank may hold fewer than three entries; with two, the third label shows a gain of 0.
    for (std::size_t at = 0; at < amounts.size(); ++at)
        amounts[at]->text = gain(at < save.SaveResursToWin.size() ? save.SaveResursToWin[at].Val : 0);
}

void LootStartWindowsUi::FreeClime() {
    // A free claim during the advertisement would empty the bank before its reward could be
    // tripled.
    if (_advertisement.running())
        return;
    // The listeners go before the payout, so a second press cannot claim again.
    _freeBtn->pressed.clear();
    _adsBtn->pressed.clear();
    town().takeBankedWins();
    town().Save();
    town().SaveMain();
    ArcadeMainUi::Instanse->SetResursCountUi(true);
    QuestController::Instance->RewardLevlWinWindowsClose();
    object().setActive(false);
}

void LootStartWindowsUi::AdsClime() {
    _advertisement.start(*this, "arcade_extra_reward", [this] {
        // The bank itself is raised, so FreeClime pays the larger amounts in the usual way: a
        // banked 5 becomes 15.
        for (ResursDataSave& banked : town().SaveData.SaveResursToWin)
            banked.Val *= 3;
        FreeClime();
    });
}

} // namespace dustmark
