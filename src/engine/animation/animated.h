#pragma once

#include "engine/animation/playhead.h"
#include "engine/animation/properties.h"

#include <map>

namespace dustmark {

/// What an animator and a clip player share: a step in every tick while they run, and the actions of clip events.
class Animated : public Component {
public:
    /// At 0 nothing moves and no event fires.
    float speed = 1;
    bool unscaledTime = false;

    /// What the clips' event of that name calls: `animator.on("shotEnd").bind(human, &Human::shotEnd)`.
    Actions<>& on(std::string_view event);

protected:
    void onEnable() override;
    /// The actions may do anything to the component, even destroy it.
    void raise(const std::string& event);
    AnimatedProperties& properties() { return _properties; }

private:
    friend class AnimationSystem;

    void onDisable() override;
    virtual void advance(float seconds) = 0;
    /// The object was deactivated.
    virtual void rewind() = 0;

    std::map<std::string, Actions<>, std::less<>> _eventActions;
    AnimatedProperties _properties;
    Transient<bool> _listed;
};

} // namespace dustmark
