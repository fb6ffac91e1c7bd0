/*
 * Turns small level objects towards the camera and runs their short lives. The two bars share
 * showFill(), which writes a share into the material; the grenade bar is driven from outside,
 * while the health bar reads its enemy on each update and switches itself off when its timer runs
 * out.
 */
#include "game/combat/indicators/floating_markers.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/combat/human.h"

namespace dustmark {
namespace {

void showFill(Object& bar, float share) {
    if (const Camera* camera = Camera::main()) {
        const Vec3 sight = normalized(bar.position() - camera->object().position());
        // Built from the line of sight and the camera's right, so the bar stays level on the
        // screen even when the camera looks down.
        bar.setRotation(lookRotation(sight, cross(sight, camera->object().right())));
    }
    bar.get<MeshRenderer>().material().fill = share;
}

} // namespace

void GrenadeWaitBar::Show(float curr, float max) {
    UpdateParams(curr, max);
    object().setActive(true);
}

void GrenadeWaitBar::UpdateParams(float curr, float max) {
    showFill(object(), curr / max);
}

void GrenadeWaitBar::Hide() {
    object().setActive(false);
}

void HealthBar::setEnemy(Human& enemy) {
    _enemy = enemy;
}

void HealthBar::hideBegin() {
    // onUpdate() switches the object off, so a new hit has to switch it on as well as restart the
    // timer.
    object().setActive(true);
    _timer = shownSeconds;
}

void HealthBar::onUpdate() {
    if (!_enemy)
        return;
    const bool wounded = _enemy->CurrHP < _enemy->MaxHP;
    object().get<MeshRenderer>().setEnabled(wounded);
    // The cast keeps the fraction: 30 of 120 gives 0.25.
    if (wounded)
        showFill(object(), static_cast<float>(_enemy->CurrHP) / _enemy->MaxHP);
    _timer -= time().delta;
    if (_timer < 0)
        object().setActive(false);
}

void CameraFacingBarBeh::onUpdate() {
    if (const Camera* eye = camera ? camera.get() : Camera::main())
        object().setRotation(eye->object().rotation());
}

void TextDamageUI::onStart() {
    destroy(object(), 2);
}

void TextDamageUI::onUpdate() {
    constexpr float driftSpeed = 0.6f;
    object().translate((object().forward() + axis::up) * driftSpeed * time().delta);
}

} // namespace dustmark
