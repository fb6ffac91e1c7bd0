/*
 * Counts the reward box's bar up from the level's start percentage to its end percentage. onStart
 * finds the bar and shows the start, and animEnd sets off the count. If the end is exactly 100,
 * the later animation events play the explosion, create the box's window and empty the bar.
 * `_shownPercent` carries the bar's position between these steps.
 */
#include "game/ui/victory_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/graphic.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/back_pack_ui.h"
#include "game/ui/main_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"

namespace dustmark {
namespace {

constexpr int full = 100;

int boxPercent(std::string_view startOrEnd) {
    return StaticSetting::getCurrLevelFilBoxProcent(GameController::gameController->CurrLevel - 1, startOrEnd);
}

} // namespace

void VictoryUI::onStart() {
    showCardCounter();
    // A curve-bullet challenge has no reward box.
    const Object* fillBox = object().findChild("Top/Fill_box_bar");
    if (!fillBox)
        return;
    _fillBoxText = fillBox->child("PERCENT_Text").get<ui::Text>();
    _fillBar = fillBox->child("Progress_bar_2").get<ui::Image>();
    _animFill = fillBox->get<Animator>();
    const int start = boxPercent("start");
    // A start of 100 or more is shown as an empty bar.
    showPercent(start >= full ? 0 : start);
}

void VictoryUI::showCardCounter() {
    GameController& controller = *GameController::gameController;
    if (!CardMoneyForVictory || controller.CardToRewardLevelCount() <= 0)
        return;
    const int owned = controller.GetSave().Cards.GetCartCount(controller.CardToRewardLevelType());
    CardMoneyForVictory->child("Image_end").get<ui::Image>().picture = BackPackUI::Instance->ImageIconCard->picture;
    CardMoneyForVictory->child("Money_count_Text").get<ui::Text>().text = toText(owned);
    CardMoneyForVictory->setActive(true);
}

void VictoryUI::showPercent(int percent) {
    _shownPercent = std::clamp(percent, 0, full);
    _fillBar->fillAmount = static_cast<float>(_shownPercent) / full;
    _fillBoxText->text = fmt::format("{}%", _shownPercent);
}

void VictoryUI::animEnd() {
    const int end = boxPercent("end");
    _animFill->setTrigger("isFill");
    if (end == full) {
        GameController::gameController->MainUI->blockButtonFilledConteyner();
        // Must be set before FilledAnimEnd arrives, which plays the explosion only if it finds
        // this flag.
        _isExprosiv = true;
    }
    startRoutine(fillUpTo(end));
}

Routine VictoryUI::fillUpTo(int percent) {
    // One point a frame: from 40 to 65 takes 25 frames. A target below the shown value skips the
    // loop and is set directly.
    while (_shownPercent < std::min(percent, full)) {
        showPercent(_shownPercent + 1);
        co_await nextFrame();
    }
    showPercent(percent);
}

void VictoryUI::FilledAnimEnd() {
    if (_isExprosiv)
        _animFill->setTrigger("isExplosive");
}

void VictoryUI::ExplosivAnimEnd() {
    using Windows = PrefabWindowsUiConteyner;
    instantiate(EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(Windows::PrefabTypeEnym::FILLBOX));
    // A count still running would raise the bar again after it is emptied.
    stopRoutines();
    showPercent(0);
}

} // namespace dustmark
