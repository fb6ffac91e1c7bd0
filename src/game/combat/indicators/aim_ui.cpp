/*
 * Shows the reticle of the current bonus weapon and a strip for its bullets. onStart() picks one
 * of three reticles by game type and leaves it active but transparent; showing, hiding and the
 * shot animation work on that choice, so they need one of those three game types.
 */
#include "game/combat/indicators/aim_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/core/game_controller.h"

namespace dustmark {

void AimUI::onStart() {
    switch (GameController::gameController->gameType) {
    case GameTypes::Gatling: aim = aimGatling; break;
    case GameTypes::Cannon: aim = aimCannon; break;
    case GameTypes::Pistol: aim = aimPistol; break;
    default: return;
    }
    aim->get<Animator>().setEnabled(true);
    aim->get<ui::Group>().alpha = 0;
    aim->setActive(true);
}

void AimUI::ShowAim() {
    aim->get<ui::Group>().alpha = 0;
    fadeTo(1);
}

void AimUI::HideAim() {
    fadeTo(0);
}

void AimUI::fadeTo(float alpha) {
    auto& group = aim->get<ui::Group>();
    // Ends a fade still under way, which would pull the alpha the other way.
    tween::kill(group);
    tween::fade(group, alpha, 0.1f);
}

void AimUI::UpdateBulletCount(int bullets) {
    constexpr Vec2 bulletSize{60.f, 85.f};
    bulletsContainer->setActive(true);
    // Three bullets make a strip 180 wide, and a negative count gives zero width.
    bulletsContainer->child(0).get<ui::Rect>().setSize({bulletSize.x * std::max(bullets, 0), bulletSize.y});
}

void AimUI::PlayAimAnim() {
    aim->get<Animator>().setTrigger("Shot");
}

} // namespace dustmark
