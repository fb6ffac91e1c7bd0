#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

/// The town's numbers. Times are seconds and prices main money.
struct ArcadeTuning {
    // A part's jump to a fixed point.
    float TimeFlyResursPart = 1;
    float HeightFlyResursPart = 2;
    // A dropped part's way into the hero.
    float DistancToPickResursPart = 1.5f;
    float SpeedToHeroResursPart = 8;
    float TimeToCheckFullBackPack = 1;
    /// The whole town releases at most one part in this time.
    float TimeBeforeNewPartResurs = 0.08f;
    // A part's arc to a moving target.
    float PartToHeroSpeed = 10;
    float PartToHeroHeight = 1;
    float PartToHeroComplRad = 0.1f;

    // Each upgrade's value and price at level 1, and what a level adds to them.
    float HeroSpeedStart = 0.5f, HeroSpeedInLevel = 0.5f;
    int HeroSpeedCostStart = 50, HeroSpeedCostInLevel = 70;
    int BackPackCapacityStart = 200, BackPackCapacityInLevel = 10;
    int BackPackCapacityCostStart = 50, BackPackCapacityCostInLevel = 70;
    int HeroDamageStart = 10, HeroDamageInlevel = 2;
    int HeroDamageCostStart = 50, HeroDamageCostInLevel = 70;
    int ToolDamageStart = 1, ToolDamageInlevel = 1;
    int ToolDamageCostStart = 50, ToolDamageCostInLevel = 70;

    /// What one unit of each kind sells for.
    std::vector<ResursData> SaleResursSetting;

    float heroSpeedAt(int level) const { return HeroSpeedStart + HeroSpeedInLevel * (level - 1); }
    int backPackCapacityAt(int level) const { return BackPackCapacityStart + BackPackCapacityInLevel * (level - 1); }
    int heroDamageAt(int level) const { return HeroDamageStart + HeroDamageInlevel * (level - 1); }
    int toolDamageAt(int level) const { return ToolDamageStart + ToolDamageInlevel * (level - 1); }

    int GetCostUpgrade(const HeroUpgradeData& data) const;
    /// The value `currLevel` levels above the upgrade's own.
    std::string GetValueUpgrade(const HeroUpgradeData& data, int currLevel) const;
    int GetCostResurs(ResursTypeEnum type) const;

    static const StoredType& storedType();
};

struct ResursImage {
    ResursTypeEnum ResursType = ResursTypeEnum::none;
    TexturePtr image;
    Color color;
};

struct QuestIcon {
    TexturePtr Icon;
    std::string Code;
    Ref<Object> ArrowObj;
};

/// The tuning of the town's scene, with the flights of resource parts and the throttle on them.
class ArcadeSetting : public Component, public ArcadeTuning {
public:
    static inline Ref<ArcadeSetting> Instanse;
    /// The entry of `IconForQuest` for every code that has none of its own.
    static constexpr const char* defaultQuestCode = "DEFAULT";

    Ease EaseFlyResursPart = Ease::Linear;
    std::vector<ResursImage> ImageListForResurs;
    std::vector<QuestIcon> IconForQuest;

    TexturePtr FindIconQuest(std::string_view code) const { return questIcon(code).Icon; }
    Object& FindArrowQuest(std::string_view code) const { return *questIcon(code).ArrowObj; }
    /// Gives the object's image the picture and colour of that kind, if it has any.
    void showIcon(Object& icon, ResursTypeEnum type) const;

    void MyDoJump(Object& part, Vec3 end, std::function<void()> func) const;
    /// An accelerating arc to something that may move.
    static void MyDoJump(Object& part, Object& target, std::function<void()> func);
    /// A yes uses the turn up.
    bool CanRespawnNewPart();

    /// Ahead of everything that reads it when it is created.
    int order() const override { return -110; }

private:
    void onCreate() override { Instanse = *this; }
    void onUpdate() override;

    const QuestIcon& questIcon(std::string_view code) const;

    bool _canRespawnNewPart = true;
    float _timeBeforeNewPartResursInit = 0;
};

} // namespace dustmark
