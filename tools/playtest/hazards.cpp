/*
 * Works out whom a hit on an object would kill. A whole barrel takes its chain of neighbours with
 * it, an armed trap acts alone, and anything else harms nobody. Both cases supply a function that
 * tells how far a point lies outside the deadly area, negative when inside, and countVictims()
 * applies it to each living figure.
 */
#include "playtest/hazards.h"

#include "game/combat/human.h"
#include "game/combat/traps/explosives.h"
#include "game/combat/traps/traps.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

/// How far beyond the sure reach a civilian is still not safe.
constexpr float margin = 1.3f;
// The radius of the deadly area around a trap's position.
constexpr float underLoad = 0.7f;

/// `beyondReach` gives how far a figure that stands at a point is outside the deadly area.
Toll countVictims(const std::function<float(Vec3)>& beyondReach) {
    Toll toll;
    for (const Ref<Human>& human : GameController::gameController->allEnemy()) {
        if (!human || !human->running() || human->IsDead)
            continue;
        const float beyond = beyondReach(human->object().position());
        // With a blast radius of 3, a figure at distance 4 is 1 beyond: a civilian there counts as
        // endangered, a bandit does not count as hit.
        if (human->humanBanditType == Human::HumanBanditType::civil)
            toll.civilian |= beyond < margin;
        else
            toll.bandits += beyond < 0;
    }
    return toll;
}

float beyondBlast(const Barrel_explosiv& barrel, Vec3 point) {
    return distance(barrel.object().position(), point) - barrel.radiusExplosiv;
}

std::vector<Barrel_explosiv*> chainFrom(Barrel_explosiv& first) {
    std::vector<Barrel_explosiv*> chain{&first};
    const std::vector<Barrel_explosiv*> all = first.object().parent()->allInChildren<Barrel_explosiv>();
    // The chain grows while it is walked, so barrels set off by later links are found too. An
    // index survives that growth where an iterator would not, and the count() test keeps barrels
    // that reach each other from being added forever.
    for (std::size_t link = 0; link < chain.size(); ++link)
        for (Barrel_explosiv* other : all)
            if (other->isWhole() && beyondBlast(*chain[link], other->object().position()) < 0.6f &&
                std::ranges::count(chain, other) == 0)
                chain.push_back(other);
    return chain;
}

} // namespace

Toll tollOf(const Object& hit) {
    if (auto* barrel = hit.find<Barrel_explosiv>(); barrel && barrel->isWhole())
        return countVictims([chain = chainFrom(*barrel)](Vec3 point) {
            // The nearest blast of the chain decides.
            float least = infinity;
            for (const Barrel_explosiv* link : chain)
                least = std::min(least, beyondBlast(*link, point));
            return least;
        });
    if (const auto* trap = hit.findInParents<TrapsActivation>(); trap && trap->isArmed())
        return countVictims([&](Vec3 point) { return distance(trap->object().position(), point) - underLoad; });
    return {};
}

} // namespace dustmark
