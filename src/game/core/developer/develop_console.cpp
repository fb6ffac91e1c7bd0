/*
 * Gives developers shortcuts through the game: settings, jumps between levels, progress, gifts and
 * service windows. Its methods find their controls by name under `windows` and act directly on the
 * game controller, the preferences and other shared objects. The methods that rewrite progress
 * change the controller first and load a scene last, so that the scene starts from the new values.
 * The frame counter at the end runs on its own, from a count of drawn pictures.
 */
#include "game/core/developer/develop_console.h"

#include "engine/render/draw_list.h"
#include "engine/storage/commit.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/combat/camera_controll.h"
#include "game/core/biom_setting.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/hp_level_system.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/league_controller.h"
#include "game/services/ab_config.h"
#include "game/services/max_ads.h"
#include "game/ui/main_ui.h"
#include "platform/advertising.h"
#include "platform/device.h"

namespace dustmark {
namespace {

constexpr int gunLevelScene = 76;
/// On the console's scale, which runs from 0 to 0.1, this stands for the level's own aiming speed.
constexpr float usualSensitivity = 0.05f;
constexpr float firstMoneyMultiplier = 5.5f;
constexpr int firstDamage = 80, damagePerUpgrade = 15;
constexpr int giftGold = 10, giftMoney = 10'000, giftCards = 100, giftScore = 50'000;
constexpr const char* giftItem = "grebaniy chiter";
constexpr const char* configPanel = "AB Config Text window";

struct DrawCount {
    std::int64_t pictures = 0;

    DrawCount() {
        // The callback adds nothing to draw; it only counts how often it is asked. It holds
        // `this`, so the object must neither move nor go away while the source is registered,
        // which is why count() gets it from perLaunch.
        addDrawListSource([this](std::vector<DrawList>&) { ++pictures; });
    }
};

GameController& controller() {
    return *GameController::gameController;
}

/// Without the fade, and without counting as a level that was abandoned.
void jumpTo(int buildIndex) {
    preferences().setString("levelStart", "false");
    loadScene(buildIndex);
}

std::string textOf(const ABConfigValue& value) {
    // Flags are picked out first because they have their own wording; numbers and text share the
    // plain formatting below.
    if (const bool* flag = std::get_if<bool>(&value))
        return MyDebug::flagText(*flag);
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

ABConfigValue currentValue(ABConfigKeys key, const ABConfigValue& fallback) {
    // The key alone does not tell its type, so the type held by the default picks the getter. The
    // default's value is not used.
    if (std::holds_alternative<int>(fallback))
        return ABConfig::GetInt(key);
    if (std::holds_alternative<float>(fallback))
        return ABConfig::GetFloat(key);
    if (std::holds_alternative<bool>(fallback))
        return ABConfig::GetBool(key);
    return ABConfig::GetString(key);
}

} // namespace

template <class Control>
Control& DevelopConsole::control(std::string_view name) const {
    // The lookup is by name on each call, so a control renamed in the scene must be renamed here
    // as well.
    return windows->descendant(name).get<Control>();
}

void DevelopConsole::onStart() {
    // loadLevelDropDown turns a position back into a level by adding 1, so the options must start
    // at level 1 and leave no gaps.
    for (int level = 1; level <= StaticSetting::MaxLevel; ++level)
        control<ui::Dropdown>("DropdownLevel").options.push_back(fmt::format("Level_{}", level));
    control<ui::Toggle>("offAds").setOnSilently(controller().adsOff);
    control<ui::Text>("version").text = "v." + services::device().applicationVersion();
    // Kept as the fixed base for changeSensa, which overwrites cameraSpeed.
    if (const Ref<CameraControll> aim = controller().CameraController())
        _usualAimSpeed = aim->cameraSpeed;
    if (StaticSetting::DevMenuEnable && StaticSetting::EnabeFPS && Fps)
        instantiate(Fps, object());
}

void DevelopConsole::openDevCons() {
    windows->setActive(true);
    showValue("Scrollbar", StaticSetting::WaitToBack());
    showValue("sensa", usualSensitivity);
}

void DevelopConsole::closeDevCons() {
    windows->setActive(false);
}

// ---- Settings

void DevelopConsole::showValue(std::string_view scrollbar, float value) const {
    windows->descendant(scrollbar).child("value").get<ui::Text>().text = fmt::format("{:.2f}", value);
}

void DevelopConsole::changeBackTime() {
    StaticSetting::WaitToBack() = control<ui::Slider>("Scrollbar").value();
    showValue("Scrollbar", StaticSetting::WaitToBack());
}

void DevelopConsole::changeSensa() {
    const float sensitivity = control<ui::Slider>("sensa").value() / 10;
    // Scaled from the remembered speed and not the current one, so repeated changes do not
    // multiply up. A slider at 0.5 gives 0.05 and the usual speed; at 1 it gives 0.1 and twice
    // that speed.
    if (const Ref<CameraControll> aim = controller().CameraController())
        aim->cameraSpeed = _usualAimSpeed * sensitivity / usualSensitivity;
    showValue("sensa", sensitivity);
}

void DevelopConsole::adsOff() {
    EntitiesLocator::Instance().maxAds->setOff(control<ui::Toggle>("offAds").isOn());
}

void DevelopConsole::offJostik() {
    // Switching the toggle on hides both hints. Without a MainUI there is nothing to hide.
    if (const Ref<MainUI> lobby = controller().MainUI)
        for (const char* hint : {"Cross", "Hand"})
            lobby->object().descendant("HELPER").child(hint).setActive(!control<ui::Toggle>("offJostik").isOn());
}

void DevelopConsole::SetTypeAnimFilBox(int val) {
    preferences().setInt("typeAnimFillBox", val);
}

// ---- Progress

void DevelopConsole::loadLevelDropDown() {
    const int position = control<ui::Dropdown>("DropdownLevel").value();
    controller().CurrLevel = position + 1;
    // The multiplier rises by 1 a level: level 1 gets 5.5 and level 10, at position 9, gets 14.5.
    controller().MultiMoney = firstMoneyMultiplier + static_cast<float>(position);
    controller().saveGame();
    // The level number doubles as the scene's build index.
    jumpTo(controller().CurrLevel);
}

void DevelopConsole::LoadLvlSlowBuller() {
    constexpr int entryCount = 3;
    Save& save = controller().GetSave();
    // An existing list is left alone. An empty one gets three entries: starting from level 1 these
    // are levels 1, 2 and 3, and the next level becomes 4. Level names are looked up from 0, hence
    // `level - 1`.
    if (save.CurveBulletDataChalange.empty()) {
        for (int level = save.CurrentSlowBulletLevel; level < save.CurrentSlowBulletLevel + entryCount; ++level)
            save.CurveBulletDataChalange.emplace_back(level, 0, GameController::TypeChalange::Curve_bullet,
                                                      StaticSetting::GetSlowBulletLevelName(level - 1));
        save.CurrentSlowBulletLevel = entryCount + 1;
        controller().saveGame();
    }
    const auto& scenes = control<ui::Dropdown>("DropdownSlowLevel");
    loadScene(scenes.options.at(scenes.value()));
}

void DevelopConsole::LoadGunLevel() {
    loadScene(gunLevelScene);
}

void DevelopConsole::nextLevel() {
    controller().developNexLevel();
}

void DevelopConsole::winDev() {
    closeDevCons();
    controller().delevelopWin();
}

void DevelopConsole::AdjustEnemyHP() {
    // Built from scratch, so using this twice does not raise the health twice. The loop adds each
    // type's coefficient once per level already passed: four times at level 5, not at all at level
    // 1.
    LevelHpSystemEnemy health;
    health.InitSystem(*HpLevelSystemSetting::Instance);
    for (int level = 1; level < controller().CurrLevel; ++level)
        for (EnemyDataLevelHpSystem& type : health.AllTypes)
            type.CurrLevel += type.GlobalCoeficent;
    controller().LevelHpSystem() = health;
    controller().saveGame();
    jumpTo(activeScene().index);
}

void DevelopConsole::AdjustHeroDamage() {
    int upgrades = 0;
    // Counts the upgrade windows of the levels before the current one, each adding 0 or 1. Three
    // of them give 80 + 15 * 3 = 125 damage and an upgrade level of 4. In the slow bullet mode
    // none count, which leaves 80 and 1.
    for (int level = 1; level < controller().CurrLevel; ++level)
        upgrades += BiomSetting::Instanse->NeedToShotUpgradeWindows(level);
    controller().SetDebugHeroDamage(firstDamage + damagePerUpgrade * upgrades, 1 + upgrades);
    jumpTo(activeScene().index);
}

void DevelopConsole::giveMeMoney() {
    using enum CardsData::CardTypeEnum;
    controller().MoneyGold += giftGold;
    // The gift goes through the spending call with its sign turned, so a negative price pays out.
    controller().moneySpend(-giftMoney, "buy", giftItem);
    for (const auto colour : {blue, yellow, pink})
        controller().SetCart(colour, giftCards, "buy", giftItem);
    controller().saveGame();
}

void DevelopConsole::ResetGame() {
    // Progress lives in the save file and values such as "levelStart" in the preferences, so both
    // have to go before the first scene is loaded again.
    stageRemoval(dataFolder() / StaticSetting::GameFileName);
    preferences().clear();
    loadScene(0);
}

// ---- Services

void DevelopConsole::ShowDebugger() {
    services::advertising().showDebugger();
}

void DevelopConsole::ShowABConfig() {
    const auto result = ABConfig::Instance->LoadingResult();
    std::string lines = fmt::format("LoadingResult: {}\n", result ? nameOf(*result) : "");
    // The defaults drive the list, so a key without a default does not show up. Each line sets the
    // value in force beside its default.
    for (const auto& [key, fallback] : ABConfigDefaults::Dictionary())
        lines +=
            fmt::format("{} = {} (default:{})\n", nameOf(key), textOf(currentValue(key, fallback)), textOf(fallback));
    Object& panel = windows->descendant(configPanel);
    panel.child("text").get<ui::Text>().text = lines;
    panel.setActive(true);
}

void DevelopConsole::CloseABConfigWindow() {
    windows->descendant(configPanel).setActive(false);
}

void DevelopConsole::LeaderboardTime() {
    LeagueController::Instance->SetDebugSeasonEndTime();
    closeDevCons();
}

void DevelopConsole::LeaderboardAddScore() {
    LeagueController::Instance->UpdatePlayersScores(giftScore, -1);
    closeDevCons();
}

// ---- The frame rate

// Ticks keep their pace on a slow machine; only the pictures get fewer.
Routine FpsCounter::count() {
    const DrawCount& drawn = perLaunch<DrawCount>();
    while (true) {
        // The total is never reset; the difference over one real second is the rate, so 600
        // followed by 660 reads "60 FPS". Several counters can therefore share one total, and the
        // first figure appears after a second.
        const auto before = drawn.pictures;
        co_await realSeconds(1);
        object().get<ui::Text>().text = fmt::format("{} FPS", drawn.pictures - before);
    }
}

} // namespace dustmark
