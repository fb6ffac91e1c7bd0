#pragma once

#include "engine/physics/collider.h"

namespace dustmark {

class HeroControllerArcade;

/// By its object's tag.
bool isHero(const Collider& collider);

/// A trigger volume that answers only to the hero.
class HeroTrigger : public Component {
public:
    void onTriggerEnter(Collider& other) final;
    void onTriggerStay(Collider& other) final;
    void onTriggerExit(Collider& other) final;

protected:
    /// The building that the trigger is a part of.
    template <class Building>
    Building& owner() const {
        return object().parent()->get<Building>();
    }

private:
    virtual void onHeroEnter() {}
    /// In every physics step.
    virtual void onHeroStay(HeroControllerArcade&) {}
    virtual void onHeroExit() {}
};

} // namespace dustmark
