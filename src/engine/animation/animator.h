#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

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
    };
    /// Taken as soon as all that it asks for holds; the first in the list wins.
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        /// A trigger stays set until a transition uses it up.
        std::string trigger;
        std::string whenTrue;
        std::string whenFalse;
        /// Waits for the clip's end.
        bool atEnd = false;
        float fade = 0.12f;
    };
    struct Layer {
        /// The first is where the layer begins.
        std::vector<State> states;
        std::vector<Transition> transitions;
        float weight = 1;
        /// When not empty, the layer moves only the object at this path and those below it.
        std::string mask;
    };

    std::vector<Layer> layers;
};

/// Plays a graph on its object's tree. Unknown names are ignored. It begins anew whenever its object is activated.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorGraph> graph;
    float speed = 1;
    bool unscaledTime = false;

    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    /// Goes to the state at once, on whichever layer has it. A state that is playing plays on.
    void play(std::string_view state);
    /// Goes to that share of the state's clip, firing no event for what it skips.
    void playFrom(std::string_view state, float share);
    void crossFade(std::string_view state, float seconds);

    std::string_view stateName(int layer = 0) const;
    /// Passes of the clip so far: 0.5 is half way through the first.
    float stateProgress(int layer = 0) const;

    /// What the clips' event of that name calls: `animator.on("shotEnd").bind(human, &Human::shotEnd)`.
    Actions<>& on(std::string_view event);
    Actions<>& onEnter(std::string_view state);
};

/// Plays one clip at a time, by its name.
class ClipPlayer : public Component {
public:
    std::vector<ClipPtr> clips;
    /// Plays the first clip whenever the object is activated.
    bool playOnEnable = false;
    bool unscaledTime = false;
    float speed = 1;

    /// From its beginning; without a name, the first clip.
    void play(std::string_view clip = {});
    void stop();
    bool isPlaying(std::string_view clip = {}) const;
    Actions<>& on(std::string_view event);
};

} // namespace dustmark
