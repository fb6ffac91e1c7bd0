/*
 * Looks up a shake template by type, scales it by strength and hands it to AxisShakes, which moves
 * the chosen object on every update. The static Instance is set on creation and is what
 * ObjectShaker reads its templates through, so a CamShake has to exist before any ObjectShaker is
 * asked to shake.
 */
#include "game/combat/cam_shake.h"

#include "game/combat/camera_controll.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"
#include "platform/device.h"

namespace dustmark {
namespace {

constexpr float noPositionWithin = 1e-5f;

// Only the move and turn sizes are scaled; speeds and durations stay those of the template, so a
// distant cause shakes less but just as long.
ShakeValues atStrength(ShakeValues values, float strength) {
    values.power *= strength;
    values.powerRot = StaticSetting::GetPowerRot(values.powerRot) * strength;
    return values;
}

// The top-down modes shake too, and have no level controller.
bool sniperLevelIsOver() {
    const auto& controller = GameController::gameController;
    return controller && controller->gameType == GameTypes::Sniper && controller->CameraController() &&
           controller->CameraController()->LevelEnd;
}

bool vibrationIsOn() {
    const auto& controller = GameController::gameController;
    return controller ? controller->VibroEnable : readSave().vibroEnable;
}

} // namespace

void CamShake::onCreate() {
    Instance = this;
    if (!shakeObject)
        shakeObject = object();
    // Read after shakeObject is settled, since the rest position has to be that of the object that
    // really shakes.
    _axes.startPos = shakeObject->localPosition();
}

void CamShake::onUpdate() {
    // Once a sniper level has ended the object stays where the shake left it;
    // ResetShakeObjectPosition puts its position back when play resumes.
    if (!sniperLevelIsOver())
        _axes.update(*shakeObject);
}

const CamShake::ShakeTemplates* CamShake::findTemplate(ShakeType shakeType) const {
    if (shakeType == ShakeType::empty)
        return nullptr;
    for (const ShakeTemplates& candidate : ShakeTemplatesList) {
        // Works on a copy, so the list keeps its blanks: "Hero gun shoot" is compared as
        // "Hero_gun_shoot".
        std::string name = candidate.name;
        std::ranges::replace(name, ' ', '_');
        if (name == nameOf(shakeType))
            return &candidate;
    }
    return nullptr;
}

void CamShake::Shake(ShakeType shakeType, bool vibrate, Vec3 position) {
    // Comes before the lookup, so the device vibrates even for a type without a template.
    if (vibrate)
        Vibrate();
    const ShakeTemplates* found = findTemplate(shakeType);
    if (!found)
        return;
    const bool fallsOff = found->useDistance && length(position) >= noPositionWithin;
    // A cause 20 away with a maxDistance of 50 loses 0.4, which leaves a strength of 0.6.
    const float lost = fallsOff ? inverseLerp(0, found->maxDistance, distance(shakeObject->position(), position)) : 0;
    // Kept already scaled, so that TestShake can repeat the last shake exactly.
    _applied = atStrength(*found, 1 - lost);
    _axes.ShakeShoot(_applied, isRandomOn);
}

void CamShake::Vibrate() {
    if (!vibrationIsOn())
        return;
    // A failing device is only logged; the shake that follows in Shake still runs.
    try {
        services::device().vibrate();
    } catch (const std::exception& failure) {
        MyDebug::Log("{}", failure.what());
    }
}

void CamShake::ResetShakeObjectPosition() {
    shakeObject->setLocalPosition({});
}

void CamShake::TestShake() {
    if (shakeTypeTest == ShakeType::empty)
        _axes.ShakeShoot(_applied, isRandomOn);
    else
        Shake(shakeTypeTest);
}

void ObjectShaker::Shake(ShakeType shakeType) {
    // Always at full strength: useDistance is not consulted here.
    if (const auto* found = CamShake::Instance->findTemplate(shakeType))
        _axes.ShakeShoot(atStrength(*found, 1), true);
}

} // namespace dustmark
