/*
 * Runs a chain of quests one at a time: loads their records, picks the current one, counts reports
 * towards it and moves on after its reward. The list is shared with the town's save, so progress
 * written into a record is what the next `Save` sees. Reports enter through `TrySetValue`, and
 * reaching the target starts the celebration. After the reward, follow-ups run before the next
 * choice, since `CheckDependensOldQuest` looks for the first untouched quest and showing a chosen
 * one marks it as started.
 */
#include "game/arcade/quest_controller.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/buildings/build_auto_resours.h"
#include "game/arcade/camera_follow.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

using enum QuestData::QuestTypeEnum;

// Null becomes a default amount, so `progressOf` and the reward code can dereference the amounts
// of a loaded record without a test.
std::shared_ptr<ResursDataSave> copyOf(const std::shared_ptr<ResursDataSave>& amount) {
    return std::make_shared<ResursDataSave>(amount ? *amount : ResursDataSave{});
}

/// Progress must not write into the definition.
QuestData freshQuest(const QuestData& definition, bool pauseServed) {
    // This copy still shares its amounts with the source, so each is cloned below. A definition's
    // arrow and icon are cut off here, which is why `settingOf` looks them up by code.
    QuestData quest = definition;
    quest.NeedToComplited = copyOf(definition.NeedToComplited);
    quest.Reward = copyOf(definition.Reward);
    quest.ValueResursInner = copyOf(definition.ValueResursInner);
    quest.WaitTimeIsComplited = pauseServed;
    return quest;
}

bool isFinished(const QuestData& quest) {
    return quest.IsComplited && quest.isRewardTaked;
}

bool isUntouched(const QuestData& quest) {
    return !quest.IsStarting && !quest.IsComplited;
}

template <class Test>
QuestData* firstOf(const QuestList& quests, Test test) {
    const auto found = std::ranges::find_if(quests, [&](const auto& quest) { return test(*quest); });
    return found == quests.end() ? nullptr : found->get();
}

bool counts(const QuestData& quest, std::string_view name, ResursTypeEnum resource) {
    switch (quest.QuestType) {
    case NONE: return false;
    case SELL_RESURS: return resource == quest.NeedToComplited->Type;
    case BUILD_BUILDING:
    case UPGRADE_LEVEL: return name == quest.TextItemForComplited;
    default: return true;
    }
}

void advance(QuestData& quest, int amount) {
    // `done` is a reference into the quest, so writing it changes the record although the binding
    // is const. With 4 of 5 done, a report of 3 makes 7, which completes the quest and is then
    // stored as 5; a building quest keeps the 7.
    const auto [done, target] = progressOf(quest);
    done = quest.QuestType == GO_TO_POINT ? target : done + amount;
    quest.IsComplited = done >= target;
    if (quest.QuestType != BUILD_BUILDING)
        done = std::min(done, target);
}

/// Whether the player got ahead of the quest, so that what it asks for cannot be done again.
bool isOvertaken(const QuestData& quest) {
    const std::string& item = quest.TextItemForComplited;
    switch (quest.QuestType) {
    case BUILD_BUILDING: return town().BuildIsBuilded(item, BuildTypeEnum::buildingConstrictor);
    case BUY_SOMETHING:
        return std::ranges::any_of(town().GetOpenTools(),
                                   [&](ToolsTypeEnum tool) { return lowerCase(nameOf(tool)) == item; });
    case UPGRADE_LEVEL:
        return std::ranges::any_of(findAll<BuildAutoResours>(), [&](const BuildAutoResours* yard) {
            return nameOf(yard->_resursType) == item && !yard->IsMaxLevel();
        });
    default: return false;
    }
}

} // namespace

QuestProgress progressOf(QuestData& quest) {
    if (quest.QuestType == SELL_RESURS || quest.QuestType == EXTRACT_RESURS)
        return {quest.ValueResursInner->Val, quest.NeedToComplited->Val};
    return {quest.ValueInner, quest.ValueToComplited};
}

// Runs once, from `onStart` or earlier if `QuestIsComplited` is asked first. The flag is raised
// before the work, so a call that comes back here meanwhile returns at once.
void QuestController::setUp() {
    if (std::exchange(_init, true))
        return;
    const Ref<Camera> camera = Camera::main();
    _camera = camera->object().get<CameraFollow>();
    bindPanel();
    loadQuests();
    catchUpOnFollowUps();
    CheckLootWindowsNeedOpen();
}

void QuestController::onDestroy() {
    if (_init && ArcadeGameController::Instance)
        town().Save();
}

void QuestController::loadQuests() {
    _questsDataSave = town().SaveData.Quests;
    bool changed = !_questsDataSave;
    if (changed) {
        town().SaveData.Quests = _questsDataSave = std::make_shared<QuestList>();
        for (const QuestData& definition : _questsDataSettingStart)
            quests().push_back(std::make_shared<QuestData>(freshQuest(definition, false)));
    }
    for (std::size_t at = 0; at < quests().size(); ++at) {
        QuestData& saved = *quests()[at];
        // This also gives a record the amounts that it lacks.
        saved = freshQuest(saved, saved.WaitTimeIsComplited);
        // Records are matched to the chain by position. Where the codes differ, the definition
        // takes the place and keeps only the old record's served pause; records past the chain's
        // end stay as they are.
        if (at >= _questsDataSettingStart.size() || saved.Code == _questsDataSettingStart[at].Code)
            continue;
        MyDebug::Log("The saved quest {} is replaced by {}", saved.Code, _questsDataSettingStart[at].Code);
        saved = freshQuest(_questsDataSettingStart[at], saved.WaitTimeIsComplited);
        changed = true;
    }
    if (changed)
        town().Save();
}

// The last visit may have been cut off between a reward and what it opens. Opening a thing twice does no harm.
void QuestController::catchUpOnFollowUps() {
    // For example, with the first quest finished and the second neither started nor complete, the
    // first one's follow-ups run again. Only the first such pair is handled.
    for (std::size_t at = 1; at < quests().size(); ++at)
        if (isFinished(*quests()[at - 1]) && isUntouched(*quests()[at]))
            return CheckDependensOldQuest(*quests()[at - 1]);
}

void QuestController::CheckLootWindowsNeedOpen() {
    MyDebug::Log("CheckLootWindowsNeedOpen");
    // At set-up no quest is chosen while this window is open, so reports are dropped until
    // `RewardLevlWinWindowsClose` is called.
    if (town().hasBankedWins())
        ArcadeMainUi::Instanse->object().child("LootStartWindows").setActive(true);
    else
        RewardLevlWinWindowsClose();
}

void QuestController::RewardLevlWinWindowsClose() {
    chooseQuest();
    _openingFlightDue = _currentQuest != nullptr;
    startRoutine(WaitAndShowArrowAgeen());
}

// Searches three times, in order of urgency: an untaken reward, a quest under way, then the first
// one not complete. With quest 1 finished, 2 untouched and 3 complete but unpaid, quest 3 is
// chosen.
void QuestController::chooseQuest() {
    _currentQuest = firstOf(quests(), [](const QuestData& quest) { return quest.IsComplited && !quest.isRewardTaked; });
    if (!_currentQuest)
        _currentQuest =
            firstOf(quests(), [](const QuestData& quest) { return quest.IsStarting && !quest.IsComplited; });
    if (!_currentQuest)
        _currentQuest = firstOf(quests(), [](const QuestData& quest) { return !quest.IsComplited; });
    if (_currentQuest) {
        startRoutine(showQuest());
        return;
    }
    repeatLastQuest();
    _camera->HideArrow();
    showPanels(false, false);
    _findQuest.stop();
    _findQuest = startRoutine(chooseLater());
}

// With nothing to choose, every quest is finished.
void QuestController::repeatLastQuest() {
    MyDebug::Log("_allComplited:{}", MyDebug::flagText(true));
    if (quests().empty())
        return;
    QuestData& last = *quests().back();
    last.isRewardTaked = last.IsComplited = false;
    // Being marked as started, it is found by the second search in `chooseQuest` and is not taken
    // for an untouched quest by the follow-ups. A pause already served is not reset, so it is not
    // waited for again.
    last.IsStarting = true;
    last.ValueResursInner->Val = last.ValueInner = 0;
    town().Save();
}

Routine QuestController::chooseLater() {
    co_await seconds(_waitTimeForFindNewQuest);
    chooseQuest();
}

Routine QuestController::checkWhatIsAlreadyDone() {
    co_await seconds(1.5f);
    if (town().ContractIsWin())
        TrySetValue(COMPLITING_CONTRACT, "", StaticSetting::MaxLevelInContract);
    // The whole target is passed as the amount, so one report completes the quest. `TrySetValue`
    // ignores it if the contract report above has just done so.
    if (_currentQuest && isOvertaken(*_currentQuest))
        TrySetValue(_currentQuest->QuestType, _currentQuest->TextItemForComplited, _currentQuest->ValueToComplited);
}

// Reports are dropped when there is no current quest, when their type differs, or after
// completion. One of the right type redraws the panel and saves even if its name or resource does
// not count.
void QuestController::TrySetValue(QuestTypeEnum typeQuest, std::string_view nameValue, int val, ResursTypeEnum type) {
    if (!_currentQuest || typeQuest != _currentQuest->QuestType || _currentQuest->IsComplited)
        return;
    QuestData& quest = *_currentQuest;
    if (counts(quest, nameValue, type))
        advance(quest, val);
    SetInfoQuest();
    town().Save();
    if (!quest.IsComplited)
        return;
    StaticSetting::SendArcadeStep(stepOf(quest), quest.DescriptionText, town().SaveMainGame.currLevel);
    // `SetInfoQuest` may have shown the arrow a moment ago, so hiding it has to come after that
    // call.
    _camera->HideArrow();
    startRoutine(celebrate());
}

void QuestController::DebugComplitedQuest() {
    if (_currentQuest)
        TrySetValue(_currentQuest->QuestType, _currentQuest->TextItemForComplited, 1,
                    _currentQuest->NeedToComplited->Type);
}

Routine QuestController::moveOnAfterReward() {
    // While this is set, `_currentQuest` is still the finished quest, whose follow-ups
    // `runPendingFollowUps` can do early; outside the pause that call does nothing.
    _waitForNextQuest = true;
    co_await seconds(_waitTimeAfterComlitedReward);
    runPendingFollowUps();
    _waitForNextQuest = false;
    chooseQuest();
}

void QuestController::runPendingFollowUps() {
    if (_waitForNextQuest && _currentQuest)
        CheckDependensOldQuest(*_currentQuest);
}

void QuestController::CheckDependensOldQuest(const QuestData& finished) {
    if (finished.OpenSomethingAfterComplited == "HideTempSeller")
        town().HideTempSeller();
    else if (finished.OpenSomethingAfterComplited == "OpenTelejki")
        town().ShowTelejki();

    const QuestData* next = firstOf(quests(), isUntouched);
    if (!next)
        return;
    if (next->QuestType == BUY_SOMETHING && next->TextItemForComplited == "pick")
        town().OpenPick();
    else if (next->QuestType == BUILD_BUILDING)
        town().OpenNextBuild(next->TextItemForComplited);
    town().CheckCanOpenNewTemporarySeller();
    town().Save();
}

Routine QuestController::WaitAndShowArrowAgeen() {
    if (!_currentQuest)
        co_return;
    // The extra half second lets the pause in `showQuest` end first: for a pause of 2 this wakes
    // at 2.5. If `SetInfoQuest` has made a first flight by then, `_showArrowFirstNeed` is false
    // and no second flight follows.
    co_await seconds(_currentQuest->WaitTimeToStart + 0.5f);
    _openingFlightDue = false;
    // Choosing in the pause after a reward would begin the next quest, and the follow-ups would then pass it over.
    if (!_showArrowFirstNeed || _waitForNextQuest)
        co_return;
    if (_currentQuest && !_currentQuest->IsComplited)
        _camera->FolowToArraw(arrowOf(*_currentQuest));
    else
        CheckLootWindowsNeedOpen();
}

bool QuestController::QuestIsComplited(std::string_view name) {
    setUp();
    return firstOf(quests(), [&](const QuestData& quest) { return quest.Code == name && isFinished(quest); });
}

bool QuestController::QuestIsComplited(std::string_view something, bool needRewardTaked) {
    setUp();
    return firstOf(quests(), [&](const QuestData& quest) {
        return quest.OpenSomethingAfterComplited == something &&
               (needRewardTaked ? isFinished(quest) : quest.IsComplited);
    });
}

QuestTypeEnum QuestController::GetCurrentTypeQuest() const {
    return _currentQuest ? _currentQuest->QuestType : NONE;
}

std::string QuestController::GetCurrentQuestTextItemForComplited() const {
    return _currentQuest ? _currentQuest->TextItemForComplited : "";
}

bool QuestController::asksToUpgrade(std::string_view item) const {
    // With no current quest the type is `NONE`, so the null pointer is not dereferenced.
    return GetCurrentTypeQuest() == UPGRADE_LEVEL && _currentQuest->TextItemForComplited == item;
}

const QuestDataSetting* QuestController::settingOf(const QuestData& quest) const {
    const auto found = std::ranges::find(_questsDataSettingStart, quest.Code, &QuestData::Code);
    return found == _questsDataSettingStart.end() ? nullptr : &*found;
}

// Counts from 1, so the third definition gives 3, and 0 means no match. Code and text must both
// agree, whereas `settingOf` goes by the code alone.
int QuestController::stepOf(const QuestData& quest) const {
    const auto& chain = _questsDataSettingStart;
    const auto found = std::ranges::find_if(chain, [&](const QuestData& definition) {
        return definition.Code == quest.Code && definition.DescriptionText == quest.DescriptionText;
    });
    return found == chain.end() ? 0 : static_cast<int>(found - chain.begin()) + 1;
}

void ArrowQuestCollider::onHeroStay(HeroControllerArcade&) {
    _arrow->setActive(false);
    // May be reported repeatedly while the hero stays; `TrySetValue` drops whatever comes after
    // completion, so the arrival counts once.
    QuestController::Instance->TrySetValue(GO_TO_POINT, "", 1);
}

} // namespace dustmark
