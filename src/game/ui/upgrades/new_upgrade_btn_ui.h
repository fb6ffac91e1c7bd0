#pragma once

#include "engine/scene/object.h"
#include "game/core/game_types.h"

namespace dustmark {

class Animator;
class ClipPlayer;
namespace ui {
class Text;
}

/// A lobby button that raises an upgrade's level for gold or, when that is short, for an advertisement.
class NewUpgradeBtnUi : public Component {
public:
    using TypeUpgradeEnum = dustmark::TypeUpgradeEnum;

    TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::none;
    Ref<ClipPlayer> EffectClick;
    /// The note that floats up from the button.
    Ref<ui::Text> InfoText;
    Ref<Animator> InfoAnim;
    Ref<ui::Text> LvlText, CostText;
    /// The button's two faces; the second has a `CheckLockBtnAds`.
    Ref<Object> MoneyBtn, AdsBtn;
    /// After one advertisement it takes only gold for the rest of the scene.
    bool OnlyOneShowAds = false;

    void LoadData();
    void OnPressAnim();
    void OnTapAnim();

private:
    void onCreate() override;
    void onStart() override;

    int& savedLevel() const;
    int price() const;
    bool canPay() const;
    void holdAdvertBack(bool held);

    void ClickToBtn();
    void BuyOnGold();
    void TryBuyAds();
    void SetStateShowReward();
    void endAdvert();
    void onAdvertWatched();
    void ActionOnUpgrade(std::string_view val);
    void GetReward();
    void showInfo(std::string text);

    bool _showRewartStart = false;
    /// The gold was enough at the start and has not run short since.
    bool _waitBeforeNoGold = false;
    bool _showNoGold = false;
    bool _enableOnlyGoldBtn = false;
};

} // namespace dustmark
