/*
 * Draws the quest panel and its reward, and turns presses on them into camera flights and payment.
 * A chosen quest enters through `showQuest`, which shows either its progress or its waiting
 * reward. `SetInfoQuest` redraws the progress on later reports, and `celebrate` swaps in the
 * reward on completion. `RewardTaking` pays and hands over to `moveOnAfterReward`. The routines
 * wait in between, so they test again afterwards whether the quest was completed or its reward
 * taken meanwhile.
 */
#include "engine/animation/animator.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/camera_follow.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"
#include "game/core/my_debug.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {

void QuestController::bindPanel() {
    setAnimating(*_questUiObject, false);
    buttonIn(_questUiObject->child("Quests"), "Image").pressed.replace(*this, &QuestController::ClickToQuest);
    buttonIn(_questUiObject->child("Revard"), "Image").pressed.replace(*this, &QuestController::RewardTaking);
}

void QuestController::showPanels(bool quest, bool reward) {
    _questUiObject->child("Quests").setActive(quest);
    _questUiObject->child("Revard").setActive(reward);
}

Routine QuestController::showQuest() {
    QuestData& quest = *_currentQuest;
    if (quest.IsComplited) {
        showReward("Quest_Revard_In");
        ArcadeMainUi::Instanse->HideHelperArcade();
        restartFinger();
    } else {
        quest.IsStarting = true;
        // Reports already count during this pause, because the quest is current. Once served, the
        // pause is recorded in the quest and later showings skip it.
        if (quest.WaitTimeToStart > 0 && !quest.WaitTimeIsComplited) {
            co_await seconds(quest.WaitTimeToStart);
            quest.WaitTimeIsComplited = true;
        }
        // It was done during its pause, and its reward must not be covered.
        if (quest.IsComplited)
            co_return;
        SetInfoQuest();
        showPanels(true, false);
        playState(*_questUiObject, "Quest_Start");
        town().Save();
        SoundControllerArcade::Sound->playSound("sound/Arcade_sounds/Quest_Start", 1, 0.5f);
    }
    startRoutine(checkWhatIsAlreadyDone());
}

void QuestController::SetInfoQuest() {
    QuestData& quest = *_currentQuest;
    const Ref<Object> target = arrowOf(quest);
    // The first showing of a quest flies the camera to its target and spares
    // `WaitAndShowArrowAgeen` the opening flight; later showings only bring up the arrow.
    if (!std::exchange(quest.ShowArrow, true)) {
        _showArrowFirstNeed = false;
        _camera->FolowToArraw(target);
    } else if (target) {
        _camera->ShowArraw(*target);
    }

    const Object& panel = _questUiObject->child("Quests");
    textIn(panel, "Text") = LocalisationNoAds::translate(quest.DescriptionText);
    if (const QuestDataSetting* setting = settingOf(quest))
        panel.descendant("Icon").get<ui::Image>().picture = setting->Icon;
    const auto [done, needed] = progressOf(quest);
    textIn(panel, "Text_num") = outOf(done, needed);
    // The floor of 1 keeps a zero target from causing a division by zero; 3 of 4 fills 0.75 of the
    // bar.
    panel.descendant("BAR_Mask").get<ui::Image>().fillAmount = static_cast<float>(done) / std::max(needed, 1);
}

Ref<Object> QuestController::arrowOf(const QuestData& quest) const {
    const QuestDataSetting* setting = settingOf(quest);
    if (setting)
        return setting->Arrow;
    MyDebug::LogError("GetArrow error code=" + quest.Code + " e=" + "the chain has no such quest");
    return {};
}

void QuestController::ClickToQuest() {
    if (_currentQuest && !town().StopAllClickToUi())
        _camera->FolowToArraw(arrowOf(*_currentQuest));
}

Routine QuestController::celebrate() {
    const QuestData& quest = *_currentQuest;
    townSound::play("sound/Arcade_sounds/Quest_Done");
    co_await seconds(_waitTimeAfterComlitedQuestToReward);
    // The reward may be taken before either wait is over; it must not be offered, or pointed at, again.
    if (quest.isRewardTaked)
        co_return;
    showReward("Quest_finish");
    if (const QuestDataSetting* setting = settingOf(quest); setting && setting->ShowFingerComplitedQuest) {
        // This wait is not held in `_waitFinger`, so `RewardTaking` cannot stop it. The panel test
        // in `showFinger` and the check below cover a reward taken meanwhile.
        co_await showFinger(0.7f);
        if (quest.isRewardTaked)
            co_return;
    }
    restartFinger();
}

void QuestController::showReward(const char* entrance) {
    const Object& panel = _questUiObject->child("Revard");
    textIn(panel, "Text") = gain(_currentQuest->Reward->Val);
    showPanels(false, true);
    playState(*_questUiObject, entrance);
    buttonIn(panel, "Image").interactable = true;
}

// Stops the earlier wait first, so that at most one held in `_waitFinger` is pending.
void QuestController::restartFinger() {
    _waitFinger.stop();
    _waitFinger = startRoutine(showFinger(3));
}

Routine QuestController::showFinger(float delay) {
    co_await seconds(delay);
    // The panel is looked at only after the wait, so the finger stays hidden if the reward has
    // gone by then.
    _questUiObject->child("Finger").setActive(_questUiObject->child("Revard").active());
}

void QuestController::RewardTaking() {
    Object& panel = _questUiObject->child("Revard");
    _waitFinger.stop();
    _questUiObject->child("Finger").setActive(false);
    // The button goes dead before the payment, so that a further press cannot pay twice;
    // `showReward` enables it again for the next reward.
    buttonIn(panel, "Image").interactable = false;
    _currentQuest->isRewardTaked = true;

    const ResursDataSave reward = *_currentQuest->Reward;
    townSound::play(townSound::coins);
    ArcadeMainUi::Instanse->ShowMoneyEffect(panel.descendant("Icon"), 5, reward.Val);
    town().SetResurse(reward.Type, reward.Val, false);

    panel.setActive(false);
    setAnimating(*_questUiObject, false);
    startRoutine(moveOnAfterReward());
}

} // namespace dustmark
