/*
 * Wears a resource node down blow by blow, throws out its parts and grows it back once it is
 * empty. `ExtractOne` counts hit points within a unit and then the units; the last unit starts
 * `regrow`, which refills the count. An empty node ignores blows, so a second `regrow` cannot
 * start while one runs.
 */
#include "game/arcade/resurs_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/pools.h"

namespace dustmark {

void InstancedProgressBar::SetValue(float v) {
    value = v;
    // The offset runs from -0.5 when empty to 0 when full, so 0.5 gives -0.25. `value` keeps the
    // unclamped number.
    renderer->material().textureOffset = {0, clamp01(v) * 0.5f - 0.5f};
}

void ResursController::onStart() {
    showProgress(false);
    _countResursInner = _countResurs;
    _hitToDropInner = _hitToDrop;
}

void ResursController::ExtractOne(int dam) {
    if (IsEmpty())
        return;
    object().get<ClipPlayer>().play("Mining");
    EffectPools::instance->PlayEffectResurs(ResursType, object().position() + axis::up);
    _hitToDropInner -= dam;
    if (_hitToDropInner > 0)
        return;
    --_countResursInner;
    // With 3 hit points, two blows of 2 leave 1 and then -1: one unit drops and the count returns
    // to 3, so surplus damage is not carried over.
    _hitToDropInner = _hitToDrop;
    for (int part = 0; part < _countPartInOne; ++part)
        dropPart();
    showStage();
    if (IsEmpty())
        startRoutine(regrow());
}

void ResursController::dropPart() {
    const Object& area = object().child("dropPoint");
    const Vec2 offset = rng().insideCircle() * area.get<GizmoDropPoint>().RaduisDrop;
    Object& part = *Ref<Object>{ResursPartPools::Instance->GetPoolPart(ResursType)};
    part.setPosition(object().position() + axis::up);
    auto& dropped = part.add<ResursPart>();
    part.setActive(true);
    dropped.SetPos(area.position() + Vec3{offset.x, 0, offset.y}, ResursType);
}

void ResursController::showStage() {
    constexpr int percentPerStage = 20;
    // With 4 of 5 units left, 80 percent gives stage 1; 0 percent gives stage 5, the last mesh,
    // and turns the collider off.
    const int percent = _countResursInner * 100 / _countResurs;
    const int stage = (100 - percent) / percentPerStage;
    object().child("Resourse/s_1").get<MeshRenderer>().mesh = _meshes.at(stage);
    object().get<Collider>().setEnabled(percent > 0);
}

void ResursController::showProgress(bool shown) {
    Object& progress = object().child("Progress");
    progress.getInChildren<InstancedProgressBar>().SetValue(0);
    progress.setActive(shown);
}

Routine ResursController::regrow() {
    showProgress(true);
    auto& bar = object().child("Progress").getInChildren<InstancedProgressBar>();
    for (_timeToRestoreInner = 0; _timeToRestoreInner <= _timeToRestore;) {
        _timeToRestoreInner += time().delta;
        bar.SetValue(_timeToRestoreInner / _timeToRestore);
        co_await nextFrame();
    }
    showProgress(false);
    // The count must be full before `showStage`, which derives the mesh and the collider's state
    // from it.
    _countResursInner = _countResurs;
    object().get<ClipPlayer>().play("Grow");
    showStage();
}

} // namespace dustmark
