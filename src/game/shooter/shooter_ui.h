#pragma once

#include "engine/render/texture.h"
#include "game/topdown/mode_hud.h"
#include "game/topdown/rewarded_windows.h"

namespace dustmark {

class UIResourceParticlesFx;

namespace ui {
class Image;
} // namespace ui

/// The heads-up layer of a shooter scene.
class ShooterUI : public ModeHud {
public:
    static inline Ref<ShooterUI> Instance;

    /// Its child 1 is the row of level marks, with a passed and an unpassed one ready in it.
    Ref<Object> headerLayer;
    Ref<ui::Text> moneyCount, missionText;

    void UpdateMoneyText();
    void UpdateMissionsStates(int currentLevel);
    void WinGame();

    // Buttons.
    void ShowSettingUI();
    void LoadMainGame();
    void DefeatQuit();
    void Restart();

private:
    void onCreate() override;
    void onStart() override { InitHeader(); }
    void InitHeader();

    TexturePtr missionPassed, missionNotPassed;
    Refs<ui::Image> missionImages;
};

/// Offers the dead hero a revival for an advertisement, or the contract from its beginning.
class LoseUI : public RewardedWindow {
public:
    Ref<ui::Button> restartButton, restart2Button, adsButton;

    void DefeatTryAgain();
    void DefeatRevive() { ReviveAds(); }

private:
    void onEnable() override;
    void countReward() override;
    void onRewarded() override;
    void onRefused() override { allowLeaving(true); }
    ModeManager::Standing standing() const override;
    void ReviveAds();
    void allowLeaving(bool allowed);
};

/// Pays a finished contract out.
class WinUI : public ClaimWindow {
public:
    Ref<ui::Text> chalangeText;
    Ref<Object> coinStartPointMain, coinStartPointBonus, endPosForParticle;
    Ref<UIResourceParticlesFx> particlesFx;

    /// Animation event: the window has come in.
    void animEnd();

private:
    void onStart() override;
    void showWallet(int money) override;
    void flyCoins() override;
    void onPaid() override;
    ModeManager::Standing standing() const override;
};

} // namespace dustmark
