/*
 * Fills and runs the challenge window and the buttons around it. Each time the window is enabled
 * it rebuilds its slots from the save, so levels gained since the last opening count. A slot's
 * list of entries decides everything about it: an empty list means coming soon, otherwise the
 * first entry's opening level is compared with the current level. The entry button creates the
 * window on its first use, pauses the game and shows it; closing merely hides it and lifts the
 * pause, so the same instance is used again.
 */
#include "game/ui/offers/chalange_windows_ui.h"

#include "engine/animation/animator.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/services/promo_slot_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark {
namespace {

using Entries = std::vector<ChalengeDataDescription>;

/// The share of the list's travel within which it counts as being at an end.
constexpr float endOfList = 0.03f;
// The strength of both shadows while the list is away from its ends.
constexpr float middleShadow = 0.9f;
constexpr float promoPatience = 0.2f;

GameController& controller() {
    return *GameController::gameController;
}

std::string availabilityOf(const Entries& entries, bool open) {
    constexpr auto translate = LocalisationNoAds::translate;
    // Tested first because the last text reads the front entry, which an empty list does not have.
    if (entries.empty())
        return fmt::format("<color=#987758>{}</color>", translate("Available soon"));
    if (open)
        return fmt::format("<color=#987758>{}\r\n</color><color=#FF3636>{}</color><color=#987758> {}</color>",
                           translate("Available"), entries.size(),
                           LocalisationNoAds::translateCounted("missions", static_cast<std::int64_t>(entries.size())));
    // The level is turned into the contract to finish before it: an opening level of 10 reads as
    // available after contract 9.
    return fmt::format("<color=#987758>{}\r\n{} </color><color=#FF3636>{}</color>", translate("Available after"),
                       translate("contract"), entries.front().OpenLevel - 1);
}

/// Gives the slot's start button.
ui::Button& fillSlot(const Object& slot, const Entries& entries, const std::string& mode, int number) {
    const std::string title = LocalisationNoAds::translate(mode);
    // The test for an empty list must stay on the left, as it guards front(). Reaching the opening
    // level exactly is enough.
    const bool open = !entries.empty() && controller().CurrLevel >= entries.front().OpenLevel;
    slot.child("LvlDescription").get<ui::Text>().text = entries.empty() ? title : fmt::format("{} #{}", title, number);
    slot.child("Available").setActive(open);
    slot.child("NotAvailable").setActive(!open);
    // Writes to the label that was just made active; the other one keeps its old text while
    // hidden.
    slot.child(open ? "Available" : "NotAvailable").get<ui::Text>().text = availabilityOf(entries, open);

    Object& start = slot.child("Button_Start");
    start.child("Attention_shop").setActive(open);
    start.get<Animator>().play(open ? "start" : "idle");
    auto& button = start.get<ui::Button>();
    button.interactable = open;
    return button;
}

} // namespace

// ---- The window

void ChalangeWindowsUi::onCreate() {
    _shadowUp = _scrollRect->object().child("ShadUp").get<ui::Image>();
    _shadowDown = _scrollRect->object().child("ShadDown").get<ui::Image>();
}

void ChalangeWindowsUi::onStart() {
    _exitBtn->pressed.replace(*this, &ChalangeWindowsUi::Exit);
}

void ChalangeWindowsUi::onEnable() {
    // A height of 1 is the top of the list, so every opening starts there.
    _scrollRect->setScrollPosition({0, 1});
    const Save& save = controller().GetSave();

    const Entries& curves = save.CurveBulletDataChalange;
    // The zero for an empty list is a mere filler, since fillSlot() then leaves the number out.
    fillSlot(*_slotSlowBullet, curves, "CURVE BULLET", curves.empty() ? 0 : curves.front().LevelChalange)
        .pressed.replace(*this, &ChalangeWindowsUi::PlaySlowMod);
    fillSlot(*_slotShooter, save.ShooterDataChalange, "SHOOTER", save.currentContractGlobal + 1);

    _deathMatch->setActive(controller().DeathMatchOn());
    _deathMatchCommingSoon->setActive(!controller().DeathMatchOn());
    // With the mode off its slot is hidden and the coming-soon one stands in, so there is nothing
    // to fill.
    if (controller().DeathMatchOn())
        fillSlot(*_deathMatch, save.DeathMatchDataChalange, "DEATHMATCH", save.currentIOLevelGlobal + 1)
            .pressed.replace(*this, &ChalangeWindowsUi::PlayIOMod);
}

void ChalangeWindowsUi::onUpdate() {
    const float height = _scrollRect->scrollPosition().y;
    const bool atTop = height >= 1 - endOfList, atBottom = height <= endOfList;
    // Each shadow marks content beyond its own edge. At a height of 0.98 the list counts as at the
    // top, so the upper shadow is gone and the lower one full; at 0.5 both are at 0.9.
    _shadowUp->color.a = atTop ? 0 : atBottom ? 1 : middleShadow;
    _shadowDown->color.a = atTop ? 1 : atBottom ? 0 : middleShadow;
}

void ChalangeWindowsUi::PlaySlowMod() {
    controller().PopupSlowBullerTryNow();
    StaticSetting::ChallaneEventClose("curve_bullet", "full");
}

void ChalangeWindowsUi::PlayShooterMod() {
    controller().PopupShooterTryNow();
    StaticSetting::ChallaneEventClose("shooter", "full");
}

void ChalangeWindowsUi::PlayIOMod() {
    EntitiesLocator::Instance().mainUI->StartIO();
}

// Hides the window without destroying it, which lets SlowBulletBtnUi show it again.
void ChalangeWindowsUi::Exit() {
    controller().pause = false;
    object().setActive(false);
    StaticSetting::ChallaneEventClose("btn_close", "full");
}

// ---- The buttons

void SlowBulletBtnUi::onStart() {
    _clickBtn->pressed.listen(*this, &SlowBulletBtnUi::ClickBnt);
    // Asked for once at the start; the later frames work from this stored answer.
    _anyOpen = controller().CanShowChalangeAttemptBnt();
    _attempt->setActive(_anyOpen);
    _maskFlash->setActive(_anyOpen);
}

void SlowBulletBtnUi::onLateUpdate() {
    // Set every frame because a tutorial block can come and go while the button is on screen, and
    // the flash must give way to it.
    _maskFlash->setActive(_anyOpen && !TutorialBlockWindow::anyShown());
}

void SlowBulletBtnUi::ClickBnt() {
    const EntitiesLocator& scene = EntitiesLocator::Instance();
    // Tested before the pause is set, so a press without a connection does not leave the game
    // paused with no window open.
    if (StaticSetting::internetDown()) {
        scene.mainUI->showInternetOff();
        return;
    }
    controller().pause = true;
    if (!_chalangeWindows)
        _chalangeWindows =
            instantiate(scene.prefabWindowsUiConteyner->GetPrefab(PrefabWindowsUiConteyner::PrefabTypeEnym::CHALANGE),
                        scene.mainUI->object());
    _chalangeWindows->setActive(true);
    StaticSetting::ChallaneEventOpen("full");
    startRoutine(recordImpression());
}

Routine SlowBulletBtnUi::recordImpression() {
    // Gives a controller that is not there yet a single wait of 0.2 seconds. If it is still
    // absent, the impression is dropped and the window is unaffected.
    if (!PromoSlotController::Instance)
        co_await seconds(promoPatience);
    if (PromoSlotController::Instance)
        PromoSlotController::Instance->SendRecordCrossPromoteImpression();
}

void SlowBulletExitBtn::onStart() {
    object().get<ui::Button>().pressed.replace(controller(), &GameController::ReturnOnExitSlowBulletMod);
}

} // namespace dustmark
