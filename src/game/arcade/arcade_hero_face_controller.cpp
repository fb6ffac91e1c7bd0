/*
 * Follows the town's current face by comparing it on each update, and restarts the blinking when
 * it changes.
 */
#include "game/arcade/arcade_hero_face_controller.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/arcade/arcade_game_controller.h"

namespace dustmark {

void ArcadeHeroFaceController::onUpdate() {
    if (_currFaceId != town().CurrFace())
        showFace();
}

void ArcadeHeroFaceController::showFace() {
    _currFaceId = town().CurrFace();
    // The old blink must end first, or two would write the same offset.
    stopRoutines();
    object().get<MeshRenderer>().material().textureScale = Vec2{_currFaceId < 0 ? 0.f : 0.25f};
    if (_currFaceId < 0)
        return;
    if (_currFaceId < std::ssize(faces))
        _openEyes = faces[_currFaceId];
    startRoutine(blink());
}

Routine ArcadeHeroFaceController::blink() {
    Material& face = object().get<MeshRenderer>().material();
    while (true) {
        // Set afresh each round, so the shift below does not add up: 0.75 closes at 0.5 and
        // returns.
        face.textureOffset = _openEyes;
        co_await seconds(rng().range(3.f, 5.f));
        face.textureOffset.y -= _offsettMorganie;
        co_await seconds(0.15f);
    }
}

} // namespace dustmark
