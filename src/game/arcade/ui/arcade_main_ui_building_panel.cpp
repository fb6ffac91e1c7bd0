/*
 * Fills and shows the panel of buttons that floats over a building, and the window with the
 * details of its upgrade. Both are shared by the buildings, so each showing replaces the button's
 * listener with one for the building or offer at hand. An advertisement offer uses the same
 * floating panel as the upgrade button. ShowUpdateUi also remembers its building, which lets
 * UpgradeBuildAdsComplited open the details later without being told which one.
 */
#include "engine/render/camera.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/buildings/building.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"
#include "game/core/my_debug.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {
namespace {

/// The only upgrade of a building that a finger points at is the mine's.
bool questIsAboutTheMine() {
    return QuestController::Instance->asksToUpgrade("rock");
}

} // namespace

void ArcadeMainUi::ShowUpdateUi(IUpgradeBuild& build) {
    if (town().StopAllClickToUi())
        return;
    _lastBuild = build;
    if (build.CanShowBtnUpgrade()) {
        Object& upgrade = _updataBuildUi->descendant("UP_btn");
        upgrade.setActive(true);
        upgrade.child("Attention_shop").setActive(build.CanUpgrade());
        // Without this, one press would also open the details of the buildings shown earlier.
        upgrade.get<ui::Button>().pressed.removeListeners();
        // The listener outlives this call, so it holds its own copy of the reference. Reading
        // _lastBuild at the time of the press could give a building remembered since.
        upgrade.get<ui::Button>().pressed.listen(*this,
                                                 [this, shown = _lastBuild] { ShowUpdateUiBtnOpen(*shown, true); });
    }
    openWindow(*_updataBuildUi);
    _updataBuildUi->descendant("Finger").setActive(questIsAboutTheMine());
}

void ArcadeMainUi::HideUpdateUi() {
    closeWindow(*_updataBuildUi);
}

void ArcadeMainUi::ShowUpdateUiBtnOpen(IUpgradeBuild& build, bool showAnim) {
    if (town().StopAllClickToUi())
        return;
    // This is heard on each purchase too, because the buy listener comes back through this method.
    townSound::play(townSound::window);
    const Object& slot = _updataBuildInfoUi->descendant("Slot_Upgrade");
    ArcadeSetting::Instanse->showIcon(slot.descendant("Img"), build.GetMainResurs(false));
    textIn(slot, "Text_upgr") = build.GetDescription();
    textIn(slot, "Text_lvl") = "Lvl " + toText(build.GetCurrLevel());
    textIn(slot, "Text_param") = toText(build.GetMaxCapacityResurs(0, true));
    textIn(slot, "Text_nextParam") = toText(build.GetMaxCapacityResurs(1, true));
    textIn(slot, "Txt") = build.IsMaxLevel() ? toText(build.GetCostUpgrade()) : LocalisationNoAds::translate("MAX");

    ui::Button& buy = buttonIn(slot, "Upgrade_btn");
    buy.interactable = build.CanUpgrade();
    buy.pressed.removeListeners();
    // After a purchase the window is filled again, so the level, the figures and the button's
    // state match the building's new data. It is already open by then, hence false for the
    // animation.
    buy.pressed.listen(*this, [this, shown = Ref<IUpgradeBuild>{build}] {
        shown->UpgradeBuildData();
        ShowUpdateUiBtnOpen(*shown, false);
    });

    openWindow(*_updataBuildInfoUi, showAnim);
    // The finger depends on the quest and not on the building shown. The refill after a purchase
    // hides it if that purchase completed the quest.
    _updataBuildInfoUi->descendant("Finger").setActive(questIsAboutTheMine() &&
                                                       !QuestController::Instance->GetCurrentQuestIsComplited());
    // The details now carry the hint, so the finger on the floating panel goes and the two do not
    // point at once.
    _updataBuildUi->descendant("Finger").setActive(false);
}

void ArcadeMainUi::HideUpdateUiBtn() {
    closeWindow(*_updataBuildInfoUi);
    townSound::play(townSound::window);
}

void ArcadeMainUi::UpgradeBuildAdsComplited() {
    // No building is remembered until ShowUpdateUi has run with the screen unlocked.
    if (_lastBuild)
        ShowUpdateUiBtnOpen(*_lastBuild, true);
}

void ArcadeMainUi::ShowAdsBtnUniversal(IFreeResursBtn& res) {
    const Ref<IFreeResursBtn> offer = res;
    // The cast to a reference throws std::bad_cast on failure, so whatever is passed here must be
    // a Component as well as an IFreeResursBtn. It runs even when the screen is locked.
    MyDebug::Log("ShowAdsBtnUniversal {}: {} {}", dynamic_cast<Component&>(res).name(), nameOf(res.GetResurs()),
                 res.GetCount());
    if (town().StopAllClickToUi())
        return;
    // The offer takes over the floating panel, so the upgrade button and its finger are switched
    // off first.
    _updataBuildUi->descendant("Finger").setActive(false);
    _updataBuildUi->descendant("UP_btn").setActive(false);
    Object& button = _updataBuildUi->descendant("AD_btn_res");
    ArcadeSetting::Instanse->showIcon(button.descendant("Icon_res"), res.GetResurs());
    textIn(button, "txt_res") = gain(res.GetCount());
    button.get<ui::Button>().pressed.removeListeners();
    button.get<ui::Button>().pressed.listen(*this, [offer] { offer->AdsComplited(); });
    button.setActive(true);
    openWindow(*_updataBuildUi);
}

void ArcadeMainUi::HideAdsBtnUniversal(bool onlyAds) {
    // By default the panel stays open with whatever else it shows, and just the offer's button
    // goes.
    if (onlyAds)
        _updataBuildUi->descendant("AD_btn_res").setActive(false);
    else
        HideUpdateUi();
}

void ArcadeMainUi::SetPositionUpdateUi(const Object& parent) {
    const Object* pivot = parent.findChild("Pivot_canvas");
    // A missing pivot is logged but not fatal: the panel is then placed over the building's own
    // position.
    if (!pivot)
        MyDebug::LogError("There is no Pivot_canvas on " + parent.name);
    // The point is projected once per call, so the panel follows a moving camera or building only
    // if this is called repeatedly.
    const Vec3 point = Camera::main()->worldToScreen((pivot ? *pivot : parent).position());
    _updataBuildUi->setPosition({point.x, point.y, 0});
}

} // namespace dustmark
