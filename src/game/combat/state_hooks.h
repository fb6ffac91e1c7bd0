#pragma once

// What a figure's animator calls on entering a state, to go on to the animation that suits the figure:
//     animator.onEnter("idle").bind(animator, StateMashinHumanIdle);
namespace dustmark {

class Animator;

void StateMashinCivil(Animator& animator);
void StateMashinHumanIdle(Animator& animator);
void StateMashinHumanWalk(Animator& animator);

} // namespace dustmark
