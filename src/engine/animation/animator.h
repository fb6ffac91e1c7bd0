#pragma once

#include "engine/animation/animated.h"

#include <set>

namespace dustmark {

/// States and the ways between them. Built once and shared by every animator that uses it.
struct AnimatorGraph {
    struct State {
        std::string name;
        /// Null for a state that moves nothing.
        ClipPtr clip;
        float speed = 1;
        /// A float parameter that multiplies the speed; 1 until it is set.
        std::string speedParameter;
        /// A float parameter that blends from `clip` at 0 to these at 1, 2... They keep in step; only `clip` has
        /// events.
        std::string blendParameter;
        std::vector<ClipPtr> blendClips;
    };
    /// Taken as soon as all that it asks for holds; the first in the list wins.
    struct Transition {
        /// Empty for any state; only a trigger then leads from a state to itself.
        std::string from;
        std::string to;
        /// A trigger stays set until a transition uses it up.
        std::string trigger;
        std::string whenTrue;
        std::string whenFalse;
        /// Waits for the clip's end.
        bool atEnd = false;
        float fade = 0.12f;
        /// An integer parameter that must have the value `equals`.
        std::string whenInteger;
        int equals = 0;
    };
    struct Layer {
        /// The first is where the layer begins.
        std::vector<State> states;
        std::vector<Transition> transitions;
        float weight = 1;
        /// When not empty, the layer moves only the object at this path and those below it.
        std::string mask;
        std::string name;
    };

    std::vector<Layer> layers;
};

/// Plays a graph on its object's tree. Unknown names are ignored. It begins anew whenever its object is activated.
/// A state that has been left fires no more events: a fade starts from the pose that was showing.
class Animator : public Animated {
public:
    std::shared_ptr<const AnimatorGraph> graph;

    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    void resetTriggers() { _triggers.clear(); }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value); }
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
    void setInteger(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    int getInteger(std::string_view parameter) const { return static_cast<int>(getFloat(parameter)); }
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const { return parameterOr(parameter, 0); }

    /// -1 for an unknown name.
    int layerIndex(std::string_view layer) const;
    void setLayerWeight(int layer, float weight);
    void setLayerWeight(std::string_view layer, float weight) { setLayerWeight(layerIndex(layer), weight); }
    float layerWeight(int layer) const;
    float layerWeight(std::string_view layer) const { return layerWeight(layerIndex(layer)); }

    /// Goes to the state at once, on whichever layer has it. A state that is playing plays on.
    void play(std::string_view state);
    /// Goes to that share of the state's clip, firing no event for what it skips.
    void playFrom(std::string_view state, float share, int layer = anyLayer);
    void crossFade(std::string_view state, float seconds);

    std::string_view stateName(int layer = 0) const;
    /// Passes of the clip so far: 0.5 is half way through the first.
    float stateProgress(int layer = 0) const;
    /// Null when the state has none.
    ClipPtr stateClip(int layer = 0) const;

    /// Raised by the animator's next step, before any event of the state's clip.
    Actions<>& onEnter(std::string_view state);

private:
    static constexpr int anyLayer = -2;

    struct LayerRun {
        const AnimatorGraph::Layer* layer;
        float weight;
        const AnimatorGraph::State* state = nullptr;
        Playhead playhead;
        bool announced = false;
        PropertyValues shown, fadingFrom;
        float fadeSeconds = 0, fadeElapsed = 0;
        /// Of the clip that is sampled first, and of the one that a blend mixes in.
        AnimatedProperties::Hint lowHint, highHint;
    };

    void advance(float seconds) override;
    void rewind() override;

    float parameterOr(std::string_view parameter, float unset) const;
    std::vector<LayerRun>& runs() const;
    LayerRun* runAt(int layer) const;
    LayerRun* runWith(std::string_view state, int layer = anyLayer);
    static void enter(LayerRun& run, std::string_view state, float fade, float share = 0);
    bool allows(const AnimatorGraph::Transition& transition, const LayerRun& run) const;
    bool takeTransition(LayerRun& run);
    float paceOf(const AnimatorGraph::State& state) const;
    void advanceLayer(int layer, float seconds);
    void sampleLayer(LayerRun& run);

    using Parameter = std::pair<std::string, float>;
    // An animator has but a few, which a list holds closer together than a tree.
    std::vector<Parameter> _parameters;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, Actions<>, std::less<>> _enterActions;
    // Made from `graph` on first use, and again when that is replaced.
    mutable std::shared_ptr<const AnimatorGraph> _runningGraph;
    mutable std::vector<LayerRun> _runs;
    // What a tick blends together, kept only so that their memory serves the next tick too.
    PropertyValues _pose, _target;
};

/// Plays one clip at a time, by its name.
class ClipPlayer : public Animated {
public:
    std::vector<ClipPtr> clips;
    /// Plays the first clip whenever the object is activated.
    bool playOnEnable = false;

    /// From its beginning; without a name, the first clip.
    void play(std::string_view clip = {});
    void stop();
    bool isPlaying(std::string_view clip = {}) const;

private:
    void onEnable() override;
    void advance(float seconds) override;
    void rewind() override { stop(); }

    Playhead _playhead;
    // Kept only so that its memory serves the next tick too.
    PropertyValues _shown;
    AnimatedProperties::Hint _hint;
};

} // namespace dustmark
