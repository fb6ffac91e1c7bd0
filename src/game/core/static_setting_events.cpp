/*
 * Builds the game's analytics events and passes them to the analytics and attribution services.
 * Most senders go through `SendEvent`, which adds standing parameters from a save and normalises
 * the values; a few log directly and skip both steps. Level details come from the installed game
 * controller or, where there is none, from a stand-by one kept for the launch. Scenes without a
 * controller can lend their save instead, which then supplies the standing parameters and the
 * arcade loop count.
 */
#include "game/core/static_setting.h"

#include "engine/base/launch.h"
#include "engine/base/text.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/time_to_play_all_time_inner.h"
#include "platform/analytics.h"

// The analytics senders, and what they tell of the current level.
namespace dustmark::StaticSetting {
namespace {

// `save` is a plain pointer into something that `owner` keeps alive, so it may be followed only
// while `owner` still refers to a living component.
struct LentSave {
    Ref<Component> owner;
    const Save* save = nullptr;
};

// Read the loan through this function and not from `LentSave` directly: it gives null once the
// owner is gone, or if nothing was lent.
const Save* lentSave() {
    const LentSave& lent = perLaunch<LentSave>();
    return lent.owner ? lent.save : nullptr;
}

/// Events are also sent where no level is running; they then tell the values of a controller that has loaded nothing.
GameController& controller() {
    GameController* installed = GameController::gameController.peek();
    return installed ? *installed : perLaunch<GameController>();
}

void addStandingParameters(EventParams& params) {
    // An installed controller's save wins over a lent one. With neither, the event goes out
    // without any standing parameters, playtime included.
    const Save* save = GameController::gameController ? &controller().GetSave() : lentSave();
    if (!save)
        return;
    // A caller's own "level_count" is kept, so the key is not sent twice. The three parameters
    // below are added without such a test, so callers should not pass those keys themselves.
    if (std::ranges::find(params, "level_count", &EventParams::value_type::first) == params.end())
        params.emplace_back("level_count", save->levelCountForAds);
    params.emplace_back("soft_balance", save->money);
    params.emplace_back("payer", save->adsOffPurchase ? 1 : 0);
    // Taken from the running clock and not from the save, whose stored time may be older.
    params.emplace_back("playtime", TimeToPlayAllTimeInner::GetSecondPlay());
}

} // namespace

// One loan is held at a time: a later call replaces the earlier one. `save` is not copied, so it
// must live at least as long as `owner`, and later changes to it show up in the events.
void lendSave(Component& owner, const Save& save) {
    perLaunch<LentSave>() = {owner, &save};
}

int getLoopCount() {
    return loopOfLevel(controller().CurrLevel);
}

int GetLoopCountArcade() {
    // Without a lent save, level 1 is assumed, which gives loop 1. An installed controller is not
    // consulted here.
    return loopOfLevel(lentSave() ? lentSave()->currLevel : 1);
}

// "level_8(b)" becomes "level_8", while "level_15(Boss)" stays whole and is turned into
// "level_15(boss)" only later, by `SendEvent`. Lower-casing the name before these replacements
// would strip the boss mark.
std::string eventLevelName() {
    // "(Boss)" does not match, and the reports know the boss levels by it.
    return replaceAll(replaceAll(activeScene().name, "(b)", ""), "(boss)", "");
}

std::string eventLevelType() {
    // The bonus type is tested first, so a bonus level is reported as "bonus" even if `IsBoss` is
    // set.
    return controller().gameType == GameTypes::Bonus ? "bonus" : controller().IsBoss ? "boss" : "normal";
}

// `dict` is taken by value, because it is extended and rewritten here; the caller's list stays as
// it was.
void SendEvent(const std::string& event_name, EventParams dict, bool) {
    // Must come before the loop, so that the standing parameters are logged and normalised like
    // the caller's own.
    addStandingParameters(dict);
    MyDebug::Log("---------- SendEvent {}----------", event_name);
    for (auto& [key, value] : dict) {
        // Logs the value as it was passed in; the service receives the form made on the next line.
        MyDebug::Log("SendEvent {} Key:{} Value:{}", event_name, key, value.text());
        // Numbers become text here as well. "Main Menu" is sent as "main_menu"; keys are left
        // alone.
        value = lowerCase(replaceAll(value.text(), " ", "_"));
    }
    services::analytics().logEvent(event_name, dict);
}

void SendAdsEvent(const std::string& eventsType, const std::string& ad_type, const std::string& placement,
                  const std::string& result) {
    SendEvent(
        eventsType,
        {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", InternetUp() ? 1 : 0}});
}

// Takes its level and ad count as arguments and its loop from the lent save, so it does not depend
// on a game controller's level. Since "level_count" is given here, `addStandingParameters` leaves
// it out.
void SendAdsEventInter(const std::string& event_name, const std::string& place, const std::string& result,
                       int currLevel, int levelCountForAds) {
    SendEvent(event_name, {{"ad_type", "interstitial"},
                           {"placement", place},
                           {"result", result},
                           {"connection", "1"},
                           {"level_number", currLevel - 1},
                           {"level_name", "level_arcade"},
                           {"level_count", levelCountForAds},
                           {"level_loop", GetLoopCountArcade()},
                           {"level_type", "acrade"}});
}

// Passes no "level_count", so that value comes from the save, if there is one.
void SendMainWindowsEvent(int number, const std::string& name, int numberLoop, const std::string& type) {
    SendEvent("main_window",
              {{"level_number", number}, {"level_name", name}, {"level_loop", numberLoop}, {"level_type", type}});
}

void SendEventSkinUnlock(const std::string& skinType, const std::string& skinName, const std::string& unlockType) {
    SendEvent("skin_unlock", {{"skin_type", skinType}, {"skin_name", skinName}, {"unlock_type", unlockType}});
}

void SendEventFreeBundleWindows(const std::string& type, const EquipForQueue* eq) {
    GameController& level = controller();
    // Without `eq`, the queue's first entry is read from the controller's save, so callers that
    // pass none rely on there being an entry at index 0.
    const EquipForQueue& prize = eq ? *eq : level.GetSave().QueueEquips.GetIndex(0);
    // "level_number" is one below `CurrLevel`, as in the close-game and video events; the
    // cross-promotion and challenge events send `CurrLevel` itself.
    SendEvent("free_bundle_window", {{"level_number", level.CurrLevel - 1},
                                     {"level_name", eventLevelName()},
                                     {"level_type", eventLevelType()},
                                     {"skin_type", nameOf(prize.EquipType)},
                                     {"skin_name", prize.Level},
                                     {"level_count", level.LevelCountForAds()},
                                     {"level_loop", getLoopCount()},
                                     {"upgrade_name", level.isReloadUpdateBundle ? "reload_12" : "aim_12"},
                                     {"result", type}});
}

void SendEventCloseGame(const std::string& names, float timerLevel, int procent, int continues) {
    SendEvent(names, {{"level_number", controller().CurrLevel - 1},
                      {"level_name", eventLevelName()},
                      {"result", "game_closed"},
                      {"time", roundToInt(timerLevel)},
                      {"level_count", controller().LevelCountForAds()},
                      {"level_loop", getLoopCount()},
                      {"progress", procent},
                      {"continue", continues},
                      {"level_type", eventLevelType()}});
}

// The caller describes only the ad; the level details are read at the moment of sending, so call
// this before the level or scene changes.
void SendEventVideoAdsWatch(const std::string& ad_type, const std::string& placement, const std::string& result) {
    SendEvent("video_ads_watch", {{"ad_type", ad_type},
                                  {"placement", placement},
                                  {"result", result},
                                  {"connection", "1"},
                                  {"level_number", controller().CurrLevel - 1},
                                  {"level_name", eventLevelName()},
                                  {"level_count", controller().LevelCountForAds()},
                                  {"level_loop", getLoopCount()},
                                  {"level_type", eventLevelType()}});
}

void SendArcadeStep(int step, const std::string& step_name, int lvl) {
    // Goes straight to the service: no standing parameters, and `step_name` keeps its capitals and
    // blanks. The cross-promotion and challenge events below do the same.
    services::analytics().logEvent("arcade_step", {{"step", step}, {"step_name", step_name}, {"level", lvl}});
}

void CrossPromoEventClick(const std::string& game) {
    services::analytics().logEvent("crosspromo_click", {{"level_number", controller().CurrLevel}, {"game", game}});
}

void ChallaneEventOpen(const std::string& types) {
    services::analytics().logEvent("challenges_window_open",
                                   {{"level_number", controller().CurrLevel}, {"type", types}});
}

void ChallaneEventClose(const std::string& clickType, const std::string& typeWindows) {
    services::analytics().logEvent(
        "challenges_window_close",
        {{"level_number", controller().CurrLevel}, {"click", clickType}, {"type", typeWindows}});
}

void SendEventLevelArchivedAppFlyer(int lvl) {
    MyDebug::Log("SendEventLevelArchivedAppFlyer lvl:{}", lvl);
    // The level is part of the event's name and the parameter list is empty: level 5 sends
    // "level_5_achieved". This goes to the attribution service, not to analytics.
    services::attribution().sendEvent(fmt::format("level_{}_achieved", lvl), {});
}

} // namespace dustmark::StaticSetting
