#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Camera;
class CameraControll;
class GameController;
class MainUI;

/// Zooms the scope in and out, and swaps the controls of cover and aim. It sits on the object "Operator".
class OperatorController : public Component {
public:
    void pricelFovIn();
    void pricelFovOut();
    /// Shows the aiming controls, or those of the cover.
    void swichCanvasUIItem(bool inShot);
    /// The end of the zoom-out.
    void EndFov();

private:
    void onCreate() override;
    void onStart() override;

    void endZoomIn();
    void showAimingControls();
    void showCoverControls();
    bool hasBonusWeapon() const;
    bool heroMustHide() const;
    float zoomSeconds() const;

    Ref<Camera> _camMain;
    Ref<CameraControll> _camContr;
    Ref<MainUI> _mainUI;
    Ref<GameController> _gc;
    Ref<Object> _helper, _optionButton, _smallCross;
    float _fovIn = 0;
    float _fovOut = 0;
};

} // namespace dustmark
