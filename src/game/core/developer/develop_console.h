#pragma once

#include "engine/scene/template.h"

namespace dustmark {

/// Developer mode's window of shortcuts. Its methods are the actions of that window's controls.
class DevelopConsole : public Component {
public:
    // ---- Set on the template.

    /// Its controls are found by name, at any depth.
    Ref<Object> windows;
    /// A frame-rate counter.
    Template Fps;

    void openDevCons();
    void closeDevCons();

    void changeBackTime();
    void changeSensa();
    void adsOff();
    void offJostik();
    /// How the reward box closes.
    void SetTypeAnimFilBox(int val);

    void loadLevelDropDown();
    void LoadLvlSlowBuller();
    void LoadGunLevel();
    void nextLevel();
    void winDev();
    // These two set what a player would have by this level, and reload it.
    void AdjustEnemyHP();
    void AdjustHeroDamage();
    void giveMeMoney();
    void ResetGame();

    void ShowDebugger();
    void ShowMediDebugger() { ShowDebugger(); }
    void ShowABConfig();
    void CloseABConfigWindow();
    void LeaderboardTime();
    void LeaderboardAddScore();

private:
    void onStart() override;

    template <class Control>
    Control& control(std::string_view name) const;
    void showValue(std::string_view scrollbar, float value) const;

    float _usualAimSpeed = 0;
};

/// Writes the frames drawn per second into the text on its object.
class FpsCounter : public Component {
    void onEnable() override { startRoutine(count()); }

    Routine count();
};

} // namespace dustmark
