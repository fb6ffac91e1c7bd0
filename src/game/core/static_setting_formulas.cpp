/*
 * Turns tuning records and the player's save into the numbers the game runs on: level rewards,
 * shot damage, health, recoil, chances and prices. Most functions take an id or a level, look up
 * the matching record or save entry, and apply a small formula. The hero's skin, rifle and money
 * come from the global GameController, which has to exist before they are called. Perks feed both
 * damage and health through GetPerkValue, and they are those of the skin now worn. The reward for
 * headshots and the critical hits also depend on a random roll.
 */
#include "game/core/static_setting.h"

#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/my_debug.h"

// Money, damage, the hero's statistics and prices.
namespace dustmark::StaticSetting {
namespace {

using Perk = PerkData::PerkTypeEnum;

GameController& controller() {
    return *GameController::gameController;
}

Save& save() {
    return controller().GetSave();
}

int multiplierBonus(float multiMoney) {
    // The sum comes to m * m + 3 * m, and the result is its tenth rounded up to a whole number,
    // times ten. A multiplier of 2 gives 10 and one of 3 gives 18, hence 20; zero gives nothing.
    return 10 * ceilToInt((multiMoney + multiMoney + (multiMoney + 1) * multiMoney) / 10);
}

int fortuneLevel(const std::vector<UpgradeSystemDescription>& upgrades) {
    const auto found =
        std::ranges::find(upgrades, TypeUpgradeEnum::fortuneCrit, &UpgradeSystemDescription::TypeUpgrade);
    // A list without the upgrade counts as level 0, for which fortuneBonus gives nothing.
    return found != upgrades.end() ? found->CurrLevel : 0;
}

int fortuneBonus(int level) {
    // The gain per level shrinks in bands: 10 for each of the first ten levels, 7 for each of the
    // next ten, 5 for each one after. Level 23 gives 100 + 70 + 15 = 185; a negative level gives
    // 0.
    return 10 * std::clamp(level, 0, 10) + 7 * std::clamp(level - 10, 0, 10) + 5 * std::max(level - 20, 0);
}

float wornRifleStability() {
    return clamp01(GetRiffleStabilityInvers(controller().CurrSkinRiffle));
}

/// From 0 to 1; nothing without a boost.
std::optional<float> weaponBoost() {
    const int boost = preferences().getInt("weaponBoost");
    // The preference is a percentage: 40 gives 0.4, and anything above 100 counts as 1.
    return boost < 1 ? std::nullopt : std::optional{std::min(boost / 100.f, 1.f)};
}

// Keeps the parts beside the result so that GetFullDamage can log them.
struct ShotDamage {
    int rifle, upgrade;
    float factor, damage;
};

// The rifle may be any, but the upgrade level and the perk are still those of the current hero.
ShotDamage shotDamageWith(int riffleId) {
    const int rifle = GetRiffleDamage(riffleId);
    const int upgrade = GetDamageForLevelUpgrade();
    // The perk is a percentage on top of both parts: 30 from the rifle, 15 from the upgrade and a
    // perk of 20 make 45 * 1.2 = 54. The lower limit of 1 keeps a perk from ever weakening the
    // shot.
    const float factor = std::max(1.f, 1 + GetPerkValue(Perk::GUN_DAMAGE) / 100);
    return {rifle, upgrade, factor, (rifle + upgrade) * factor};
}

} // namespace

int getMoneyForLevel(int moneyForLevel, float multiMoney) {
    // The multiplier adds a flat sum and does not scale the level's money: 200 with a multiplier
    // of 3 makes 220.
    return moneyForLevel + multiplierBonus(multiMoney);
}

int getMoneyGoldForLevel(int moneyForLevel, float multiMoney) {
    // A tenth of the money, with the remainder dropped, so 255 counts as 25. The bonus is added
    // whole, not divided.
    return moneyForLevel / 10 + multiplierBonus(multiMoney);
}

int getMoneyHeadShotForLevel(int moneyForLevel, int headShot, bool isGoldEnable) {
    int extra = 0;
    if (isGoldEnable) {
        const int level = fortuneLevel(save().UpgradeSystemSaveData);
        // With gold on, the headshots play no part: the extra depends on the saved fortune level
        // alone.
        extra = fortuneBonus(level);
        log::info("getMoneyHeadShotForLevel _ret:{} _fortuneLevel:{}", extra, level);
    } else {
        // Each headshot adds 5 percent, up to 40 from the eighth on. A roll of 3 with four
        // headshots makes 23 percent, or 46 of 200.
        const int percent = rng().range(1, 5) + std::clamp(5 * headShot, 0, 40);
        extra = static_cast<int>(percent / 100.f * moneyForLevel);
    }
    // The extra may not pass 70 percent of the level's money: a fortune bonus of 100 on a level
    // worth 100 is cut to 70. The lower limit is applied last, so the result is never negative.
    extra = std::max(std::min(extra, static_cast<int>(0.7f * moneyForLevel)), 0);
    log::info("getMoneyHeadShotForLevel Clamp _ret:{} moneyForLevel:{}", extra, moneyForLevel);
    return extra;
}

int GetMoneyBonusForLevel(bool isGoldEnable, const std::vector<UpgradeSystemDescription>& upgrade) {
    MyDebug::Log("GetMoneyBonusForLevel isGoldEnable:{} upgrade:{}", MyDebug::flagText(isGoldEnable), upgrade.size());
    for (const UpgradeSystemDescription& entry : upgrade)
        MyDebug::Log("GetMoneyBonusForLevel for:{}", nameOf(entry.TypeUpgrade));
    // Works from the list it is given, not from the save, and the bonus is not capped by the
    // level's money as in getMoneyHeadShotForLevel.
    return isGoldEnable ? fortuneBonus(fortuneLevel(upgrade)) : 0;
}

int GetDamageForLevelUpgrade() {
    // Level 1 gives the base of 15, and each further level adds one step.
    return (controller().HeroDamageLevel() - 1) * DamageForOneLevelUpgrade + 15;
}

int GetRiffleDamage(int val) {
    return GetGunDataScriptable(val).GetDamage(GetCurcleIdRiffle(val));
}

int GetFullDamage() {
    const ShotDamage shot = shotDamageWith(controller().CurrSkinRiffle);
    MyDebug::Log("_riffleDamage:{} _upgradeDamage:{} _perkDamage:{} _fullDamage:{}", shot.rifle, shot.upgrade,
                 toText(shot.factor), toText(shot.damage));
    return roundToInt(shot.damage);
}

int fullDamageWith(int riffleId) {
    return roundToInt(shotDamageWith(riffleId).damage);
}

bool GetIsCritShot(int riffleId) {
    const ScriptableHeroRiffleParams& rifle = GetGunDataScriptable(riffleId);
    // The perk's fraction is dropped before it is added, so a perk of 2.9 adds 2 points. A total
    // of zero or less never makes a critical hit.
    const int percent = rifle.GetCrit(GetCurcleIdRiffle(rifle.Id)) + static_cast<int>(GetPerkValue(Perk::CRIT_CHANCE));
    return rng().range(0.f, 100.f) < percent;
}

int GetCritDamage(int dam) {
    return dam;
}

bool GetCritChance_old(int critsCount, int enemiesCount) {
    // Solves for the chance of a single try such that critsCount rounds of enemiesCount tries each
    // hold at least one success with a probability of 95 percent overall. One crit and two enemies
    // give 1 - sqrt(0.05), about 0.78.
    const float chance = 1 - std::pow(1 - std::pow(0.95f, 1.f / critsCount), 1.f / enemiesCount);
    const bool isCrit = chance >= rng().value();
    MyDebug::Log("GetCritChance _chance:{} _ret:{}", toText(chance), MyDebug::flagText(isCrit));
    return isCrit;
}

void BulletEffectNew(Object& effect, bool headShot, Camera* cam) {
    Object& blood = effect.child("Blood");
    blood.get<ParticleSystem>().bursts = {{0, headShot ? 15 : 5}};
    // The given camera comes first, then the main one; with neither, the blood keeps its rotation.
    if (const Camera* viewer = cam ? cam : Camera::main())
        blood.lookAt(viewer->object().position());
    blood.setActive(true);
}

float GetPerkValue(Perk perkType) {
    const std::vector<PerkDataSave>& perks = save().skin(controller().CurrSkinPers).Perks;
    const auto perk = std::ranges::find(perks, perkType, &PerkDataSave::PerkType);
    // A perk that is missing or not yet opened counts as 0, so callers can add the value without
    // asking first.
    return perk != perks.end() && perk->Open ? perk->GetValues() : 0;
}

int GetFillHpHero() {
    const int skin = controller().CurrSkinPers;
    const int health = GetHeroDataScriptable(skin).GetHP(GetLevelHeroSkin(skin));
    const int extraPercent = static_cast<int>(GetPerkValue(Perk::EXSTRA_HP));
    // The perk is cut to whole percents, and below 1 it changes nothing. 120 health with 10
    // percent becomes 132.
    return extraPercent < 1 ? health : roundToInt((extraPercent / 100.f + 1) * health);
}

const ScriptableHeroSkinParams& GetHeroDataScriptable(int id) {
    // Id 0 is served by the record of id 1.
    return ScriptableHeroSkinParams::load(id == 0 ? 1 : id);
}

const ScriptableHeroRiffleParams& GetGunDataScriptable(int id) {
    return ScriptableHeroRiffleParams::load(id == 0 ? 1 : id);
}

int GetLevelHeroSkin(int val) {
    return save().skin(val).Level;
}

int GetCurcleIdRiffle(int val) {
    return save().rifle(val).GetIdCurcle();
}

int GetRiffleBullet(int val) {
    return GetGunDataScriptable(val).GetBullet(GetCurcleIdRiffle(val));
}

float GetRiffleStabilityInvers(int val) {
    return GetGunDataScriptable(val).GetStabilityInvers(GetCurcleIdRiffle(val));
}

Vec3 GetStabilyParamsTowerUpPower() {
    // Falls from 2 to 1.5 as the clamped stability value rises from 0 to 1.
    return {2 - 0.5f * wornRifleStability(), 0, 0};
}

Vec3 GetStabilyParamsTowerUpPowerRandom() {
    // The second component shrinks from 0.9 to 0.1 over the same range.
    return {1, 0.9f - 0.8f * wornRifleStability(), 0};
}

float GetStabilyParamsReturnValue() {
    return 0.7f + 0.3f * wornRifleStability();
}

Vec3 GetPowerRot(Vec3 rot) {
    // A boost replaces z, whatever the caller passed, with a value between 1 and 3: a boost of 50
    // percent gives 2. The other two axes stay.
    if (const auto boost = weaponBoost())
        rot.z = 1 + 2 * *boost;
    return rot;
}

float GetScaleMultipl(float multy) {
    const auto boost = weaponBoost();
    // The boost takes the place of the caller's multiplier and does not add to it: 50 percent
    // gives 1.025.
    return boost ? 1 + 0.05f * *boost : multy;
}

int damageUpgradePrice(int damageLevel) {
    // Indexed by the damage level. The leading 0 is needed because GetCostUpgradeNewHpSystem also
    // asks for the level below the current one, which is 0 at level 1.
    constexpr std::array GetAllCostUpgrade{0,    700,   850,   1730,  2000,  2410,  2880,  3380,
                                           3820, 4460,  5150,  5890,  6480,  7310,  8230,  9180,
                                           9940, 11000, 12100, 13280, 14200, 15480, 16810, 18180};
    constexpr int last = GetAllCostUpgrade.size() - 1;
    // Past the table, the price goes on rising by its last step.
    constexpr int lastStep = GetAllCostUpgrade[last] - GetAllCostUpgrade[last - 1];
    // Level 23 is the last in the table. Level 25 costs 18180 + 2 * 1370 = 20920, and a negative
    // level is priced as level 0.
    return GetAllCostUpgrade[std::clamp(damageLevel, 0, last)] + lastStep * std::max(damageLevel - last, 0);
}

// Does more than return a price: it puts the current and the previous price into the controller as
// text and saves the game on each call. At level 3 they are 1730 and 850.
std::string GetCostUpgradeNewHpSystem() {
    GameController& level = controller();
    level.CurrCostUpdate = toText(damageUpgradePrice(level.HeroDamageLevel()));
    level.LastCostUpdate = toText(damageUpgradePrice(level.HeroDamageLevel() - 1));
    level.saveGame();
    return level.CurrCostUpdate;
}

int GetCostUpgradeLobby(int level, TypeUpgradeEnum typeUpgrade) {
    // The price is the level itself within limits, so level 9 of fortuneCrit costs 7.
    switch (typeUpgrade) {
    case TypeUpgradeEnum::fortuneCrit: return std::clamp(level, 1, 7);
    case TypeUpgradeEnum::rewBonus: return std::clamp(level, 1, 12);
    default: return 0;
    }
}

bool HeroCanUpgradeLevelAny() {
    return std::ranges::any_of(save().HeroSkinsData, [](const HeroSkinData& skin) {
        // Heroes that are closed or at the top level are passed over before a cost is looked up
        // for their level.
        if (!skin.Open || skin.Level >= MaxLevelHeroSkinUpgrade)
            return false;
        const ScriptableHeroSkinParams& tuning = GetHeroDataScriptable(skin.Id);
        return save().Cards.GetCartCount(tuning.CardTypeNeedToUpgrade) >= tuning.GetCostCard(skin.Level) &&
               save().moneyGold >= tuning.GetCostGold(skin.Level);
    });
}

bool FaceCanBuyAny() {
    // The price depends on how many faces are open, not on which: with three open, the next costs
    // CostFaceOpen[3].
    const std::size_t open = std::ranges::count_if(save().FaceOpenData, &FaceOpenedData::Open);
    // The count is checked against both lists first, which keeps the index within the prices and
    // gives false once no face is left to buy.
    return open < std::min(save().FaceOpenData.size(), CostFaceOpen.size()) && controller().Money >= CostFaceOpen[open];
}

std::string GetValueAndProcent(const PerkData& perk) {
    // EXSTRA_BULLET is shown as a plain amount and not as a share, so it gets no percent sign.
    const bool isPercent = perk.PerkType != Perk::NONE && perk.PerkType != Perk::EXSTRA_BULLET;
    return fmt::format("+{}{}", toText(perk.StartValue), isPercent ? "%" : "");
}

bool AllHeroAndRiffleOpen(const std::vector<HeroSkinData>& skins, const std::vector<HeroRiffleData>& rifles) {
    return std::ranges::all_of(skins, &HeroSkinData::Open) && std::ranges::all_of(rifles, &HeroRiffleData::Open);
}

QueueEquipsData GetNewQueueBandle(const std::vector<HeroSkinData>& skins, const std::vector<HeroRiffleData>& rifles) {
    using enum EquipForQueue::EquipTypeEnum;
    QueueEquipsData queue;
    // Skins and rifles alternate in the queue, and those already open are taken out afterwards, so
    // the rest keep this order. Both lists need at least rifleCount entries, since at() throws
    // beyond the end.
    for (int i = 0; i < Save::rifleCount; ++i) {
        queue.Add(skins.at(i).Id, SKIN, 0, 0);
        queue.Add(rifles.at(i).Id, GUN, GetFirstCurcleLevelGun(i), 0);
    }
    for (const HeroSkinData& skin : skins) {
        if (skin.Open)
            queue.RemoveFromId(skin.Id, SKIN);
    }
    for (const HeroRiffleData& rifle : rifles) {
        if (rifle.Open)
            queue.RemoveFromId(rifle.Id, GUN);
    }
    return queue;
}

} // namespace dustmark::StaticSetting
