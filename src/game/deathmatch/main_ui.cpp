/*
 * Runs the match clock and the layer on top of the arena. StartCount shows the full time and
 * counts down, and its callback sets the timer and starts the game. From then on onUpdate takes
 * time off, redraws the clock when the rounded second changes, opens the final countdown and ends
 * the game at zero.
 */
#include "game/deathmatch/main_ui.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/audio_manager.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/score_panels.h"

namespace dustmark::Deathmatch {

namespace {

constexpr int startCount = 3, endCount = 5;

} // namespace

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// ---- The countdowns

void TopVeiwHeader::StartCountDown(std::function<void()> callBack, float delay, float pause, bool isStart) {
    startRoutine(CountDown(std::move(callBack), delay, pause, isStart));
}

Routine TopVeiwHeader::CountDown(std::function<void()> callBack, float delay, float pause, bool isStart) {
    co_await seconds(pause);
    const Ref<ui::Text> number = isStart ? countDown : countFinish;
    const Ref<Object> textContainer = number->object().parent();
    textContainer->setActive(true);
    for (int left = isStart ? startCount : endCount; left > 0; --left) {
        AudioManager::play(SoundTypesDeathmatch::TimeTick, object());
        number->text = toText(left);
        tween::punchScale(*textContainer, Vec3{0.3f}, 0.3f, 4);
        co_await seconds(delay);
    }
    AudioManager::play(SoundTypesDeathmatch::TimeTick, object());
    textContainer->setActive(false);
    if (callBack)
        callBack();
}

// ---- The heads-up layer

void MainUI::onCreate() {
    ModeHud::onCreate();
    Instance = *this;
}

void MainUI::StartCount() {
    const auto begin = [this] {
        // The timer is filled before the game is on, because onUpdate ends a running match whose
        // timer is 0.
        timer = GameManager::Instance->gameTime;
        GameManager::Instance->StartGame();
    };
    showClock(roundToInt(GameManager::Instance->gameTime));
    header->object().setActive(true);
    header->StartCountDown(begin, 0.5f, 1, true);
}

void MainUI::onUpdate() {
    if (!matchIsOn())
        return;
    timer = std::max(timer - time().delta, 0.f);
    // Tested before the early return: in the last half second the clock already reads 0, so the
    // rounded value no longer changes when the time runs out.
    if (timer == 0)
        GameManager::Instance->EndGame();
    if (roundToInt(timer) == oldTimer)
        return;
    showClock(roundToInt(timer));
    // The clock turns to 5 with about 5.5 seconds left. The flag is not set back, so the final
    // countdown starts once.
    if (oldTimer <= endCount && !std::exchange(isEndTimerOn, true))
        header->StartCountDown({}, 1, 0, false);
}

void MainUI::showClock(int secondsLeft) {
    oldTimer = secondsLeft;
    timerText->text = clockText(secondsLeft);
}

void MainUI::ShowEndGame() {
    header->object().setActive(false);
    EnemyManager::Instance->HideHealthBars();
    SetHelperState(false);
    winLayer->setActive(true);
    AudioManager::play(SoundTypesDeathmatch::Win, HeroController::instance->object());
}

void MainUI::AddEnemyName(const std::string& enemyName, const std::string& killedEnemyName, float displayTime) {
    enemyListUI->AddEnemyName(enemyName, killedEnemyName, displayTime);
    leadBoardUI->UpdateLeadersBoard();
}

void MainUI::UpdateMoneyText() {
    if (matchIsOver())
        return;
    // Worked out from kills, not from the coins collected: 3 kills at 40 show 120, however many
    // coins have landed.
    const int kills = EnemyManager::Instance->MainPlayer().coutnKills;
    UpdateMoneyTextValue(toText(kills * LevelManager::Instance->moneyPerKill()));
}

void MainUI::UpdateMoneyTextValue(std::string value) {
    moneyText->text = std::move(value);
}

void MainUI::ShowSettingUI() {
    settingWindows->setActive(true);
}

void MainUI::LoadMainGame() {
    LevelManager::Instance->LoadMainGame(false);
}

} // namespace dustmark::Deathmatch
