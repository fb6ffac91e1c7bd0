/*
 * Turns a press into the hero's move out of cover through the rig above the main camera, and hands
 * the finger to that rig if the move is accepted.
 */
#include "game/combat/indicators/button_to_shot_ui.h"

#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/core/entities_locator.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void ButtonToShotUI::onPointerDown(const ui::Pointer& pointer) {
    const Camera* camera = Camera::main();
    auto* rig = camera ? camera->object().findInParents<CameraControll>() : nullptr;
    if (_isBlock || !rig)
        return;
    if (!_checkInet && StaticSetting::internetDown()) {
        EntitiesLocator::Instance().mainUI->showInternetOff();
        return;
    }
    // Later presses on this button skip the connection test.
    _checkInet = true;
    if (rig->gunGoToShot())
        rig->takeFinger(pointer.finger);
}

} // namespace dustmark
