#pragma once

#include "game/core/equipment_records.h"

// The tuning of skins and rifles, from assets/tuning. Pictures and templates are named by their resource paths.
namespace dustmark {

struct ScriptableHeroSkinParams {
    int Id = 0;
    std::string HeroName = "New Item";
    std::string Icon;
    std::string BackColor;
    std::string SmallCard;
    int StartHP = 0;
    int HpPerLevel = 5;
    std::string TextureHero; // the name of the figure's look
    std::string Hat;
    CardsData::CardTypeEnum CardTypeNeedToUpgrade = CardsData::CardTypeEnum::blue;
    int FirstUpgradeCountCard = 10;
    int UpgradeCountCardPerLevel = 5;
    int NeedGoldToUpgradeStart = 2;
    int NeedGoldToUpgradePerLevel = 1;
    std::vector<PerkData> Perks;

    int GetHP(int lvl) const { return StartHP + HpPerLevel * (lvl - 1); }
    /// What it costs to leave level `lvl`; 0 outside levels 1 to 9.
    int GetCostGold(int lvl) const;
    int GetCostCard(int lvl) const;

    /// An engine error when there is no such skin.
    static const ScriptableHeroSkinParams& load(int id);
    static const StoredType& storedType();
};

/// The getters take the rifle's stat id, which picks the tuned values or the computed ones.
struct ScriptableHeroRiffleParams {
    int Id = 0;
    std::string Icon;
    std::string Gun;
    int StartDamage = 80;
    int Bullet = 3;
    int StartCrit = 30;       // percent
    float StartStability = 1; // from 0.25, the shakiest, to 1

    int GetDamage(int idCurcle) const;
    int GetCrit(int idCurcle) const;
    int GetBullet(int idCurcle) const;
    float GetStability(int idCurcle) const;
    /// The stability as a fraction from 0 to 1.
    float GetStabilityInvers(int idCurcle) const;

    /// An engine error when there is no such rifle.
    static const ScriptableHeroRiffleParams& load(int id);
    static const StoredType& storedType();
};

} // namespace dustmark
