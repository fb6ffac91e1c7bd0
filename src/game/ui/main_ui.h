#pragma once

#include "engine/scene/object.h"
#include "game/core/progress_records.h"

namespace dustmark {

class AimUI;
class Camera;
class EnemyArrows;
class GameController;
class HitBarUI;
class Human;
class LeaderBoard;
class LeaderboardPopUp;
class MaxAds;
class SlowmoBulletFlyController;
class UIResourceParticlesFx;
namespace ui {
class Button;
class Rect;
class Text;
} // namespace ui

/// The level's canvas. It shows in turn the lobby over the level's view (main_ui.cpp), the indicators and the defeat
/// (main_ui_hud.cpp) and the victory (main_ui_victory.cpp).
class MainUI : public Component {
public:
    // ---- Set on the scene object.

    Ref<Object> scope, shotWindows, leftArrow, RightArrow, reloadBar, lastChance, arrows;
    Ref<Object> winWindows, loseWindows, loseWindowsEscape, updateWindows, popapWindows;
    Ref<Object> moneyContainer, moneyGoldContainer, ShopButton;
    Ref<AimUI> mainAim;
    Ref<HitBarUI> hitBar;
    Ref<UIResourceParticlesFx> particlesFx;
    /// The victory window's picture of each world.
    Refs<Object> worldCont;
    /// The ammunition counter of first-person levels, and its bullets.
    Ref<Object> _pistolBullCount;
    Refs<Object> _bulletCont;

    // ---- The lobby.

    /// From the lobby to play.
    void HideAndShowAllElementOnStartLevel();
    /// These two do nothing when the canvas has no child of that name.
    void ShowObject(std::string_view objName);
    void HideObject(std::string_view objName);
    void showSkipBtn();
    void hideSkipBtn();
    void btnSkipLevelStart();
    void showAdsFreeMoney();

    void showSettingUI();
    bool getSettingEnable() const;
    void showRestartWindows();
    void RestartWindowsBtn();
    void showInternetOff();
    /// The rating window.
    void showStartWindows();

    void openShop();
    bool ShopIsActive() const;
    void CheckShopAttendens();
    void ShowInAppShop();
    void OpenPopupChalange(ChalengeDataDescription::TypeChalange typeGame);
    /// The footer has taken that button's place.
    void ShowChalangeBtn() {}
    void StartIO();

    void showPopap_no_ads();
    void showBtnNoAds();
    void hideBtnNoAds();
    void onlyHideBtnNoAds();

    void OpenLeaderBoardPopUp();
    void OpenLeaderBoard();
    void CloseLeaderBoard();

    // ---- The indicators and the defeat.

    void setMoneyUI();
    void spendMoneyUI(int count);
    void setMoneyGiftAds(float count);
    void setEnemyTextUI(int enemyInLevel, int killEnemyCount);
    void setTargetDeadUI();
    void setBossUi();
    void enableReloadBar();
    void enableReloadBarPistols();
    void DisableBar();
    void reloadAmoUi();
    void setAmoUI(int num);
    void ShowFlareShot();
    void SetSlowBulletUi(int count);
    void SlowBulletHideOrShowUi(bool show);
    void AddEnemyArrow(Human& enemy);
    void RemoveEnemyArrow(Human& enemy);
    void SetCameraForArrows(Camera& camera, SlowmoBulletFlyController& controller);
    void blockRestart();
    void LoseUI();
    void continueWithAdsUi();
    void continueWithAdsEscapeUi();

    // ---- The victory.

    void winUI(int moneyLeevl, int moneyHeadShot);
    /// Whether the window of the level just won will offer only the plain claim.
    bool claimsOnlyPlainly() const;
    int FullRewardWinMoney() const { return _moneyLeevl + _moneyHeadShot; }
    void claimOn();
    void claimOnX3Ads(int moneyLeevl, int moneyHeadShot);
    void ClaimOnMiltiply(float milt, ui::Button& btnAds);

    // A full reward box holds the claim back until it has been opened.
    void blockButtonFilledConteyner();
    void UnblockButtonFilledConteyner();
    void fillCancel();
    void showFillAds();
    void FillAdsComplited();

    void openUpdateWindows();
    void closeUpdateWindows();
    void showAdsBullet();
    void bulletAdsComplite();

    /// After the level controller, the advertising and the localisation; before the hero and the figures call it.
    int order() const override { return -10; }

private:
    void onCreate() override;
    void onStart() override;

    bool isCurveLevel() const;
    int curveLevel() const;
    void findWidgets();
    void scaleForScreen();
    void ShowOrHideBtnAds();
    void showOrHideGold();
    void checkLeague();
    void buildLeaderBoard();
    /// The skip button, with its picture, press and caption.
    void showSkipButton(bool shown);
    /// Makes the window on its first use.
    void openWindow(Ref<Object>& window, std::string_view resourcePath);

    Routine countMoney(float change);
    void playReloadBar(float speed);
    void setAmmoStrip(int bullets);
    /// Null in a level without arrows.
    EnemyArrows* enemyArrows() const;
    Routine showDefeat();
    Routine pollContinueButton(Ref<ui::Button> button);
    void continueFrom(Object& window);

    int wonLevel() const;
    void showVictory();
    void showCurveVictory();
    void CheckButtonAdsWin();
    void TryShowAdsBtn();
    Routine showAdsXX(int count);
    void refreshClaimAds();
    void showRewardAmounts();
    /// Gives a test for the end of each flight.
    std::vector<std::function<bool()>> flyRewards();
    Routine flyAndCreditRewards();
    void creditRewards();

    Ref<GameController> _gc;
    Ref<MaxAds> _ads;
    Ref<Object> _noAdsBtn, _levelBar;
    Ref<ui::Rect> _reloadTrans;
    Ref<ui::Text> _contractText, _banditCountText, _moneyText, _moneyGoldText;

    // Made on first use.
    Ref<Object> _noInternetWindows, _restartWindows, _rate_windows, _settingWindows, _shop, _leaderBoardCanvas;
    Ref<LeaderBoard> _leaderBoard;
    Ref<LeaderboardPopUp> _leaderBoardPopUp;

    /// The level's money without its head-shot share, and that share.
    int _moneyLeevl = 0, _moneyHeadShot = 0;
    Ref<ui::Button> _claimNoAds, _claimAds;
    bool _blokedAdsButton = false;
    bool _x3_or_x5_wached = false;
    /// The single claim button is in use, not the multiplier bar.
    bool _noAdsBtnCheck = false;
    bool _fillCanceled = false;
};

} // namespace dustmark
