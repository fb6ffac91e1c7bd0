#pragma once

#include "game/topdown/mode_manager.h"

namespace dustmark {

namespace ui {
class Button;
class Text;
} // namespace ui

/// A window of the top-down modes that offers something for a rewarded advertisement.
class RewardedWindow : public Component {
protected:
    /// Keeps the button usable exactly while an advertisement is ready, as long as `checkAdsState` holds.
    Routine CheckAdsState(Ref<ui::Button> button);
    /// Ends with `onRewarded`, or with `onRefused` when none is ready, it fails, or it is closed early.
    void showRewarded(const std::string& placement);

    /// Comes before the advertisement is reported as watched.
    virtual void countReward() {}
    virtual void onRewarded() = 0;
    virtual void onRefused() = 0;
    /// Sends "video_ads_available" and "video_ads_started".
    virtual void reportAttempt(const char* event, const std::string& placement, const char* result);
    virtual ModeManager::Standing standing() const = 0;

    bool checkAdsState = true;

private:
    void end(const std::string& placement, bool rewarded);
    void refuse();
};

/// The window at the end of a contract or a match, which pays a level reward and loot, tripled for an advertisement.
class ClaimWindow : public RewardedWindow {
public:
    Ref<ui::Text> levelRewardText, lootRewardText;
    Ref<ui::Button> claimButton, claimAdsButton;
    int levelReward = 100;

    void Claim();
    /// The number only names the placement: the reward is always tripled.
    void ShowAds(int x3_or_x5);

protected:
    static constexpr float countSeconds = 2;

    /// Sets the loot, shows both rewards and the wallet, and keeps them in the save.
    void showRewards(int loot);
    /// Writes the manager's save, which holds what the window has shown as won.
    virtual void keepWon();

    virtual void showWallet(int money) = 0;
    /// The claim begins.
    virtual void flyCoins() = 0;
    /// The count is over; the money has been in the save since it was won.
    virtual void onPaid() = 0;

    int lootReward = 0;
    bool x3_wached = false;
    /// The wallet before this window's rewards.
    int _walletBefore = 0;

private:
    void onRewarded() override;
    void onRefused() override;
    void setChoosing(bool choosing);
};

} // namespace dustmark
