#pragma once

#include "game/topdown/mode_hud.h"

namespace dustmark {
class EnemyListUI;
class LeadBoardUI;
namespace ui {
class Text;
} // namespace ui
} // namespace dustmark

namespace dustmark::Deathmatch {

/// "01:00" for 60.
std::string clockText(int seconds);

/// Counts down to the start of the match, and through its last seconds. The parent of each text is shown with it.
class TopVeiwHeader : public Component {
public:
    Ref<ui::Text> countDown, countFinish;

    /// Begins after `pause` seconds and takes `delay` for each number. `callBack` may be empty.
    void StartCountDown(std::function<void()> callBack, float delay, float pause, bool isStart);

private:
    Routine CountDown(std::function<void()> callBack, float delay, float pause, bool isStart);
};

/// The arena's heads-up layer. It keeps the match clock.
class MainUI : public ModeHud {
public:
    static inline Ref<MainUI> Instance;

    Ref<TopVeiwHeader> header;
    Ref<ui::Text> timerText, moneyText;
    Ref<EnemyListUI> enemyListUI;
    Ref<LeadBoardUI> leadBoardUI;

    void StartCount();
    void ShowEndGame();
    /// Puts a kill on the feed and brings the board up to date.
    void AddEnemyName(const std::string& enemyName, const std::string& killedEnemyName, float displayTime);
    /// Shows what the hero's kills have earned, until the results window takes the counter over.
    void UpdateMoneyText();
    void UpdateMoneyTextValue(std::string value);

    // Buttons.
    /// The match goes on behind the options.
    void ShowSettingUI();
    /// Gives the match up, with its reward.
    void LoadMainGame();

private:
    void onCreate() override;
    void onUpdate() override;
    void showClock(int secondsLeft);

    float timer = 0;
    int oldTimer = 0;
    bool isEndTimerOn = false;
};

} // namespace dustmark::Deathmatch
