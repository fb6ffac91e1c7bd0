/*
 * Builds a civilian figure and joins its CivilBase component to an animator. The entry decides
 * pose, routes and speeds first, because the animator's paces are worked out from those speeds.
 * Control then runs both ways: triggers move the graph into fright, fear or flight, and the graph
 * reports back by calling FearEnd when the fright clip ends.
 */
#include "content/sniper/passer_by.h"

#include "content/sniper/bandits.h"
#include "engine/animation/animator.h"
#include "game/combat/civil_base.h"
#include "game/combat/state_hooks.h"

namespace dustmark::sniper {
namespace {

namespace clips = kit::clips;

std::shared_ptr<const AnimatorGraph> passerByGraph() {
    static const auto graph = [] {
        Clip fright = clips::fright();
        fright.event(fright.length, "FearEnd");
        AnimatorGraph::Layer layer;
        // No transition here leads to the states from "idle" to "Talk", so they have to be entered
        // by name from code, and the names must keep their spelling.
        layer.states = {
            {"start"},
            {"idle", share(clips::idle())},
            {"Walk", share(clips::walk()), 1, "walkPace"},
            {"Fan", share(clips::cheer())},
            {"Vote", share(clips::raiseHand())},
            {"Streeamer", share(clips::wave())},
            {"Talk", share(clips::talk())},
            {"fright", share(std::move(fright))},
            {"fear", share(clips::cower())},
            {"run", share(clips::flee()), 1, "runPace"},
        };
        layer.transitions = {
            {.to = "fright", .trigger = "attempt"},
            {.to = "fear", .trigger = "fear", .fade = 0.25f},
            {.to = "run", .trigger = "run"},
        };
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
    }();
    return graph;
}

void readHabits(Stage& stage, Entry& entry, CivilBase& passerBy) {
    using Stroll = CivilBase::CivilRelaxTypeEnum;
    using enum CivilBase::IdleTypeEnum;
    entry.read("pose", passerBy.IdleType, {{"cheer", fan}, {"hail", vote}, {"wave", streeamer}, {"talk", talk}});

    passerBy.wayPointsRelax = stage.wayPoints(entry, "walk", passerBy.object());
    // "once" is read only if there is a walk; without one the relax type keeps its default.
    if (!passerBy.wayPointsRelax.empty())
        passerBy.CivilRelaxType = entry.get("once", false) ? Stroll::civil_walk_and_stop : Stroll::civil_walk_loop;
    entry.read("walkSpeed", passerBy.speedRelax);
    entry.read("rest", passerBy.stayWaitSecond);

    passerBy.wayPointsAttempt = stage.wayPoints(entry, "run", passerBy.object());
    if (!passerBy.wayPointsAttempt.empty())
        passerBy.CivilAttemptType = CivilBase::CivilAttemptTypeEnum::run;
    entry.read("runSpeed", passerBy.speedWhenGoToAttempt);
}

} // namespace

Object& addPasserBy(Stage& stage, Entry& entry) {
    // Without "look" the number of figures already placed decides, 0 for the first and 3 for the
    // fourth, so that it differs from one passer-by to the next. It is counted before this one is
    // added.
    const kit::Look look = kit::looks::civilian(entry.get("look", stage.figures.childCount()));
    const kit::Figure figure = kit::addFigure(stage.place(entry, stage.figures, "PasserBy"), look);
    makeMortal(figure);
    auto& passerBy = figure.root.add<CivilBase>();
    passerBy.HatToThrow = figure.hat;
    readHabits(stage, entry, passerBy);

    auto& animator = figure.root.add<Animator>();
    animator.graph = passerByGraph();
    // Each clip is made for a fixed speed; one who walks twice as fast gets pace 2, which keeps
    // his steps in time with the ground.
    animator.setFloat("walkPace", passerBy.speedRelax / clips::walkSpeed);
    animator.setFloat("runPace", passerBy.speedWhenGoToAttempt / clips::runSpeed);
    animator.onEnter("start").bind(animator, StateMashinCivil);
    animator.on("FearEnd").bind(passerBy, &CivilBase::FearEnd);
    return figure.root;
}

} // namespace dustmark::sniper
