#pragma once

#include "engine/scene/object.h"
#include "game/arcade/max_ads_arcade.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

/// The main screen's button that gives money for an advertisement. It has a highlight "Mask_flash", and may have a
/// text "Txt" for the amount.
class AdsBtnCheckNew : public Component {
public:
    std::string _enentName = "arcade_money_build";
    ResursData _rewardAdsBtn{1000, ResursTypeEnum::mainMoney};
    Actions<> _compliteAds;
    /// Shown while an advertisement is ready, and while none is.
    Ref<Object> _adsYes, _adsNo;

    void TryShowAdsMoney();

private:
    void onCreate() override;
    void onEnable() override { startRoutine(poll()); }
    void onDisable() override { stopRoutines(); }

    Routine poll();
    void setClickable(bool clickable);

    RewardedRequest _advertisement;
};

/// Gives the switch "VIBRO_Btn" or "SOUND_Btn" the look that goes with the saved setting.
class ArcadeSettingBtnUI : public Component {
public:
    Ref<Object> enable, disable;

    void showSetting();

private:
    void onCreate() override { showSetting(); }
};

/// Lets its object, which something else has swollen, shrink back to its size.
class SettleBack : public Component {
    void onUpdate() override;
};

} // namespace dustmark
