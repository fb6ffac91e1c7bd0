/*
 * Describes the rifle and recoil records to the storage code and fills both components from JSON
 * assets while they are being constructed. The descriptions nest: readJsonAsset receives that of a
 * whole list, which rests on the record's storedType, which in turn rests on those of its fields,
 * such as Vec3, Ease and RecoilType. Once loaded, rifles are found by position, but recoil
 * templates by name through GetTemplateByType.
 */
#include "game/core/rifles_templates.h"

#include "engine/base/text.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"

namespace dustmark {

// Vec3 is described by specialising typeOf instead of through a storedType function. The
// specialisation has to stand before the first use of typeOf for Vec3, so keep it above the
// records with Vec3 fields.
template <>
const StoredType& typeOf<Vec3>() {
    static const StoredType type = recordType("Vec3", {STORED(Vec3, x), STORED(Vec3, y), STORED(Vec3, z)});
    return type;
}

// The argument serves only to choose the overload; its value is not read. Names are matched to
// values by position, so the list must keep the order of the Ease enum, or a stored name would
// load as another curve.
static const StoredType& storedType(Ease) {
    static const StoredType type =
        enumType("Ease", {"Linear",     "InSine",  "OutSine",  "InOutSine",  "InQuad",     "OutQuad",
                          "InOutQuad",  "InCubic", "OutCubic", "InOutCubic", "InQuart",    "OutQuart",
                          "InOutQuart", "InExpo",  "OutExpo",  "InOutExpo",  "InCirc",     "OutCirc",
                          "InOutCirc",  "InBack",  "OutBack",  "InOutBack",  "OutElastic", "OutBounce"});
    return type;
}

const StoredType& storedType(RecoilType) {
    // These follow the order of the enum: First is 0, Second 1 and empty 2. GetTemplateByType
    // searches by the same names, so renaming one affects the templates' names as well as the
    // rifles' recoilType.
    static const StoredType type = enumType("RecoilType", {"First", "Second", "empty"});
    return type;
}

const StoredType& RiflesTemplates::HeroRifles::storedType() {
    // A member takes part in loading only if it is listed here. A new one that is left out keeps
    // the default from the struct, whatever the asset says.
    static const StoredType type = recordType("HeroRifles", {
                                                                STORED(HeroRifles, name),
                                                                STORED(HeroRifles, weaponPrefab),
                                                                STORED(HeroRifles, recoilType),
                                                                STORED(HeroRifles, damage),
                                                                STORED(HeroRifles, reloadSpeed),
                                                                STORED(HeroRifles, aimSpeed),
                                                                STORED(HeroRifles, ammo),
                                                                STORED(HeroRifles, weight),
                                                                STORED(HeroRifles, bonusReward),
                                                            });
    return type;
}

const StoredType& RecoilTemplates::RecoilTemplate::storedType() {
    // The two tossUpPower vectors go through the Vec3 description and the curves through that of
    // Ease, so the asset names a curve by its text.
    static const StoredType type = recordType("RecoilTemplate", {
                                                                    STORED(RecoilTemplate, name),
                                                                    STORED(RecoilTemplate, tossUpTime),
                                                                    STORED(RecoilTemplate, tossUpPower),
                                                                    STORED(RecoilTemplate, tossUpPowerRandomAdd),
                                                                    STORED(RecoilTemplate, tossUpEase),
                                                                    STORED(RecoilTemplate, tossReturnTime),
                                                                    STORED(RecoilTemplate, returnValue),
                                                                    STORED(RecoilTemplate, tossReturnEase),
                                                                    STORED(RecoilTemplate, returnToCenter),
                                                                    STORED(RecoilTemplate, bypassToss),
                                                                    STORED(RecoilTemplate, scopeRecoilTime),
                                                                    STORED(RecoilTemplate, scopeScaleMultipl),
                                                                    STORED(RecoilTemplate, scopeInEase),
                                                                    STORED(RecoilTemplate, scopeReturnTime),
                                                                    STORED(RecoilTemplate, scopeReturnEase),
                                                                    STORED(RecoilTemplate, bypassScopeScale),
                                                                    STORED(RecoilTemplate, shakeType),
                                                                    STORED(RecoilTemplate, bypassScopeShake),
                                                                    STORED(RecoilTemplate, fovRecoilTime),
                                                                    STORED(RecoilTemplate, fovDelta),
                                                                    STORED(RecoilTemplate, fovRecoilEase),
                                                                    STORED(RecoilTemplate, fovReturnTime),
                                                                    STORED(RecoilTemplate, fovReturnEase),
                                                                    STORED(RecoilTemplate, bypassFov),
                                                                });
    return type;
}

RiflesTemplates::RiflesTemplates() {
    // Loading in the constructor means the list is filled before onCreate publishes Instance. A
    // rifle's id is its place in the asset, so inserting or removing a row shifts the ids of all
    // rifles after it.
    readJsonAsset("tuning/rifle_handling.json", typeOf<std::vector<HeroRifles>>(), &heroRifles);
}

RecoilTemplates::RecoilTemplates() {
    // Order matters less here than for the rifles, since the lookup goes by name; of two templates
    // with the same name the first is used.
    readJsonAsset("tuning/recoil.json", typeOf<std::vector<RecoilTemplate>>(), &Templates);
}

const RecoilTemplates::RecoilTemplate* RecoilTemplates::GetTemplateByType(RecoilType type) const {
    // Template names may contain spaces where an enum name must have underscores, so "A B" would
    // match a value called A_B. Upper and lower case must agree. The pointer returned leads into
    // Templates and is valid only until that list changes.
    const auto found = std::ranges::find(
        Templates, nameOf(type), [](const RecoilTemplate& recoil) { return replaceAll(recoil.name, " ", "_"); });
    return found != Templates.end() ? &*found : nullptr;
}

} // namespace dustmark
