#pragma once

#include "game/combat/aim_drag.h"

namespace dustmark {

class GameController;
class HandControllerBonus;
class HeroController;
class MainUI;

/// The eyes of a first-person level: a drag turns "FPS_char", and the hands fire for as long as it lasts.
/// It sits on the main camera.
class CameraControllFps : public AimDrag {
public:
    bool IsReloadAmo = false;
    bool LevelEnd = false;

    /// One bullet through the middle of the view.
    void shot();
    /// Sets the hands firing if they may. Without `hardCheck` it refuses when they have been set going already.
    bool chechShot(bool hardCheck);
    void reloadEnd();

    void levelWin(int moneyLevel, int moneyHeadShot);
    void levelLose();
    void levelResuraction();

    // A finger on a cancel button does not aim.
    void isButtonCancelEnter() { _isGuiButton = true; }
    void isButtonCancelExit() { _isGuiButton = false; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    bool isOverInterface() const;
    void beginLevel();
    void holdDrag(const dustmark::Touch& finger);
    void endDrag();
    void disarm();
    void setLevelEnd(bool ended);

    Ref<HeroController> _hc;
    Ref<MainUI> _mainUI;
    Ref<GameController> _gc;
    Ref<HandControllerBonus> _handContr;
    Ref<Object> _operator, _helper, _smallCross;
    bool _readyToAttack = false;
    bool _pistolStartShoting = false;
    bool _isFirstPricel = false;
    bool _isGuiButton = false;
};

} // namespace dustmark
