/*
 * Builds the animation graph of a `Human` and connects its events to the game code. A graph joins
 * relaxed states with either fighting or frightened ones, depending on whether the figure holds a
 * gun, and the same transitions serve both. Figures with the same grip share one unchanging graph,
 * so what differs between them goes into animator parameters: paces, pastime and ducking. When a
 * fighter has settled at its post, an event in the clip sets the trigger for the shot, and the
 * shot and reload clips report their end to `Human`.
 */
#include "content/sniper/bandit_animator.h"

#include "game/combat/human.h"
#include "game/combat/state_hooks.h"

#include <map>

namespace dustmark::sniper {
namespace {

namespace clips = kit::clips;
using kit::Grip;
using States = std::vector<AnimatorGraph::State>;
using Transitions = std::vector<AnimatorGraph::Transition>;

/// From reaching a post to the first shot from it.
constexpr float settleSeconds = 0.6f;

States relaxedStates(Grip grip) {
    // "run_loop" borrows "walkPace", which is measured against the walking speed. The factor
    // walkSpeed / runSpeed cancels that out: at speed 3 and size 1 the clip plays at 3 / runSpeed.
    return {
        {"Walk", share(clips::walk(grip)), 1, "walkPace"},
        {"run_loop", share(clips::run(grip)), clips::walkSpeed / clips::runSpeed, "walkPace"},
        {"idle", share(clips::idle(grip))},
        {"sit", share(clips::sit(grip))},
        {"talk", share(clips::talk())},
    };
}

States fightingStates(Grip grip) {
    const ClipPtr aim = share(clips::aim(grip));
    const ClipPtr crouch = share(clips::crouch(grip));
    Clip shot = clips::shot(grip);
    Clip reload = clips::reload(grip);
    // Both clips end in "shotEnd", so `Human` hears of the end of a reload just as of a shot.
    shot.event(clips::shotMoment, "effectShotPlay").event(shot.length, "shotEnd");
    reload.event(reload.length, "shotEnd");
    return {
        {"aim", aim},
        {"behind_shelter", crouch},
        {"run", share(clips::run(grip)), 1, "runPace"},
        {"wait", share(clips::idle(grip))},
        {"escaped", share(clips::cheer())},
        {"attempt_aim", share(Clip{*aim}.event(settleSeconds, "atPost"))},
        {"attempt_behind_shelter", share(Clip{*crouch}.event(settleSeconds, "atPost"))},
        {"shot", share(std::move(shot))},
        {"reload", share(std::move(reload))},
        {"Riffle_Idle_Aim", aim},
        {"duck", crouch},
    };
}

// Uses the names of the fighting states, so that the same triggers work on a figure without a gun.
States frightenedStates() {
    const ClipPtr cower = share(clips::cower());
    return {{"run", share(clips::flee()), 1, "runPace"},
            {"wait", cower},
            {"escaped", cower},
            {"attempt_aim", cower},
            {"attempt_behind_shelter", cower}};
}

Transitions transitions() {
    // Transitions without a `from` apply in whatever state the figure is. The fade into "shot"
    // lasts until the clip's flash event, so the pose is complete when the gun fires.
    Transitions all{
        {.to = "escaped", .trigger = "targetInEscape"},
        {.to = "run", .trigger = "attempt"},
        {.to = "shot", .trigger = "shot", .fade = clips::shotMoment},
        {.to = "reload", .trigger = "reload", .fade = 0.2f},
        {.from = "Walk", .to = "idle", .trigger = "pointStay", .fade = 0.25f},
        {.from = "run_loop", .to = "idle", .trigger = "pointStay"},
        {.from = "idle", .to = "Walk", .trigger = "goToPoing", .fade = 0.25f},
        {.from = "idle", .to = "sit", .whenInteger = "pastime", .equals = static_cast<int>(Pastime::Sit)},
        {.from = "idle", .to = "talk", .whenInteger = "pastime", .equals = static_cast<int>(Pastime::Talk)},
        {.from = "wait", .to = "run", .trigger = "goToPoing"},
        // These two only use up a trigger that would otherwise strike later.
        {.from = "run", .to = "run", .trigger = "goToPoing"},
        {.from = "escaped", .to = "escaped", .trigger = "pointStay"},
    };
    // The same trigger means different things by state: a figure that strolls goes from "Walk" to
    // "idle", while one that runs or already rests goes to "wait".
    for (const char* from : {"run", "idle", "sit", "talk"})
        all.push_back({.from = from, .to = "wait", .trigger = "pointStay", .fade = 0.2f});
    for (const char* from : {"shot", "reload"}) {
        // With "ducks" true, both transitions match at the end of the clip, so the conditional one
        // has to stand first.
        all.push_back({.from = from, .to = "duck", .whenTrue = "ducks", .atEnd = true, .fade = 0.25f});
        all.push_back({.from = from, .to = "Riffle_Idle_Aim", .atEnd = true});
    }
    return all;
}

// Builds the graph for a grip on first use and keeps it for the rest of the run. It is const
// because many animators point to it.
std::shared_ptr<const AnimatorGraph> sharedGraph(Grip grip) {
    static std::map<Grip, std::shared_ptr<const AnimatorGraph>> graphs;
    auto& graph = graphs[grip];
    if (!graph)
        graph = std::make_shared<const AnimatorGraph>(makeBanditGraph(grip));
    return graph;
}

} // namespace

AnimatorGraph makeBanditGraph(Grip grip) {
    AnimatorGraph::Layer layer{relaxedStates(grip), transitions()};
    std::ranges::move(grip == Grip::Empty ? frightenedStates() : fightingStates(grip),
                      std::back_inserter(layer.states));
    return {{layer}};
}

Animator& animateBandit(Human& human, Grip grip, Pastime pastime) {
    auto& animator = human.object().add<Animator>();
    animator.graph = sharedGraph(grip);
    // Read once, so the figure must have its final scale by now. A figure 1.5 times as tall takes
    // longer strides: at speed 3 its run plays at 2 / runSpeed.
    const float size = human.object().localScale().y;
    animator.setFloat("walkPace", human.speed / (clips::walkSpeed * size));
    animator.setFloat("runPace", human.speedWhenGoToShot / (clips::runSpeed * size));
    animator.setInteger("pastime", static_cast<int>(pastime));
    // Copied from `human` here, so a later change of `attempIdleType` does not reach the graph.
    animator.setBool("ducks", human.attempIdleType == Human::HumanAttempIdleTypeEnum::behindShelter);

    animator.onEnter("idle").bind(animator, StateMashinHumanIdle);
    animator.onEnter("Walk").bind(animator, StateMashinHumanWalk);
    animator.on("effectShotPlay").bind(human, &Human::effectShotPlay);
    animator.on("shotEnd").bind(human, &Human::shotEnd);
    // Peaceful figures also reach posts but must not be sent into "shot".
    if (!human.isPeaceful())
        animator.on("atPost").bind(animator, &Animator::setTrigger, "shot");
    return animator;
}

} // namespace dustmark::sniper
