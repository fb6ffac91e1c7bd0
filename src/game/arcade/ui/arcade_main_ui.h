#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class HeroUpgradeWindowsUI;
class IFreeResursBtn;
class IUpgradeBuild;
class SellResursWindowsUi;
namespace ui {
class Text;
}

/// The town's main screen: the counters, the buttons, the panels over buildings and the way into every window.
/// Whatever opens something is ignored while the screen is locked.
class ArcadeMainUi : public Component {
public:
    static inline Ref<ArcadeMainUi> Instanse;

    /// The first four hide their parents at 0. Beside the money is "Image_end", where coins land; the backpack's
    /// parent is its button.
    Ref<ui::Text> _woodText, _rockText, _woodBoardText, _arcadeMoneyText, _moneyCoinText, _moneyText,
        _backPackCapacityText;
    Ref<Object> _toContractBtn, _fightBtn, _shop, settingWindows, _infoIsFullBack, _arcadeHelper;
    /// The buttons that float over a building, and the window with the details of its upgrade.
    Ref<Object> _updataBuildUi, _updataBuildInfoUi;
    Ref<SellResursWindowsUi> _sellResursWindows;
    Ref<HeroUpgradeWindowsUI> _heroUpdateWindows;

    void SetResursCountUi(bool needShowMoneyUi);
    void SetOnlyMainMoney();
    /// Coins worth `cost` fly from `start` into the money counter.
    void ShowMoneyEffect(const Object& start, int count, int cost);
    void CheckOpenFight();
    void CheckAtemptShop();
    void ShowOrHideInfoIsFullBack(bool show);
    /// The hint to drag goes for good at the player's first action.
    void HideHelperArcade();
    void ShowBtnContract();
    void HideBtnContract();
    /// The action of the fight and contract buttons.
    void leaveForContract();

    // ---- The building panel and its details.

    void ShowUpdateUi(IUpgradeBuild& build);
    void HideUpdateUi();
    void ShowUpdateUiBtnOpen(IUpgradeBuild& build, bool showAnim);
    void HideUpdateUiBtn();
    void UpgradeBuildAdsComplited();
    void ShowAdsBtnUniversal(IFreeResursBtn& res);
    void HideAdsBtnUniversal(bool onlyAds = true);
    /// Over the building's child "Pivot_canvas".
    void SetPositionUpdateUi(const Object& parent);

    // ---- Windows.

    void ShowSellBackPack();
    void ShowBtnUpgradeHero();
    void HideUpgradeHeroUi();
    void openShop();
    void closeShop();
    void showSettingUI();
    void hideSettingUI();
    void goToGDPR();
    void goToGDPTerm();

private:
    void onCreate() override { Instanse = *this; }
    void onStart() override;
    void onLateUpdate() override;

    Routine showFullNote();
    void fadeShop(bool in);

    Ref<IUpgradeBuild> _lastBuild;
    bool _helperDisable = false;
};

} // namespace dustmark
