/*
 * Makes bandits, targets, bosses and civilians out of level entries. Each kind first creates a
 * `Human` with its role and usual values, then `outfit` lets the entry override them and adds
 * body, hat, gun, ragdoll, animator and health bar. The order in `outfit` matters, because later
 * steps read what earlier ones stored: the hat depends on the role, the animator on speeds and
 * scale. What an entry leaves out keeps the value that the kind has set.
 */
#include "content/sniper/bandits.h"

#include "content/kit/effects/effects.h"
#include "content/sniper/bandit_animator.h"
#include "content/sniper/health_bar.h"
#include "engine/navigation/navigation.h"
#include "game/combat/human.h"
#include "game/combat/ragdoll_controller.h"
#include "game/core/layers.h"

namespace dustmark::sniper {
namespace {

using kit::Grip;
using Role = Human::HumanBanditType;
using HealthType = EnemyDataLevelHpSystem::EnemyType;

constexpr float bossSize = 1.5f;

void readStroll(Stage& stage, Entry& entry, Human& human) {
    using enum Human::HumanType;
    human.wayPoints = stage.wayPoints(entry, "walk", human.object());
    // Having points to walk to is enough to make a figure stroll; "gait" may still choose
    // otherwise.
    if (!human.wayPoints.empty())
        human.humanType = walkAndStop;
    entry.read("gait", human.humanType, {{"stroll", walkAndStop}, {"patrol", walkNonStop}, {"jog", runLoop}});
    // The speed follows from the gait, so it has to be worked out after it: 0 for a figure that
    // stands, 3 for a jog, else the walking speed. An explicit "walkSpeed" then wins over all of
    // these.
    human.speed = human.humanType == idle ? 0 : human.humanType == runLoop ? 3 : kit::clips::walkSpeed;
    entry.read("walkSpeed", human.speed);
    entry.read("rest", human.stayWaitSecond);
}

// One word sets two things: the stance is stored in `human`, and the pastime is returned for the
// animator. "sit" and "talk" keep the standard stance and differ in the pastime alone.
Pastime readPose(Entry& entry, Human& human) {
    using enum Human::HumanRelaxIdleTypeEnum;
    std::pair pose{standart, Pastime::None};
    entry.read("pose", pose,
               {{"crouch", {behindShelter, Pastime::None}},
                {"aim", {aim, Pastime::None}},
                {"sit", {standart, Pastime::Sit}},
                {"talk", {standart, Pastime::Talk}}});
    human.relaxIdleType = pose.first;
    return pose.second;
}

void readAlarm(Stage& stage, Entry& entry, Human& human) {
    human.wayPointsBandit = stage.wayPoints(entry, "run", human.object());
    entry.read("runSpeed", human.speedWhenGoToShot);
    entry.read("shotWait", human.shotWait);
    human.stayWaitSecondBandit = entry.get("halt", 0.f);
    if (entry.get("ducks", false))
        human.attempIdleType = Human::HumanAttempIdleTypeEnum::behindShelter;

    // Targets, bosses and civilians keep their role, even with points to run to. Only a plain
    // bandit has its role refined by the entry.
    if (human.humanBanditType != Role::idleShot)
        return;
    // Holding fire beats running. Otherwise a bandit with "run" points and a "halt" of 2 becomes
    // `runAndStop`, and without a halt `runNonStop`.
    if (entry.get("holdsFire", false))
        human.humanBanditType = Role::idleNOTSHOT;
    else if (!human.wayPointsBandit.empty())
        human.humanBanditType = human.stayWaitSecondBandit > 0 ? Role::runAndStop : Role::runNonStop;
}

Object& putHatOn(const kit::Figure& figure, const Human& human, const kit::Look& look) {
    if (human.humanBanditType == Role::target)
        return kit::addHatRack(figure, kit::targetHats);
    // A rack with a single hat, passed as a view of the look's own.
    if (human.humanBanditType == Role::boss)
        return kit::addHatRack(figure, {&look.hat, 1});
    return figure.hat;
}

Human& addHuman(Stage& stage, Entry& entry, std::string name, Role role, HealthType health) {
    auto& human = stage.place(entry, stage.figures, std::move(name)).add<Human>();
    human.humanBanditType = role;
    human.TypeLevelHpSystem = health;
    human.shotWait = 1.3f;
    return human;
}

} // namespace

Grip readGrip(Entry& entry, Grip usual) {
    entry.read("gun", usual, {{"revolver", Grip::Revolver}, {"rifle", Grip::Rifle}});
    return usual;
}

void readHealth(Entry& entry, Human& human) {
    using enum EnemyDataLevelHpSystem::EnemyType;
    // Naming a health type also switches the choice to `byHand`; without one, the mode set by the
    // kind stays.
    if (entry.has("health"))
        human.RandomizerHPSystem = Human::RandomizerHPSystemEnum::byHand;
    entry.read("health", human.TypeLevelHpSystem,
               {{"standard", standart_v1},
                {"tough", standart_v2},
                {"target", pitBoss},
                {"miniBoss", miniBoss},
                {"escape", escape},
                {"boss", boss}});
    entry.read("spare", human.IsRemovingCandidate);
    entry.read("importance", human.Importance);
}

void arm(const kit::Figure& figure, Human& human, Grip grip) {
    const bool rifle = grip == Grip::Rifle;
    Object& gun = kit::hold(figure, rifle ? kit::carbine() : kit::revolver());
    kit::makeDroppable(gun);
    // These names are what makes a figure reload, and sound like a rifleman.
    Object& muzzle = gun.child("Tip");
    // The muzzle is looked up as "Tip" before this, since the new name replaces that one.
    muzzle.name = rifle ? "Riffle_flash" : "Pistol_flash";
    figure.root.name += rifle ? "_rifle" : "";
    human.effectShot = kit::effect(muzzle, rifle ? kit::Effect::RifleFlash : kit::Effect::PistolFlash);
}

// The layer is set once ragdoll and hats are done, so that it covers the whole tree, including a
// gun that is already in the hand.
void makeMortal(const kit::Figure& figure) {
    kit::addRagdoll(figure, "human", layers::Human);
    kit::makeHatsDroppable(figure);
    figure.root.setLayerOfTree(layers::Human);
    figure.root.add<NavAgent>();
    figure.root.getOrAdd<RagdollController>();
}

kit::Figure outfit(Stage& stage, Entry& entry, Human& human, const kit::Look& look, Grip grip) {
    // All reading comes before building: `putHatOn` needs the role, and `animateBandit` needs the
    // speeds and whether the figure ducks.
    readStroll(stage, entry, human);
    readAlarm(stage, entry, human);
    readHealth(entry, human);

    const kit::Figure figure = kit::addFigure(human.object(), look);
    human.hatObj = putHatOn(figure, human, look);
    // Must come before `makeMortal`, which gives its layer to everything the figure carries.
    if (grip != Grip::Empty)
        arm(figure, human, grip);
    makeMortal(figure);
    animateBandit(human, grip, readPose(entry, human));
    addHealthBar(human);
    return figure;
}

Object& addBandit(Stage& stage, Entry& entry) {
    Human& human = addHuman(stage, entry, "Bandit", Role::idleShot, HealthType::standart_v1);
    return outfit(stage, entry, human, kit::looks::bandit(0), readGrip(entry)).root;
}

Object& addTarget(Stage& stage, Entry& entry) {
    Human& human = addHuman(stage, entry, "Target", Role::target, HealthType::pitBoss);
    return outfit(stage, entry, human, kit::looks::target(0), readGrip(entry)).root;
}

Object& addBoss(Stage& stage, Entry& entry) {
    Human& human = addHuman(stage, entry, "Boss", Role::boss, HealthType::boss);
    // Scaled before `outfit`, because the animator works out its paces from the size.
    human.object().setLocalScale(bossSize);
    human.shotWait = 0.7f;
    return outfit(stage, entry, human, kit::looks::boss(), readGrip(entry, Grip::Rifle)).root;
}

Object& addCivilian(Stage& stage, Entry& entry) {
    Human& human = addHuman(stage, entry, "Civilian", Role::civil, HealthType::standart_v1);
    human._randomMesh = false;
    human.RandomizerHPSystem = Human::RandomizerHPSystemEnum::byHand;
    // Without a "look", the number of figures in the stage picks one, so civilians placed in turn
    // get different indices. Adding a figure earlier in the level can change the looks of later
    // ones.
    const int look = entry.get("look", stage.figures.childCount());
    return outfit(stage, entry, human, kit::looks::civilian(look), Grip::Empty).root;
}

} // namespace dustmark::sniper
