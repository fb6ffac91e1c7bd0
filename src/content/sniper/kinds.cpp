#include "content/sniper/kinds.h"

#include "content/sniper/bandits.h"
#include "content/sniper/hero_rig.h"
#include "content/sniper/passer_by.h"

namespace dustmark::sniper {

const std::vector<Kind<void>>& rigKinds() {
    static const std::vector<Kind<void>> kinds{
        {"sniper", addSniperRig},
    };
    return kinds;
}

const std::vector<Kind<Object&>>& figureKinds() {
    static const std::vector<Kind<Object&>> kinds{
        {"bandit", addBandit},     {"target", addTarget},     {"boss", addBoss},
        {"civilian", addCivilian}, {"passerBy", addPasserBy},
    };
    return kinds;
}

const std::vector<Kind<void>>& propKinds() {
    static const std::vector<Kind<void>> kinds{};
    return kinds;
}

} // namespace dustmark::sniper
