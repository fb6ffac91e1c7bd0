/*
 * Plays an animator graph: its layers run side by side, each in one state at a time, and their
 * poses are mixed into one. In each step `advance` first moves every layer on, taking transitions
 * and firing hooks and clip events, and only then samples and applies the pose. The running layers
 * are built from the graph on first use, and again after `rewind` or a change of graph. They point
 * into the graph, so its layers and states must stay put meanwhile. Triggers and parameters are
 * shared by all layers.
 */
#include "engine/animation/animator.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

using State = AnimatorGraph::State;

/// Transitions that lead round in a circle and take no time must not hang the tick.
constexpr int mostStatesPerTick = 64;

const State* findState(const AnimatorGraph::Layer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &State::name);
    return found == layer.states.end() ? nullptr : &*found;
}

/// The two clips of a blending state that its parameter lies between.
struct ClipPair {
    // References into the state, so a pair must not outlive it.
    const ClipPtr &low, &high;
    float share;
};

ClipPair blendOf(const State& state, float parameter) {
    const int last = static_cast<int>(state.blendClips.size()) - 1;
    const int index = std::clamp(floorToInt(parameter), 0, last);
    return {index == 0 ? state.clip : state.blendClips[index - 1], state.blendClips[index], clamp01(parameter - index)};
}

} // namespace

// A trigger waits until a transition takes it, or until it is reset or the animator rewinds.
// Setting it again while it waits adds nothing.
void Animator::setTrigger(std::string_view trigger) {
    _triggers.emplace(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    _triggers.erase(std::string{trigger});
}

void Animator::setFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::first);
    if (found == _parameters.end())
        _parameters.emplace_back(parameter, value);
    else
        found->second = value;
}

float Animator::parameterOr(std::string_view parameter, float unset) const {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::first);
    return found == _parameters.end() ? unset : found->second;
}

int Animator::layerIndex(std::string_view layer) const {
    for (int index = 0; runAt(index); ++index)
        if (runAt(index)->layer->name == layer)
            return index;
    // The other methods accept this as a layer that does not exist: setters do nothing and getters
    // give an empty result.
    return -1;
}

// The weight is lost when the layers are rebuilt; the graph's own weight then applies again.
void Animator::setLayerWeight(int layer, float weight) {
    if (LayerRun* run = runAt(layer))
        run->weight = clamp01(weight);
}

float Animator::layerWeight(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? run->weight : 0;
}

// Does nothing while that state is still under way, whereas `playFrom` restarts it.
void Animator::play(std::string_view state) {
    crossFade(state, 0);
}

void Animator::playFrom(std::string_view state, float share, int layer) {
    if (LayerRun* run = runWith(state, layer))
        enter(*run, state, 0, share);
}

void Animator::crossFade(std::string_view state, float seconds) {
    LayerRun* run = runWith(state);
    // `runWith` gives only layers that contain the state, and a layer with states has entered one,
    // so `run->state` is not null here.
    if (run && (run->state->name != state || run->playhead.atEnd()))
        enter(*run, state, seconds);
}

std::string_view Animator::stateName(int layer) const {
    const LayerRun* run = runAt(layer);
    return run && run->state ? run->state->name : std::string_view{};
}

// Whole passes plus the share of the current one: 2.25 is a quarter into the third pass.
float Animator::stateProgress(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? run->playhead.passes() + run->playhead.share() : 0;
}

ClipPtr Animator::stateClip(int layer) const {
    const LayerRun* run = runAt(layer);
    return run ? run->playhead.clip() : nullptr;
}

Actions<>& Animator::onEnter(std::string_view state) {
    return _enterActions[std::string{state}];
}

std::vector<Animator::LayerRun>& Animator::runs() const {
    if (_runningGraph == graph)
        return _runs;
    _runningGraph = graph;
    _runs.clear();
    for (std::size_t index = 0; graph && index < graph->layers.size(); ++index) {
        const AnimatorGraph::Layer& layer = graph->layers[index];
        _runs.push_back({&layer, layer.weight});
        // The first state listed is the one a layer starts in. A layer without states keeps a null
        // state and is skipped when advancing and sampling.
        if (!layer.states.empty())
            enter(_runs.back(), layer.states.front().name, 0);
    }
    return _runs;
}

Animator::LayerRun* Animator::runAt(int layer) const {
    // Calling `runs()` in the bounds check brings `_runs` up to date before it is indexed.
    return layer >= 0 && layer < std::ssize(runs()) ? &_runs[layer] : nullptr;
}

Animator::LayerRun* Animator::runWith(std::string_view state, int layer) {
    for (int index = 0; runAt(index); ++index)
        if ((layer == anyLayer || layer == index) && findState(*_runs[index].layer, state))
            return &_runs[index];
    return nullptr;
}

// The layer must contain the state, as the result of the search is used unchecked. The enter hook
// is not called here; clearing `announced` leaves that to `advanceLayer`.
void Animator::enter(LayerRun& run, std::string_view state, float fade, float share) {
    run.state = findState(*run.layer, state);
    run.playhead = Playhead{run.state->clip, share};
    run.announced = false;
    // This is the pose last shown, even if it was itself halfway through a fade, so an interrupted
    // fade goes on without a jump.
    run.fadingFrom = run.shown;
    // Before its first pose a layer has nothing to fade from.
    run.fadeSeconds = run.shown.empty() ? 0 : fade;
    run.fadeElapsed = 0;
}

// Parameters and enter hooks survive; the next use starts each layer in its first state.
void Animator::rewind() {
    _triggers.clear();
    _runningGraph = nullptr;
    _runs.clear();
}

bool Animator::allows(const AnimatorGraph::Transition& transition, const LayerRun& run) const {
    const std::string& current = run.state->name;
    // An empty `from` stands for any state. Without a trigger, such a transition may not lead to
    // the current state, or it would enter it over and over.
    const bool leadsOn =
        transition.from.empty() ? transition.to != current || !transition.trigger.empty() : transition.from == current;
    return leadsOn && (!transition.atEnd || run.playhead.atEnd()) &&
           (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (transition.whenTrue.empty() || getBool(transition.whenTrue)) &&
           (transition.whenFalse.empty() || !getBool(transition.whenFalse)) &&
           (transition.whenInteger.empty() || getInteger(transition.whenInteger) == transition.equals) &&
           findState(*run.layer, transition.to);
}

bool Animator::takeTransition(LayerRun& run) {
    // The first transition that fits wins, so their order in the graph is their priority.
    for (const AnimatorGraph::Transition& transition : run.layer->transitions)
        if (allows(transition, run)) {
            // Spent here, the trigger is no longer there for later layers in the same tick.
            _triggers.erase(transition.trigger);
            enter(run, transition.to, transition.fade);
            return true;
        }
    return false;
}

float Animator::paceOf(const State& state) const {
    const float pace = state.speed * parameterOr(state.speedParameter, 1);
    if (state.blendClips.empty())
        return pace;
    const ClipPair pair = blendOf(state, getFloat(state.blendParameter));
    // The playhead measures `state.clip`, so the pace is corrected for the blended length. With
    // clips of 1 s and 0.5 s at share 0.5 the blend lasts 0.75 s, and the pace is multiplied by
    // 1.33.
    return pace * state.clip->length / lerp(pair.low->length, pair.high->length, pair.share);
}

void Animator::advance(float seconds) {
    for (int layer = 0; running() && runAt(layer); ++layer)
        advanceLayer(layer, seconds);
    // A hook or event may have stopped the animator, in which case no pose is applied.
    if (!running())
        return;
    _pose.clear();
    for (LayerRun& run : runs()) {
        // Fades run on the animator's time, untouched by the pace of the state.
        run.fadeElapsed += seconds;
        // A layer of weight 0 is not sampled, but it has still moved on and fired its events
        // above.
        if (run.state && run.weight > 0) {
            sampleLayer(run);
            properties().blend(_pose, run.shown, run.weight);
        }
    }
    properties().apply(_pose);
}

void Animator::advanceLayer(int layer, float seconds) {
    const bool moving = seconds > 0;
    // Hooks and events may change anything, so each round looks the layer up again.
    for (int statesEntered = 0; statesEntered < mostStatesPerTick && running();) {
        LayerRun* run = runAt(layer);
        if (!run || !run->state)
            return;
        // The hook runs before any transition out of the state is tried, so even a state left at
        // once is announced.
        if (!std::exchange(run->announced, true)) {
            ++statesEntered;
            if (const auto hook = _enterActions.find(run->state->name); hook != _enterActions.end())
                guarded(*this, hook->second);
            continue;
        }
        // Tried before the check for standing still, so transitions work even when no time passes.
        if (takeTransition(*run))
            continue;
        const float pace = paceOf(*run->state);
        if (!moving || speed <= 0 || pace <= 0 || (run->playhead.atEnd() && !run->playhead.wrap()))
            return;

        float clipSeconds = seconds * pace;
        // The playhead stops at a marker or at the end and leaves the unused time in
        // `clipSeconds`. It is turned back into seconds because the next state may have another
        // pace: at pace 2, 0.15 left over is 0.075 s.
        const Clip::Marker* marker = run->playhead.advance(clipSeconds);
        seconds = clipSeconds / pace;
        if (marker)
            raise(marker->name);
        else if (!run->playhead.atEnd())
            return;
    }
}

void Animator::sampleLayer(LayerRun& run) {
    const State& state = *run.state;
    const auto sample = [&](PropertyValues& values, const ClipPtr& clip, AnimatedProperties::Hint& hint) {
        // Both clips of a blend are read at the same share, which keeps clips of different lengths
        // in step: at 0.5, a clip of 1 s is read at 0.5 s and one of 0.8 s at 0.4 s.
        const float time = clip ? run.playhead.share() * clip->length : 0;
        properties().sample(values, object(), clip, time, run.layer->mask, hint);
    };
    if (state.blendClips.empty()) {
        sample(run.shown, state.clip, run.lowHint);
    } else {
        const ClipPair pair = blendOf(state, getFloat(state.blendParameter));
        sample(run.shown, pair.low, run.lowHint);
        sample(_target, pair.high, run.highHint);
        properties().blend(run.shown, _target, pair.share);
    }
    // With `fadeSeconds` at 0 this is false, so the division below is not reached.
    if (run.fadeElapsed < run.fadeSeconds) {
        // Puts the new pose in `_target`, so that `shown` can start from the old one and be
        // blended towards it: 0.05 s into a fade of 0.2 s, the new pose counts for a quarter.
        std::swap(run.shown, _target);
        run.shown = run.fadingFrom;
        properties().blend(run.shown, _target, run.fadeElapsed / run.fadeSeconds);
    }
}

} // namespace dustmark
