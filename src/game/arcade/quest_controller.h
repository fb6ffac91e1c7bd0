#pragma once

#include "engine/render/texture.h"
#include "game/arcade/hero_trigger.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

class CameraFollow;

/// A quest as the designer lays it out. It is never saved.
struct QuestDataSetting : QuestData {
    /// Marks the target; its box trigger, if it has one, is what the hero must enter.
    Ref<Object> Arrow;
    TexturePtr Icon;
    /// The finger points at the reward almost at once.
    bool ShowFingerComplitedQuest = false;
};

/// The chain of quests, of which one at a time is current. The last one is offered again and again.
class QuestController : public Component {
public:
    static inline Ref<QuestController> Instance;

    std::vector<QuestDataSetting> _questsDataSettingStart;
    /// Has an animator, the panels "Quests" and "Revard", and a "Finger".
    Ref<Object> _questUiObject;
    float _waitTimeForFindNewQuest = 1;
    float _waitTimeAfterComlitedQuestToReward = 1;
    float _waitTimeAfterComlitedReward = 2;

    /// Reports something that the player has done; only the current quest gains by it.
    void TrySetValue(QuestTypeEnum typeQuest, std::string_view nameValue, int val,
                     ResursTypeEnum type = ResursTypeEnum::none);
    /// By code: complete, and its reward taken.
    bool QuestIsComplited(std::string_view name);
    /// By what it opens.
    bool QuestIsComplited(std::string_view something, bool needRewardTaked);

    /// Null between quests.
    const QuestData* currentQuest() const { return _currentQuest; }
    QuestTypeEnum GetCurrentTypeQuest() const;
    std::string GetCurrentQuestTextItemForComplited() const;
    bool GetCurrentQuestIsComplited() const { return _currentQuest && _currentQuest->IsComplited; }
    /// Whether the current quest, complete or not, is to upgrade that item.
    bool asksToUpgrade(std::string_view item) const;

    void RewardLevlWinWindowsClose();
    /// The camera is yet to fly to the current quest's place, as it does soon after the town opens.
    bool OpeningFlightDue() const { return _openingFlightDue; }
    void DebugComplitedQuest();
    /// For when the visit ends in the pause after a reward.
    void runPendingFollowUps();

private:
    void onCreate() override { Instance = *this; }
    void onStart() override { setUp(); }
    void onDestroy() override;

    // The chain.
    void setUp();
    void loadQuests();
    void catchUpOnFollowUps();
    void CheckLootWindowsNeedOpen();
    void chooseQuest();
    void repeatLastQuest();
    Routine chooseLater();
    Routine checkWhatIsAlreadyDone();
    void CheckDependensOldQuest(const QuestData& finished);
    Routine moveOnAfterReward();
    Routine WaitAndShowArrowAgeen();
    QuestList& quests() const { return *_questsDataSave; }
    const QuestDataSetting* settingOf(const QuestData& quest) const;
    int stepOf(const QuestData& quest) const;

    // The panel.
    void bindPanel();
    Routine showQuest();
    void SetInfoQuest();
    Routine celebrate();
    void showReward(const char* entrance);
    void showPanels(bool quest, bool reward);
    void restartFinger();
    Routine showFinger(float delay);
    void ClickToQuest();
    void RewardTaking();
    Ref<Object> arrowOf(const QuestData& quest) const;

    Ref<CameraFollow> _camera;
    /// The very list that the save holds.
    std::shared_ptr<QuestList> _questsDataSave;
    /// One of its entries.
    QuestData* _currentQuest = nullptr;
    /// No quest has had its first flight in this visit.
    bool _showArrowFirstNeed = true;
    bool _waitForNextQuest = false;
    bool _openingFlightDue = false;
    bool _init = false;
    RoutineHandle _findQuest, _waitFinger;
};

/// On the quest arrow: the hero has come to the place that it marks.
class ArrowQuestCollider : public HeroTrigger {
public:
    /// The visible part.
    Ref<Object> _arrow;

private:
    // A trigger that was hidden round the hero has not seen him leave.
    void onEnable() override { onHeroExit(); }
    void onHeroStay(HeroControllerArcade&) override;
    void onHeroExit() override { _arrow->setActive(true); }
};

/// How far a quest has come, and how far it must.
struct QuestProgress {
    int& done;
    int target;
};
QuestProgress progressOf(QuestData& quest);

} // namespace dustmark
