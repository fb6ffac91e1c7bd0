/*
 * Shows a face by moving the texture offset to its cell, and shuts the eyes by moving it one cell
 * lower. `onUpdate` compares the level's face and the hero's death with what is shown. Each change
 * ends in `restartBlink`, which stops the old blink, sets the eyes and starts a new blink only for
 * a living hero with a face chosen.
 */
#include "game/combat/hero_face_controller.h"

#include "engine/render/mesh_renderer.h"
#include "game/combat/hero_controller.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr float cellSize = 0.25f;
/// Each face has its closed eyes one cell lower.
constexpr std::array<Vec2, 8> faceCells{{{0.f, 0.75f},
                                         {0.75f, 0.75f},
                                         {0.25f, 0.25f},
                                         {0.75f, 0.25f},
                                         {0.5f, 0.25f},
                                         {0.25f, 0.75f},
                                         {0.5f, 0.75f},
                                         {0.f, 0.25f}}};

} // namespace

void HeroFaceController::onStart() {
    _face = object().get<MeshRenderer>();
    // The material's own offset serves until a face from the table replaces it.
    _openEyes = _face->material().textureOffset;
    showFace(GameController::gameController->CurrFace());
}

// Hiding the hero has ended the blink.
void HeroFaceController::onEnable() {
    // The component can be enabled before `onStart` has found the renderer.
    if (_face)
        restartBlink();
}

void HeroFaceController::onUpdate() {
    const GameController& level = *GameController::gameController;
    if (level.CurrFace() != _currFaceId)
        showFace(level.CurrFace());
    if (level.HeroController()->HeroDead != _isDead) {
        _isDead = !_isDead;
        restartBlink();
    }
}

void HeroFaceController::showFace(int face) {
    _currFaceId = std::max(face, -1);
    // With a scale of 0 the whole mesh takes its colour from a single point of the texture.
    _face->material().textureScale = Vec2{face < 0 ? 0.f : cellSize};
    // A number beyond the table keeps the offset used last.
    if (face >= 0 && face < std::ssize(faceCells))
        _openEyes = faceCells[face];
    restartBlink();
}

void HeroFaceController::setEyesClosed(bool closed) {
    // Face 1 has its open eyes at (0.75, 0.75) and its closed ones at (0.75, 0.5).
    _face->material().textureOffset = _openEyes - Vec2{0.f, closed ? cellSize : 0.f};
}

void HeroFaceController::restartBlink() {
    stopRoutines();
    // The blink may have been stopped with the eyes shut, so they are set anew here. A dead hero's
    // stay closed.
    setEyesClosed(_isDead);
    if (!_isDead && _currFaceId >= 0)
        startRoutine(blink());
}

Routine HeroFaceController::blink() {
    // The loop has no end of its own; `stopRoutines` in `restartBlink` ends it, as does hiding the
    // hero.
    while (true) {
        co_await seconds(rng().range(3.f, 5.f));
        setEyesClosed(true);
        co_await seconds(0.15f);
        setEyesClosed(false);
    }
}

} // namespace dustmark
