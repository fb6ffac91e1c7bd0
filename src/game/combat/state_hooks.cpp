/*
 * Moves an animator on from the state it has just entered to the animation that suits its figure.
 * The figure's component must sit on the animator's own object; for a human who has IsAttempt set,
 * or whom no case fits, the state stays as entered.
 */
#include "game/combat/state_hooks.h"

#include "engine/animation/animator.h"
#include "game/combat/civil_base.h"
#include "game/combat/human.h"

namespace dustmark {

void StateMashinCivil(Animator& animator) {
    constexpr std::array idleStates{"Fan", "Vote", "idle", "Streeamer", "Talk"};
    const auto& civilian = animator.object().get<CivilBase>();
    const bool strolls = civilian.CivilRelaxType != CivilBase::CivilRelaxTypeEnum::civil_idle;
    // IdleType indexes the list above, so the names must keep the enum's order: value 1 plays
    // "Vote".
    animator.play(strolls ? "Walk" : idleStates.at(static_cast<int>(civilian.IdleType)));
}

void StateMashinHumanIdle(Animator& animator) {
    const auto& human = animator.object().get<Human>();
    if (human.humanType != Human::HumanType::idle || human.IsAttempt)
        return;
    if (human.relaxIdleType == Human::HumanRelaxIdleTypeEnum::behindShelter)
        animator.play("behind_shelter");
    else if (human.relaxIdleType == Human::HumanRelaxIdleTypeEnum::aim)
        animator.play("aim");
}

void StateMashinHumanWalk(Animator& animator) {
    const auto& human = animator.object().get<Human>();
    if (human.humanType == Human::HumanType::runLoop && !human.IsAttempt)
        animator.play("run_loop");
}

} // namespace dustmark
