/*
 * Turns the town's tuning numbers into prices, values and flights of parts, and finds the look of
 * resources and quests. Lookups differ in how they take a gap: a missing sale price fails, a
 * missing quest icon falls back to the default, and a missing resource picture changes nothing.
 * One turn to release a part is shared by everyone who asks; taking it starts a timer, which the
 * update runs down until the turn is back.
 */
#include "game/arcade/arcade_setting.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/arcade/flying_parts.h"

namespace dustmark {

// Built once, on the first call. A field that is added to ArcadeTuning must be listed here too to
// belong to the record. What ArcadeSetting adds, such as its icons and its ease, is not part of
// it.
const StoredType& ArcadeTuning::storedType() {
    using T = ArcadeTuning;
    static const StoredType type = recordType("ArcadeTuning", {STORED(T, TimeFlyResursPart),
                                                               STORED(T, HeightFlyResursPart),
                                                               STORED(T, DistancToPickResursPart),
                                                               STORED(T, SpeedToHeroResursPart),
                                                               STORED(T, TimeToCheckFullBackPack),
                                                               STORED(T, TimeBeforeNewPartResurs),
                                                               STORED(T, PartToHeroSpeed),
                                                               STORED(T, PartToHeroHeight),
                                                               STORED(T, PartToHeroComplRad),
                                                               STORED(T, HeroSpeedStart),
                                                               STORED(T, HeroSpeedInLevel),
                                                               STORED(T, HeroSpeedCostStart),
                                                               STORED(T, HeroSpeedCostInLevel),
                                                               STORED(T, BackPackCapacityStart),
                                                               STORED(T, BackPackCapacityInLevel),
                                                               STORED(T, BackPackCapacityCostStart),
                                                               STORED(T, BackPackCapacityCostInLevel),
                                                               STORED(T, HeroDamageStart),
                                                               STORED(T, HeroDamageInlevel),
                                                               STORED(T, HeroDamageCostStart),
                                                               STORED(T, HeroDamageCostInLevel),
                                                               STORED(T, ToolDamageStart),
                                                               STORED(T, ToolDamageInlevel),
                                                               STORED(T, ToolDamageCostStart),
                                                               STORED(T, ToolDamageCostInLevel),
                                                               STORED(T, SaleResursSetting)});
    return type;
}

// `data.Level` counts from 1, so level 1 pays just the starting price. With the default numbers,
// speed costs 50 at level 1 and 50 + 70 * 2 = 190 at level 3.
int ArcadeTuning::GetCostUpgrade(const HeroUpgradeData& data) const {
    const int steps = data.Level - 1;
    switch (data.Type) {
    case UpgrateType::Tools: return ToolDamageCostStart + ToolDamageCostInLevel * steps;
    case UpgrateType::Speed: return HeroSpeedCostStart + HeroSpeedCostInLevel * steps;
    case UpgrateType::Weapon: return HeroDamageCostStart + HeroDamageCostInLevel * steps;
    case UpgrateType::BackPack: return BackPackCapacityCostStart + BackPackCapacityCostInLevel * steps;
    }
    return 0;
}

// `currLevel` is an offset, so 0 gives the present value and 1 the value one level up: speed at
// level 2 with offset 1 is 0.5 + 0.5 * 2, shown as 1.50.
std::string ArcadeTuning::GetValueUpgrade(const HeroUpgradeData& data, int currLevel) const {
    const int level = data.Level + currLevel;
    switch (data.Type) {
    case UpgrateType::Tools: return toText(toolDamageAt(level));
    case UpgrateType::Speed: return fmt::format("{:.2f}", heroSpeedAt(level));
    case UpgrateType::Weapon: return toText(heroDamageAt(level));
    case UpgrateType::BackPack: return toText(backPackCapacityAt(level));
    }
    return {};
}

int ArcadeTuning::GetCostResurs(ResursTypeEnum type) const {
    // The Count of an entry is here a price, not an amount held.
    const auto rate = std::ranges::find(SaleResursSetting, type, &ResursData::ResursType);
    if (rate == SaleResursSetting.end())
        fail("{} has no sale price", nameOf(type));
    return rate->Count;
}

const QuestIcon& ArcadeSetting::questIcon(std::string_view code) const {
    // The wanted code is tried over the whole list before the default, so a default that stands
    // earlier does not win. The fail below is reached only when the default is missing as well.
    for (const std::string_view wanted : {code, std::string_view{defaultQuestCode}})
        if (const auto found = std::ranges::find(IconForQuest, wanted, &QuestIcon::Code); found != IconForQuest.end())
            return *found;
    fail("there is no quest icon \"{}\"", code);
}

void ArcadeSetting::showIcon(Object& icon, ResursTypeEnum type) const {
    const auto look = std::ranges::find(ImageListForResurs, type, &ResursImage::ResursType);
    if (look == ImageListForResurs.end())
        return;
    auto& image = icon.get<ui::Image>();
    image.picture = look->image;
    image.color = look->color;
}

void ArcadeSetting::MyDoJump(Object& part, Vec3 end, std::function<void()> func) const {
    tween::jump(part, end, HeightFlyResursPart, 1, TimeFlyResursPart)
        .ease(EaseFlyResursPart)
        .onComplete(std::move(func));
}

void ArcadeSetting::MyDoJump(Object& part, Object& target, std::function<void()> func) {
    part.getOrAdd<ResourceParticleMovingBeh>().Init(part, target, std::move(func), true);
}

// Asking takes the turn, so ask only when a part will follow at once, and ask last in a condition.
bool ArcadeSetting::CanRespawnNewPart() {
    if (!std::exchange(_canRespawnNewPart, false))
        return false;
    _timeBeforeNewPartResursInit = TimeBeforeNewPartResurs;
    return true;
}

void ArcadeSetting::onUpdate() {
    if (_canRespawnNewPart)
        return;
    // The timer runs only while the turn is away, so turns do not pile up. From 0.08 at 60 updates
    // a second, the turn is back on the fifth.
    _timeBeforeNewPartResursInit -= time().delta;
    _canRespawnNewPart = _timeBeforeNewPartResursInit <= 0;
}

} // namespace dustmark
