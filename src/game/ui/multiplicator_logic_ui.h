#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class ClipPlayer;
class MainUI;
class MaxAds;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One segment of the multiplier bar. Its own clip plays when it is picked.
class MultiplicatorTargetX : public Component {
public:
    float multiplier = 1;
};

/// The victory window's multiplier bar: an advertisement multiplies the reward by the segment under the moving pointer.
class MultiplicatorLogicUi : public Component {
public:
    /// Moves the pointer.
    Ref<ClipPlayer> _anim;
    Ref<ui::Button> _noAdsBtn, _adsBtn;
    /// The pointer.
    Ref<ui::Image> _target;
    Refs<MultiplicatorTargetX> _targetsMultiplicatorX;
    /// They name the best factor on the rewards that it applies to, and show for as long as the bar does.
    Refs<Object> factorTags;

    void ClimeAdsReward();
    void ClimeNoAds();
    /// Ignores the buttons for a moment.
    void SetStateShowReward();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onEnable() override { showFactorTags(true); }
    void onDisable() override { showFactorTags(false); }

    void showFactorTags(bool show);
    void pickSegment();
    void showCount();
    void refreshAdsButton();
    void setButtonsInteractable(bool interactable);
    void hideButtons();
    void endClaimLatch() { _clikedToBtn = false; }
    void TryBuyAds();
    void onRewardComplete();
    void onRewardCancel();
    void leaveRewardEvents();

    Ref<MainUI> _mainUi;
    Ref<MaxAds> _ads;
    Ref<ui::Text> _rewartText;
    Ref<Object> _adsReady, _adsNotReady;
    Ref<ClipPlayer> _effectShot;
    Ref<MultiplicatorTargetX> _currMulti;
    int _fullReward = 0;
    /// A claim is running.
    bool _clikedToBtn = false;
};

} // namespace dustmark
