#include "engine/animation/animated.h"

#include "engine/scene/world.h"

namespace dustmark {

/// Steps whatever is animated, in the order in which it was enabled.
class AnimationSystem {
public:
    AnimationSystem() {
        world().onPhase(Phase::Animators, [this] { step(); });
    }

    void add(Animated& animated) {
        if (!std::exchange(*animated._listed, true))
            _members.emplace_back(animated);
    }

private:
    void step() {
        // By index: what an event activates joins the list and gets its first pose before it is drawn.
        for (std::size_t at = 0; at < _members.size(); ++at) {
            Animated* member = _members[at].get();
            if (!member || !member->running())
                continue;
            const float seconds = member->unscaledTime ? time().realDelta : time().delta;
            guarded(*member, [&] { member->advance(seconds * std::max(member->speed, 0.f)); });
        }
        std::erase_if(_members, [](const Ref<Animated>& member) {
            if (member)
                *member->_listed = member->running();
            return !member || !member->running();
        });
    }

    Refs<Animated> _members;
};

Actions<>& Animated::on(std::string_view event) {
    return _eventActions[std::string{event}];
}

void Animated::onEnable() {
    perLaunch<AnimationSystem>().add(*this);
}

void Animated::onDisable() {
    if (!object().activeInHierarchy())
        rewind();
}

void Animated::raise(const std::string& event) {
    if (const auto found = _eventActions.find(event); found != _eventActions.end())
        guarded(*this, found->second);
}

} // namespace dustmark
