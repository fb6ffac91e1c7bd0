// What a figure is given when the level starts: its health, its looks and its first way-point.
#include "game/combat/human.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/combat/hero_controller.h"
#include "game/combat/indicators/health_bar2.h"
#include "game/combat/traps/escape_zone.h"
#include "game/combat/weapon.h"
#include "game/core/game_controller.h"
#include "game/core/hp_level_system.h"
#include "game/core/mesh_conteiner.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/ab_config.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr std::array roleNames{"idleShot", "runNonStop", "runAndStop", "civil", "target", "boss", "idleNOTSHOT"};

int hitsToKill(int health) {
    return ceilToInt(static_cast<float>(health) / StaticSetting::GetFullDamage());
}

} // namespace

void Human::Init() {
    if (std::exchange(isInit, true))
        return;
    findParts();
    _hero = _gc->hero->get<HeroController>();
    setHpEnemy();
    setMesh();
    setSpeed(speed);

    if (effectShot)
        _weapon = effectShot->object().parent();
    _targetForShotContayner = findObject("targetForShot");
    for (int index = 0; _targetForShotContayner && index < _targetForShotContayner->childCount(); ++index)
        if (!contains(_targetForShotContayner->child(index).name, "collider"))
            _idForShot.push_back(index);

    if (humanType == HumanType::idle)
        anim->setTrigger("pointStay");
    else if (!wayPoints.empty())
        _ai->target = wayPoints[wayPointInner];

    _arrowAdded = isRifleLevel(_gc->gameType);
    if (_arrowAdded)
        _gc->MainUI->AddEnemyArrow(*this);
    addEscapeArrow();
}

void Human::addEscapeArrow() {
    const bool enabled = ABConfig::GetBool(ABConfigKeys::escape_arrow_enabled);
    log::info("ABConfig escape_arrow_enabled:{}", MyDebug::flagText(enabled));
    if (!enabled || !_gc->IsEscapeLevel || !is(HumanBanditType::target))
        return;
    _arrowPitBoss = instantiate(loadTemplate("prebaf/VFX/arrow_pitboss"), object()).get<PitBossArrowBeh>();
    _arrowPitBoss->Init(object());
}

void Human::setHpEnemy() {
    const EnemyDataLevelHpSystem& entry = healthLevelOf(_gc->LevelHpSystem(), TypeLevelHpSystem);
    const int bossBase = _gc->BossMaxHPEnemy / 2;
    if (is(HumanBanditType::boss))
        MaxHP = static_cast<int>(bossBase * (1 + (_hero->GetDamagePower() - 80) / 100.f));
    else
        MaxHP = isRifleLevel(_gc->gameType) ? entry.GetHP() : _gc->maxHPEnemy;

    int shownLevel = static_cast<int>(entry.CurrLevel) + 1;
    if (is(HumanBanditType::target) && _gc->IsEscapeLevel) {
        speed *= 0.9f;
        shownLevel = lowerToOneHit(entry, "Fix Escape start level=", "Fix Escape end level=");
    } else if (_gc->IsBoss && !isLeader()) {
        shownLevel = lowerToOneHit(entry, "Fix bossLvl start level=", "Fix bossLvl end level=");
    }
    CurrHP = MaxHP;

    const int hits = hitsToKill(MaxHP);
    MyDebug::Log("SetHpEnemy humanBanditType={} _hitsToKill={}", roleNames[static_cast<int>(humanBanditType)], hits);
    Object& barRoot = GetHead() ? GetHead()->object() : object();
    _healthBarNew->Init(*Camera::main(), barRoot, shownLevel, hits >= entry.MaxDamageToStopLevel, hits);
}

int Human::lowerToOneHit(const EnemyDataLevelHpSystem& entry, std::string_view startLine, std::string_view endLine) {
    int level = static_cast<int>(entry.CurrLevel);
    MyDebug::Log("{}{} _maxHP={}", startLine, level, MaxHP);
    while (hitsToKill(MaxHP) > 1) {
        const int lowered = std::max(entry.StartHp + (level - 1) * entry.AddHpForOneLevel, 1);
        if (lowered >= MaxHP)
            break;
        --level;
        MaxHP = lowered;
    }
    MyDebug::Log("{}{} _maxHP={}", endLine, level, MaxHP);
    return level;
}

void Human::setMesh() {
    if (hatToThrow)
        return;
    hatToThrow = hatObj;
    if (_randomMesh && !DefenseEnable) {
        const MeshConteiner& looks = *MeshConteiner::meshCont;
        bodyRenderer().mesh = rng().pick(looks.meshBandits);
        if (isLeader())
            hatToThrow = hatObj->child(rng().range(0, hatObj->childCount()));
        else
            hatObj->getInChildren<MeshRenderer>().mesh = rng().pick(looks.meshBanditHeads);

        if (is(HumanBanditType::target)) {
            bodyRenderer().material().texture = rng().pick(looks.texureSkins);
        } else if (is(HumanBanditType::boss)) {
            bodyRenderer().material().texture = looks.bossSkinn;
            GameController::gameController->MainUI->setBossUi();
        }
    }
    if (hatToThrow)
        hatToThrow->setActive(true);
}

MeshRenderer& Human::bodyRenderer() const {
    for (MeshRenderer* renderer : object().allInChildren<MeshRenderer>(Inactive::Include))
        if (!renderer->joints.empty())
            return *renderer;
    fail("{} has no skinned body", object().path());
}

Human::TargetMeshData Human::getTargetMeshData() {
    if (!isInit)
        setMesh();
    return {hatToThrow, bodyRenderer()};
}

Collider* Human::GetHead() {
    if (!head && hatObj)
        head = (isLeader() ? hatObj->parent() : hatObj->parent()->parent())->find<Collider>();
    return head.get();
}

void Human::SetCartParticle(CardsData::CardTypeEnum type, int val) {
    _cardDrop.SetCart(type, val);
    _cardTypeDrop = type;
}

} // namespace dustmark
