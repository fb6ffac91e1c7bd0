/*
 * Switches the shield on, scrolls its texture and fades it out before switching it off.
 */
#include "game/deathmatch/force_shield.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace dustmark::Deathmatch {

namespace {

constexpr Color shining = rgb(0xFFC700);
constexpr float fadeSeconds = 0.5f;

} // namespace

void ForceShield::TurnOnShield(float onTime) {
    object().setActive(true);
    Color& color = object().get<MeshRenderer>().material().color;
    color = shining;
    // The fade of an earlier call would otherwise switch the renewed shield off too soon. With an
    // onTime of 3, it is off after 3.5 seconds.
    tween::kill(*this);
    tween::field(*this, color, colors::black, fadeSeconds).delay(onTime).onComplete([this] {
        object().setActive(false);
    });
}

bool ForceShield::isShieldOn() const {
    return object().active();
}

void ForceShield::onPhysicsStep() {
    object().get<MeshRenderer>().material().textureOffset += shieldMatOffset * time().delta;
}

} // namespace dustmark::Deathmatch
