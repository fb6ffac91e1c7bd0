// What hits and blasts do to a figure, up to its death.
#include "game/combat/human.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/combat/cam_shake.h"
#include "game/combat/enemy_hide_manager.h"
#include "game/combat/hero_controller.h"
#include "game/combat/indicators/health_bar2.h"
#include "game/combat/loot/loot_system_controller.h"
#include "game/combat/ragdoll_controller.h"
#include "game/combat/shot_filter.h"
#include "game/combat/sound_controll.h"
#include "game/combat/traps/escape_zone.h"
#include "game/combat/wave_manager.h"
#include "game/combat/weapon.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr Vec3 overhead{0.f, 2.f, 0.f};
constexpr int healthCap = 1000;
// The upward parts of the pushes that a hit gives.
constexpr float deathLift = 250, shieldLift = 150;
constexpr Color criticalColor{1, 0.7098039f, 0, 1};

int criticalDamage(int damage) {
    const int perk = static_cast<int>(StaticSetting::GetPerkValue(PerkData::PerkTypeEnum::CRIT_DMG));
    return static_cast<int>(damage * 1.25f * (1 + std::max(perk, 0) / 100.f));
}

bool hitsShield(const RayHit& hit) {
    return hit.object && isShieldPart(*hit.object);
}

void clearAway(Object& remains) {
    EntitiesLocator::Instance().enemyHideManager->AddObject(remains);
}

} // namespace

bool Human::IsHeadShotHit(const RayHit& hit) const {
    if (!hit.object)
        return false;
    const Object* parent = hit.object->parent();
    const bool inLeadersHat = parent && parent->parent() && parent->parent()->name == "Targets_hats";
    return hit.object->name == "head" || hit.object->name == "Hat_Mesh" || inLeadersHat;
}

void Human::addDamage(const RayHit& rc, Vec3 gunPos, int damage) {
    if (_isSetDamage || IsDead)
        return;

    const bool sniping = _gc->gameType == GameTypes::Sniper;
    const bool critical = sniping && StaticSetting::GetIsCritShot(_gc->CurrSkinRiffle);
    if (critical) {
        _gc->CritEffectPlay((rc.object ? *rc.object : object()).position() + overhead);
        damage = criticalDamage(damage);
    }
    startRoutine(lockDamage());
    if (sniping)
        _hero->TimeToDamagePlusKill();

    if (DefenseEnable && hitsShield(rc))
        CurrHP = MaxHP / 2;
    const bool headShot = !DefenseEnable && IsHeadShotHit(rc);
    const int shownDamage = headShot ? takeHeadShot(rc, damage, critical) : takeBodyHit(damage);
    const bool curveBullet = _gc->gameType == GameTypes::SlowBullet;
    if (!curveBullet) {
        _healthBarNew->SetHealthAmount(static_cast<float>(CurrHP) / MaxHP, true);
        playImpactSounds();
    }

    CurrHP = std::clamp(CurrHP, 0, healthCap);
    if (CurrHP == 0) {
        DropLootSystem(headShot, rc);
        dieOfHit(rc, gunPos);
    } else {
        surviveHit(rc, gunPos);
    }
    if (!curveBullet)
        showDamage(shownDamage, critical);
}

// One bullet that passes through several limbs counts once.
Routine Human::lockDamage() {
    _isSetDamage = true;
    co_await seconds(0.2f);
    _isSetDamage = false;
}

int Human::takeHeadShot(const RayHit& rc, int damage, bool critical) {
    const GameTypes type = _gc->gameType;
    if (type == GameTypes::Gatling || type == GameTypes::Pistol)
        damage *= 2;
    CurrHP = type == GameTypes::SlowBullet ? 0 : CurrHP - damage;
    if (CurrHP <= 0)
        _gc->sheadShot(rc.object->position() + overhead, !critical);
    return damage;
}

int Human::takeBodyHit(int damage) {
    if (_gc->gameType == GameTypes::Sniper)
        damage = ceilToInt(damage * 0.5f);
    CurrHP -= damage;
    playImpactSounds();
    return damage;
}

void Human::playImpactSounds() const {
    const float volume = isRifleLevel(_gc->gameType) ? 0.44f : 0.3f;
    for (const float pitch : {1.f, 0.6f})
        SoundControll::sound->playSound("sound/Impact_hero/bullet_impact_body_flesh_1", volume, 0, {}, pitch);
}

void Human::knock(const RayHit& rc, Vec3 gunPos, float lift) const {
    if (Body* body = bodyOf(rc))
        body->addForce(_power * (rc.object->position() - gunPos) + axis::up * lift, ForceMode::Impulse);
}

void Human::DropLootSystem(bool isHeadShot, const RayHit& rc) const {
    if (_gc->LootSystemMoney && isHeadShot)
        _gc->LootSystemMoney->OnHeadshotDeath(*this, rc);
    else if (_gc->LootSystemMoney)
        _gc->LootSystemMoney->OnBodyDeath(*this, rc);
    dropGoldAndCards(rc, {});
}

void Human::dropGoldAndCards(const RayHit& rc, std::optional<Vec3> fromPoint) const {
    if (_gc->LootSystemGold)
        _gc->LootSystemGold->OnDeathCustom(*this, _goldPart, rc, fromPoint, 1);
    if (_gc->LootSystemCard)
        _gc->LootSystemCard->OnDeathCustom(*this, _cardDrop.GetCartCount(_cardTypeDrop), rc, fromPoint, 1);
}

void Human::dieOfHit(const RayHit& rc, Vec3 gunPos) {
    object().get<RagdollController>().EnablePhysics();
    dead();
    // A push that throws a man would make a hat vanish, so a hit on the hat goes to the head under it.
    if (rc.object && hatToThrow && rc.object->isInside(*hatToThrow)) {
        knock({head, head->object()}, gunPos, deathLift);
        tossHat();
    } else {
        knock(rc, gunPos, deathLift);
    }
    disableAgent();
    ThrowHat();
    CamShake::Instance->Vibrate();
}

void Human::surviveHit(const RayHit& rc, Vec3 gunPos) {
    ThrowHat();
    tossHat();

    if (Body* shield = DefenseEnable && hitsShield(rc) ? bodyOf(rc) : nullptr) {
        shield->object().setParent(object().parent());
        clearAway(shield->object());
        shield->kinematic = false;
        knock(rc, gunPos, shieldLift);
        shield->addTorque(Vec3{rng().range(-50, 50), rng().range(-50, 50), rng().range(-50, 50)}, ForceMode::Impulse);
    }
    DefenseEnable = false;
    startRoutine(wobble());
}

Routine Human::wobble() {
    constexpr int framesEachWay = 12;
    const float degrees = rng().chance(0.5f) ? 4 : -4;
    const bool pitches = rng().chance(0.5f);
    float swung = 0;
    for (int frame = 0; frame < 2 * framesEachWay && !IsDead; ++frame) {
        const float step = frame < framesEachWay ? degrees : -degrees;
        swung += step;
        // The pitch is set outright: a turn in mid-wobble rights the figure, and steps back from there would tip it
        // over.
        const Vec3 angles = object().angles();
        object().setAngles(pitches ? Vec3{swung, angles.y, 0} : angles + axis::up * step);
        co_await nextFrame();
    }
}

void Human::showDamage(int damage, bool critical) {
    const Object& camera = Camera::main()->object();
    const Vec3 top = object().position() + overhead;
    Object& number = instantiate(loadTemplate("prebaf/UI/textDamage"), top + 2.f * normalized(camera.position() - top),
                                 camera.rotation(), object().parent());
    auto& text = number.getInChildren<ui::Text>();
    text.text = toText(damage);
    if (critical)
        text.color = criticalColor;
}

void Human::tossHat() {
    if (Body* hat = hatToThrow ? hatToThrow->findInChildren<Body>() : nullptr) {
        hat->kinematic = false;
        hat->addForce({0, 1, 1}, ForceMode::Impulse);
    }
}

void Human::ThrowHat() {
    if (!hatToThrow || hatToThrow->tag == "Untagged")
        return;
    hatToThrow->setParent(object().parent());
    hatToThrow->tag = "Untagged";
    clearAway(*hatToThrow);
}

void Human::addDamageExplosuv(bool skip, std::optional<Vec3> fromPoint) {
    // The level skip also reaches figures that a wave still hides.
    Init();
    if (is(HumanBanditType::boss) && !skip) {
        addDamage({}, object().position(), 2 * _hero->GetDamagePower());
    } else if (!IsDead) {
        if (_gc->LootSystemMoney)
            _gc->LootSystemMoney->OnExplosiveDeath(*this, fromPoint);
        object().get<RagdollController>().EnablePhysics();
        ThrowHat();
        dead();
        disableAgent();
    }
    dropGoldAndCards({}, fromPoint);
}

void Human::dead() {
    if (IsDead)
        return;
    if (_arrowAdded)
        _gc->MainUI->RemoveEnemyArrow(*this);
    if (_arrowPitBoss)
        destroyNow(_arrowPitBoss->object());
    _healthBarNew->object().setActive(false);
    IsDead = true;

    for (const Ref<WaveManager>& wave : waveManager)
        wave->EnemyKilled(*this);
    reportDeath();
    _hero->TimeToDamagePlusKill();
    if (_weapon)
        leaveRemains();

    if (_gc->gameType == GameTypes::SlowBullet)
        _gc->TryDeleteHelper();
    else if (!is(HumanBanditType::civil))
        _gc->CurrLevelScoreLeaderBoard += MaxHP;
}

void Human::leaveRemains() {
    _weapon->setParent(object().parent());
    clearAway(object().get<RagdollController>().limpFigure());
    clearAway(*_weapon);
}

void Human::reportDeath() {
    if (isLeader())
        _gc->targetIsDead();
    else if (is(HumanBanditType::civil))
        _gc->civilIsDead();
    else
        _gc->enemyIsDead();
}

} // namespace dustmark
