/*
 * Passes trigger events on to the virtual hooks when they come from the hero, so that subclasses
 * override the hooks and not the final handlers.
 */
#include "game/arcade/hero_trigger.h"

#include "game/arcade/hero_controller_arcade.h"

namespace dustmark {

bool isHero(const Collider& collider) {
    // The instance is tested as well, since onTriggerStay dereferences it.
    return collider.object().tag == "Hero" && HeroControllerArcade::instance;
}

void HeroTrigger::onTriggerEnter(Collider& other) {
    if (isHero(other))
        onHeroEnter();
}

void HeroTrigger::onTriggerStay(Collider& other) {
    if (isHero(other))
        onHeroStay(*HeroControllerArcade::instance);
}

void HeroTrigger::onTriggerExit(Collider& other) {
    if (isHero(other))
        onHeroExit();
}

} // namespace dustmark
