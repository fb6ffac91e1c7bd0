/*
 * Maps the words of a level file to the functions that build what they name. Entry::choose walks a
 * table in order and gives the function beside the matching word; a word that is not there becomes
 * an error that lists the words that are. The tables are static, so the references given out stay
 * valid.
 */
#include "content/sniper/kinds.h"

#include "content/sniper/bandits.h"
#include "content/sniper/curve/curve_course.h"
#include "content/sniper/hero_rig.h"
#include "content/sniper/horseman.h"
#include "content/sniper/passer_by.h"
#include "content/sniper/props.h"
#include "content/sniper/special_bandits.h"
#include "content/sniper/weapons/weapon_rigs.h"

namespace dustmark::sniper {

const std::vector<Kind<void>>& rigKinds() {
    static const std::vector<Kind<void>> kinds{
        {"sniper", addSniperRig},       {"cannon", addCannonRig},           {"gatling", addGatlingRig},
        {"revolvers", addRevolversRig}, {"firstPerson", addFirstPersonRig}, {"curve", addCurveRig},
    };
    return kinds;
}

// "sniper" is an enemy here and a rig in the table above; the lookups are separate, so the two do
// not clash.
const std::vector<Kind<Object&>>& figureKinds() {
    static const std::vector<Kind<Object&>> kinds{
        {"bandit", addBandit},       {"target", addTarget},
        {"boss", addBoss},           {"civilian", addCivilian},
        {"passerBy", addPasserBy},   {"gunman", addGunman},
        {"grenadier", addGrenadier}, {"sniper", addEnemySniper},
        {"horseman", addHorseman},   {"shieldBearer", addShieldBearer},
    };
    return kinds;
}

const std::vector<Kind<void>>& propKinds() {
    static const std::vector<Kind<void>> kinds{
        {"barrel", addBarrel},    {"bottle", addBottle},   {"loose", addLooseProp},
        {"trap", addFallingTrap}, {"killBox", addKillBox}, {"safeArea", addSafeArea},
        {"escape", addEscape},    {"hint", addHint},       {"flags", addFlags},
    };
    return kinds;
}

} // namespace dustmark::sniper
