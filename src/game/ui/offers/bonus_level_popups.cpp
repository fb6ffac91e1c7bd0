/*
 * Drives two pop-ups about the weapon of a bonus level: one shows how far the player is towards
 * it, the other announces it on arrival. Both work out the weapon from the current level in groups
 * of four. The progress pop-up is led by its own animation: the end of its entry clip starts the
 * filling, the filling leads to hiding, and after that holding a sibling button brings it back.
 * The announcement starts invisible, appears after a delay, and destroys itself once confirmed.
 */
#include "game/ui/offers/bonus_level_popups.h"

#include "engine/animation/animator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/offers/offer_names.h"

namespace dustmark {
namespace {

/// Every fourth level brings a weapon: the revolvers, the gatling gun, the cannon.
constexpr int levelsPerWeapon = 4;
// These values are also positions in AllSprite.
constexpr int gatling = 1, cannon = 2;
constexpr int percentPerLevel = 100 / levelsPerWeapon;
constexpr float fillSeconds = 1;
constexpr float announcementDelay = 0.7f, fadeSeconds = 0.2f;

GameController& controller() {
    return *GameController::gameController;
}

/// Counts from 0; the weapon of the bonus level that `level` is, or leads to.
int weaponOf(int level) {
    // Levels 1 to 4 give 0 and levels 5 to 8 give 1. Subtracting one keeps the bonus level itself
    // in the group that leads to it.
    return (level - 1) / levelsPerWeapon;
}

} // namespace

// ---- The way to the next weapon

void BonusLevelSmollWindowsPopapUi::onCreate() {
    _eTrigger = object().parent()->child("ButtonHelp").add<ui::PointerTrigger>();
}

void BonusLevelSmollWindowsPopapUi::onStart() {
    const int level = controller().CurrLevel;
    // Level 6 gives step 2 and weapon 1, so the fill runs from 25 to 50 percent. On a bonus level
    // the step is 0 and both ends stay at zero, as they do past the last weapon.
    const int step = level % levelsPerWeapon, weapon = weaponOf(level);
    if (step > 0 && weapon <= cannon) {
        _endProcent = step * percentPerLevel;
        _startProcent = _endProcent - percentPerLevel;
        // For weapon 0 the pictures set in the scene are kept.
        if (weapon >= gatling)
            _blackIkon->picture = _ikon->picture = AllSprite.at(weapon);
    }
    showProgress(_startProcent);
    play("Bonus_Popup_in");
}

void BonusLevelSmollWindowsPopapUi::showProgress(int percent) {
    // Stored as well as shown, so the field follows the tween and ends at the final percentage.
    _startProcent = percent;
    _ikon->fillAmount = static_cast<float>(percent) / 100;
    _procentText->text = fmt::format("{}%", percent);
}

void BonusLevelSmollWindowsPopapUi::play(std::string_view state) {
    object().get<Animator>().play(state);
}

// The entry clip also plays on every hold. Once the hold listeners are in place its end must not
// start the filling and hiding again.
void BonusLevelSmollWindowsPopapUi::AnimInEnd() {
    if (_addedTriget)
        return;
    tween::value(*this, static_cast<float>(_startProcent), static_cast<float>(_endProcent), fillSeconds,
                 [this](float percent) { showProgress(roundToInt(percent)); })
        .onComplete([this] {
            MyDebug::Log("Bonus pop-up active: {}", MyDebug::flagText(object().active()));
            startRoutine(hideAndAwaitHolding());
        });
}

Routine BonusLevelSmollWindowsPopapUi::hideSoon() {
    co_await seconds(_timeToHide);
    play("Bonus_Popup_out");
}

Routine BonusLevelSmollWindowsPopapUi::hideAndAwaitHolding() {
    co_await hideSoon();
    // A second wait after the exit clip has been started, before holding begins to count.
    co_await seconds(_timeToHide);
    _eTrigger->down.listen(*this, &BonusLevelSmollWindowsPopapUi::StartHolding);
    _eTrigger->up.listen(*this, &BonusLevelSmollWindowsPopapUi::StopHolding);
    _addedTriget = true;
}

void BonusLevelSmollWindowsPopapUi::StartHolding() {
    // Cancels a hide still waiting from an earlier release, which would close the pop-up under the
    // finger.
    stopRoutines();
    play("Bonus_Popup_in");
}

void BonusLevelSmollWindowsPopapUi::StopHolding() {
    startRoutine(hideSoon());
}

// ---- The announcement

void BonusLevelWindowsPopapUi::onCreate() {
    object().get<ui::Group>().alpha = 0;
    const int level = controller().CurrLevel, weapon = weaponOf(level);
    // Level 8 gives weapon 1 and level 12 weapon 2. Level 4 gives 0, so its picture and name stay
    // as set in the scene.
    if (level % levelsPerWeapon == 0 && (weapon == gatling || weapon == cannon)) {
        _ikon->picture = AllSprite.at(weapon);
        _nameText->text = LocalisationNoAds::translate(weapon == cannon ? "CANNON" : "GATLING GUN");
    }
    startRoutine(appear());
}

Routine BonusLevelWindowsPopapUi::appear() {
    co_await seconds(announcementDelay);
    object().get<Animator>().play("Perk_popup_in");
    object().get<ui::Group>().alpha = 1;
    controller().pause = false;
}

void BonusLevelWindowsPopapUi::ClickOk() {
    FooterBtnController::slideBack();
    // The queue entry and the open flag are cleared when the fade ends, so the window counts as
    // open while it can still be seen.
    tween::fade(object().get<ui::Group>(), 0, fadeSeconds).onComplete([this] {
        controller().PopupWindowsBonusLevelIsOpen = false;
        std::erase(controller().AnyWindowsIsOpenQueue, offers::bonusLevelWindow);
        destroy(object());
    });
}

} // namespace dustmark
