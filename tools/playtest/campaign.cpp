#include "playtest/campaign.h"

#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "game/core/entities_locator.h"
#include "game/core/fade_load_screen.h"
#include "game/core/game_controller.h"
#include "playtest/bot.h"
#include "playtest/shopper.h"

namespace dustmark {
namespace {

constexpr float reactionSeconds = 0.25f;
constexpr float patienceSeconds = 120;
/// Some offers open a moment after the scene.
constexpr float lobbySettlingSeconds = 1;
constexpr int mostTries = 12;

struct Press {
    /// The end of the widget's path.
    std::string_view path;
    /// For a button that can be pressed when it should not be.
    bool (*wanted)() = nullptr;
    /// Seconds to wait afterwards, for a step that follows late.
    float linger = 0;
};

/// The way through every window that can stand between two levels. The first that can be pressed is. Nothing here asks
/// for an advertisement, or buys more than a tutorial insists on.
const std::vector<Press> presses{
    {"Consent/Continue"},
    {"Advert/Finish"},
    {"NoInternet_window_new/Panel/Retry"},
    {"OPTIONS_window_new/Panel/Close"},
    {"RELOAD_window_new/Panel/Answers/Close"},
    {"Rate_window_new/Panel/Close"},
    {"Store/Cancel"},
    {"PackClaim/Panel/Claim"},
    {"InAppShop/Close"},
    {"ADS_OR_NOADS_window_new/Panel/Close"},
    {"NO_ADS_popup/Window/Panel/Close"},
    {"SeasonEnd/Panel/Claim"},
    {"LeaderBoard/Header/Back"},
    {"ChallengeOffer/Panel/Later"},
    {"BonusAnnouncement/Panel/Ok"},
    {"Challenges/Close"},
    {"TutorShop/Tab_hero"},
    {"CharUpgradeTutor/Slot_iventory_1/Open/Button_money"},
    {"CharUpgradeTutor/Slot_iventory_2/Open/Button_money"},
    {.path = "Perk_popup/Button_free", .linger = 2},
    {"TutorHelper/Tab_play"},
    {"Close_shop"},
    {"RewardBox/Window/Button_cancel"},
    {"TutorBuyDamage/Update_damage/UP_Button"},
    {"Close_not_money"},
    {"Leave_upgrades"},
    {"Free/CLAIM_Button"},
    {"CLAIM_NO_AD_Button"},
    {"RESTART_Button"},
    {"WinWindow/Panel/Claim"},
    {"LoseWindow/Panel/Answers/Quit"},
};

void pressSomething(Driver& driver, Purse purse) {
    if (purse == Purse::Open && buyDamage(driver))
        return;
    for (const Press& press : presses)
        if ((!press.wanted || press.wanted()) && driver.tryTap(press.path))
            return driver.run(press.linger);
}

std::string pressableWidgets() {
    std::string paths;
    for (const Widget& widget : visibleWidgets())
        if (widget.pressable)
            paths += " " + widget.path;
    return paths;
}

void pressUntil(Driver& driver, const char* goal, const std::function<bool()>& reached, Purse purse = Purse::Shut) {
    const double end = driver.seconds() + patienceSeconds;
    while (!reached()) {
        if (driver.seconds() > end)
            throw Refusal{"found no way to {} in \"{}\"; pressable:{}", goal, activeScene().name, pressableWidgets()};
        pressSomething(driver, purse);
        driver.run(reactionSeconds);
    }
}

bool levelWaitsForFire() {
    const Ref<GameController> level = GameController::gameController;
    if (!level || level->pause || level->CanShowTutorForNewShop() || !level->AnyWindowsIsOpenQueue.empty())
        return false;
    if (level->FooterHididng && EntitiesLocator::Instance().footerController)
        return false;
    if (time().inScene < lobbySettlingSeconds || findFirst<FadeLoadScreen>())
        return false;
    // In first person the fire button is only a picture.
    return canTap(level->gameType == GameTypes::Bonus ? "OPTIONS_Button" : "HELPER/button");
}

/// Counts the hero's shots by ear: only the sounds of his weapons have "shoot" in their paths.
struct ShotCounter : Entity {
    int shots = 0;

    ShotCounter() {
        audio::soundPlayed().subscribe(
            *this, [this](const std::string& path) { shots += contains(lowerCase(path), "shoot"); });
    }
};

Outcome tryLevel(Driver& driver, LevelReport& report) {
    const double began = driver.seconds();
    ShotCounter counter;
    const Outcome outcome = play(driver);
    ++report.tries;
    report.seconds += driver.seconds() - began;
    report.shots += counter.shots;
    return outcome;
}

} // namespace

void pressOnToLobby(Driver& driver) {
    pressUntil(driver, "the lobby", levelWaitsForFire);
}

void pressOnToNextLevel(Driver& driver, Purse purse) {
    const std::vector<Object*> roots = rootObjects();
    if (roots.empty() || levelWaitsForFire())
        throw Refusal{"no result window shows"};
    pressUntil(
        driver, "the next scene", [scenery = Ref{roots.front()}] { return !scenery; }, purse);
    pressOnToLobby(driver);
    if (purse == Purse::Open && levelUpSkin(driver))
        pressOnToLobby(driver);
}

void playCampaign(Driver& driver, int level, const std::function<void(const LevelReport&)>& onWon) {
    pressOnToLobby(driver);
    while (readSave().currLevel < level) {
        LevelReport report{readSave().currLevel, activeScene().name};
        while (readSave().currLevel == report.level) {
            if (report.tries == mostTries)
                throw Refusal{"level {} was not won in {} tries", report.level, mostTries};
            if (tryLevel(driver, report) == Outcome::Timeout)
                throw Refusal{"level {} came to no end", report.level};
            pressOnToNextLevel(driver, Purse::Open);
        }
        onWon(report);
    }
}

} // namespace dustmark
