#pragma once

#include "game/topdown/mode_hud.h"
#include "game/topdown/rewarded_windows.h"

namespace dustmark::Deathmatch {

/// Ranks the fighters at the end of the match, and pays for the match and for the hero's kills.
class WinWindow : public ClaimWindow {
public:
    /// A child for each fighter, whose first four children are the texts of the place, name, kills and money.
    Ref<Object> playerListContainer;
    /// Holds the `CoinUi`s that the claim sends off from `coinStartPoint`.
    Ref<Object> moneyCountContainer, coinStartPoint;

private:
    void onStart() override;
    void showRanking();
    Routine sendCoins();

    void showWallet(int money) override;
    void flyCoins() override { startRoutine(sendCoins()); }
    void keepWon() override;
    void onPaid() override;
    void reportAttempt(const char* event, const std::string& placement, const char* result) override;
    ModeManager::Standing standing() const override;

    bool _matchCounted = false;
};

/// The options of both top-down modes, and the ways to the maker's legal pages.
class OptionsUI : public dustmark::OptionsUI {
public:
    void goToGDPR();
    void goToGDPTerm();
};

} // namespace dustmark::Deathmatch
