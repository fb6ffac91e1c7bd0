#pragma once

#include "game/core/equipment_records.h"
#include "game/ui/shop/shop_common.h"

#include <optional>

namespace dustmark {

namespace ui {
class Group;
class Image;
} // namespace ui

/// The full reward box: it offers the first skin or rifle of the save's queue for an advertisement. The victory
/// window's claim waits until it has destroyed itself.
class FillBoxWindowsNew : public Component {
public:
    /// What follows a refusal: the window fades, or it plays an animation during which the item can still be claimed.
    enum class PlayCancelTypeEnum { HIDE, FIRE, LAST_CHANCE };

    Ref<Object> _heroPage, _rifflePage;
    Ref<Object> _heroForCamera, _riffleForCamera;
    PreviewHero model;
    Ref<Object> _btnCancel, _btnForAds;
    Ref<ui::Image> _backGroundColor;
    Ref<ui::Group> _canvasGroop;

    void CancelBandle();
    void StartShowAds() { holdLastChance(true); }
    void OnCancelAds() { holdLastChance(false); }
    void BundleForAdsComplited();
    /// Ends every closing animation.
    void OnAnimationEndForAdsComplited();
    void SetPlayCanselType() { _playCancelType = PlayCancelTypeEnum::HIDE; }

private:
    void onCreate() override;
    void onDestroy() override;

    void offerSkin(const EquipForQueue& offer);
    void offerRifle(const EquipForQueue& offer);
    void chooseCancelType();
    void hide();
    void play(std::string_view state);
    void holdLastChance(bool held);

    /// What was refused.
    std::optional<EquipForQueue> _forLastChance;
    PlayCancelTypeEnum _playCancelType = PlayCancelTypeEnum::HIDE;
};

} // namespace dustmark
