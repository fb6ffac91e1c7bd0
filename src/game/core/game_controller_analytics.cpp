// What the level controller reports of a level, and how it learns that the last one was never finished.
#include "game/core/game_controller.h"

#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "game/combat/hero_controller.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

/// Which kind of level is under way, and how far it had got when the application was last put aside.
constexpr const char* levelStartKey = "levelStart";
// Written by storeProgress and read back by CheckClosedGameBefore, so the two methods have to
// agree on this key and on the number being kept as text.
constexpr const char* progressKey = "progress";
// Doubles as the default when the key is absent, so a first launch reads the same as a level that
// was closed properly.
constexpr const char* noLevel = "false";

// Ties the mark that is stored when a level starts to the event that reports its end.
// CheckClosedGameBefore goes from the one to the other, as the stored mark is what tells it the
// kind of the unfinished level.
struct LevelKind {
    const char* mark;
    const char* finishEvent;
};
// The marks outlive the application in the preferences. If one is changed, a level left unfinished
// under the old text matches no kind: its mark is cleared, but no event is sent for it.
constexpr LevelKind standardLevel{"standart", "level_finish"};
constexpr LevelKind curveChallenge{"curve", "curve_bullet_finish"};
constexpr LevelKind shooterLevel{"rovanta", "shooter_finish"};

// The enum value serves as the index, so the names have to stand in the order of GameTypes. A type
// added without a name here makes at() throw std::out_of_range instead of reading past the array.
const char* eventNameOf(GameTypes type) {
    constexpr std::array names{"sniper", "bonus", "gatling", "cannon", "pistol", "slowbullet"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace

void GameController::SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend) {
    StaticSetting::SendEvent(event_name, std::move(dict), isLevelSend);
}

// The challenge being played is the front entry, and at(0) throws if the list is empty. A win
// erases that entry and appends a new one when none is left, so after a win this already gives the
// next challenge.
int GameController::curveLevel() const {
    return _saveGame.CurveBulletDataChalange.at(0).LevelChalange;
}

// The level and the step are joined into one name: 12 and "_endLevel" give "12_endLevel". The
// first_start value follows CurrLevel, not the level passed in.
void GameController::sendTechnical(int level, std::string_view step) {
    SendEvent("technical",
              {{"step_name", fmt::format("{}{}", level, step)}, {"first_start", CurrLevel == 1 ? "1" : "0"}}, true);
}

void GameController::sendMainWindow() {
    const int number = gameType == GameTypes::SlowBullet ? curveLevel() : CurrLevel;
    StaticSetting::SendMainWindowsEvent(number, activeScene().name, _levelCountForAds, eventNameOf(gameType));
}

void GameController::SendEventLevelStart() {
    if (gameType == GameTypes::SlowBullet) {
        // Raised before the event is built, so the first curve level played reports a count of 1,
        // and sendLevelFinish later reports the same count for the same attempt.
        ++_saveGame.CountCurveLevelPlay;
        // From here until markNoLevelUnderWay, a closed application leaves this mark behind, which
        // is how the next start knows that the level was not finished.
        preferences().setString(levelStartKey, curveChallenge.mark);
        SendEvent("curve_bullet_start", {{"level_number", curveLevel()},
                                         {"level_name", StaticSetting::eventLevelName()},
                                         {"level_type", "curve"},
                                         {"level_count", _saveGame.CountCurveLevelPlay},
                                         {"level_loop", StaticSetting::GetLoopCountCurve(curveLevel())}});
        return;
    }
    preferences().setString(levelStartKey, standardLevel.mark);
    SendEvent("level_start", {{"level_number", CurrLevel},
                              {"level_name", StaticSetting::eventLevelName()},
                              {"level_type", StaticSetting::eventLevelType()},
                              {"level_count", _levelCountForAds},
                              {"level_loop", StaticSetting::getLoopCount()}});
}

// The level is a parameter because win() has already moved CurrLevel or the front challenge on by
// the time it reports. A win counts as 100 percent whatever the kill count says; other results
// take the share of enemies killed.
void GameController::sendLevelFinish(int level, const std::string& result) {
    const bool isCurve = gameType == GameTypes::SlowBullet;
    SendEvent((isCurve ? curveChallenge : standardLevel).finishEvent,
              {{"level_number", level},
               {"level_name", StaticSetting::eventLevelName()},
               {"result", result},
               {"time", roundToInt(_timerLevelPlay)},
               {"level_count", isCurve ? _saveGame.CountCurveLevelPlay : _levelCountForAds},
               {"level_loop", isCurve ? StaticSetting::GetLoopCountCurve(level) : StaticSetting::getLoopCount()},
               {"progress", result == "win" ? 100 : getProcentProgress()},
               {"continue", _continueThisLevel},
               {"level_type", isCurve ? "curve" : StaticSetting::eventLevelType()}});
}

// The order of the cases decides the result: a curve level reports "restart" in every case, and a
// lost escape outranks the hero's death. A plain "restart" on the other levels means that neither
// had happened.
void GameController::sendRestartFinish() {
    if (gameType == GameTypes::SlowBullet)
        sendLevelFinish(curveLevel(), "restart");
    else if (LoseEscape)
        sendLevelFinish(CurrLevel, "lose_escape");
    else
        sendLevelFinish(CurrLevel, _hc->HeroDead ? "lose_kill" : "restart");
}

// The archive is optional in the save and is created on first use, before CheckCanSend is asked.
// The game is saved only after a milestone has been sent.
void GameController::sendMilestone(int level) {
    auto& milestones = _saveGame.AppFlyerSendEventLevelArchive;
    if (!milestones)
        milestones.emplace();
    if (!milestones->CheckCanSend(level))
        return;
    StaticSetting::SendEventLevelArchivedAppFlyer(level);
    saveGame();
}

// The level number comes from the caller, since after a win CurrLevel already names the next level
// while the advertisement belongs to the one just won.
void GameController::sendInterstitialWatch(const std::string& placement, const std::string& result, int levelNumber) {
    SendEvent("video_ads_watch", {{"ad_type", "interstitial"},
                                  {"placement", placement},
                                  {"result", result},
                                  {"connection", "1"},
                                  {"level_number", levelNumber},
                                  {"level_name", StaticSetting::eventLevelName()},
                                  {"level_count", _levelCountForAds},
                                  {"level_loop", StaticSetting::getLoopCount()},
                                  {"level_type", StaticSetting::eventLevelType()}});
}

// Called by the win, the restart and leaveFor, so one level may pass here more than once; the
// repeated write stores the same text.
void GameController::markNoLevelUnderWay() {
    preferences().setString(levelStartKey, noLevel);
}

// The percentage is cut to a whole number: 3 kills of 8 store "37". A level without enemies stores
// "0".
void GameController::storeProgress() const {
    preferences().setString(progressKey, toText(getProcentProgress()));
}

// Has to run before SendEventLevelStart, which overwrites the mark of the previous level with that
// of the new one.
void GameController::CheckClosedGameBefore() {
    const std::string unfinished = preferences().getString(levelStartKey, noLevel);
    if (unfinished == noLevel)
        return;
    log::info("Game Closed before finish");
    // Cleared before the event goes out, so one unfinished level is not reported again at the next
    // start.
    markNoLevelUnderWay();
    // Missing or unreadable progress counts as 0, so the closed level is still reported.
    const int progress = parseInt(preferences().getString(progressKey, "0")).value_or(0);
    for (const LevelKind& kind : {standardLevel, curveChallenge, shooterLevel})
        if (unfinished == kind.mark)
            StaticSetting::SendEventCloseGame(kind.finishEvent, _timerLevelPlay, progress, _continueThisLevel);
}

} // namespace dustmark
