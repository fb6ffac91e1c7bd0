/*
 * Builds the gunman's animator graph once and shares it as a constant. The first layer moves the
 * whole body and picks its state by an integer. The masked layers after it lie over the upper body
 * and start without weight.
 */
#include "content/kit/figures/gunman_animator.h"

#include "content/kit/figures/clips.h"

namespace dustmark::kit {
namespace {

// The clip comes by value, so looping it and adding the event leave the caller's clip alone. The
// event sits inside the loop and so comes with every blow.
ClipPtr repeatedBlow(Clip blow) {
    blow.loop = true;
    return share(blow.event(clips::strikeMoment, "ExtractEndAnim"));
}

AnimatorGraph::Layer wholeBody() {
    const ClipPtr run = share(clips::run());
    const auto when = [](int state, const char* to) {
        return AnimatorGraph::Transition{.to = to, .whenInteger = "state", .equals = state};
    };
    AnimatorGraph::Transition chop = when(2, "chop"), mine = when(2, "mine");
    // Both transitions wait for state 2, and the bool decides between them, so just one can apply
    // at a time.
    chop.whenFalse = mine.whenTrue = "pickaxe";
    return {.states = {{"idle", share(clips::idle())},
                       {"walk", run},
                       {"chop", repeatedBlow(clips::chop())},
                       {"mine", repeatedBlow(clips::mine())},
                       {"shoot", share(clips::aim(Grip::TwinRevolvers))},
                       {.name = "shootRun",
                        .clip = run,
                        .blendParameter = "direction",
                        .blendClips = {share(clips::runBackwards())}}},
            .transitions = {when(0, "idle"), when(1, "walk"), chop, mine, when(3, "shoot"), when(4, "shootRun")}};
}

// With a weight of 0 the layer has no effect until its weight is raised at run time.
AnimatorGraph::Layer upperBody(const char* name, const char* state, Clip clip) {
    return {.states = {{state, share(std::move(clip))}}, .weight = 0, .mask = clips::upperBody, .name = name};
}

} // namespace

std::shared_ptr<const AnimatorGraph> gunmanGraph() {
    static const auto graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{{
        wholeBody(),
        upperBody("Right_Hand_Axe", "Carry", clips::run(Grip::Tool)),
        upperBody("Pistol Idle Dual", "Ready", clips::idle(Grip::TwinRevolvers)),
        upperBody("Pistol Aim Idle", "Aim", clips::aim(Grip::TwinRevolvers)),
        upperBody("Pistol Shoot LH", "Pistol_Shoot_Dual", clips::twinShot(Side::Left)),
        upperBody("Pistol Shoot RH", "Pistol_Shoot_Dual", clips::twinShot(Side::Right)),
    }});
    return graph;
}

} // namespace dustmark::kit
