/*
 * Describes to the storage layer the stored form of the base-building save. SaveArcade is the
 * root, and its members lead down through buildings, quests, the seller and the banked rewards to
 * small records and enums. A record answers through a static member function, while an enum, which
 * can have no members, answers through a free function whose unnamed argument only selects the
 * overload. Each description is a function-local static, built once on the first call even when
 * threads race for it, so the returned reference stays valid while the program runs.
 */
#include "game/core/save_arcade.h"

#include "engine/storage/fields.h"

// The base-building file's format: the names, the types and their order.
namespace dustmark {

// The fields follow the declaration order in save_arcade.h. A member added to the struct but not
// to this list still compiles, yet the description does not know of it, so both must change
// together.
const StoredType& SaveArcade::storedType() {
    // ToolsOpen, HeroUpgrade and SaveResursToWin hold their elements by value, while Builds holds
    // shared pointers. Quests and TempSeller are themselves pointers and are null in a fresh
    // record.
    static const StoredType type = recordType("SaveArcade", {
                                                                STORED(SaveArcade, ArcadeMoney),
                                                                STORED(SaveArcade, Wood),
                                                                STORED(SaveArcade, Rock),
                                                                STORED(SaveArcade, WoodBoard),
                                                                STORED(SaveArcade, MoneyCoin),
                                                                STORED(SaveArcade, FirstLoad),
                                                                STORED(SaveArcade, NewResursPicked),
                                                                STORED(SaveArcade, ToolsOpen),
                                                                STORED(SaveArcade, Builds),
                                                                STORED(SaveArcade, HeroUpgrade),
                                                                STORED(SaveArcade, Quests),
                                                                STORED(SaveArcade, TempSeller),
                                                                STORED(SaveArcade, SaveResursToWin),
                                                                STORED(SaveArcade, CountWinLevelmain),
                                                            });
    return type;
}

// Only names are passed, without numbers, so a name's position has to equal its enumerator's
// value: arcadeMoney is 4, counting from zero, in both places. A name inserted in one place alone
// would shift all that follow it.
const StoredType& storedType(ResursTypeEnum) {
    static const StoredType type =
        enumType("ResursController+ResursTypeEnum",
                 {"none", "wood", "rock", "woodBoard", "arcadeMoney", "mainMoney", "MoneyCoin"});
    return type;
}

// The same pair serves as a banked reward, as a cost in a plot's ResursNeed and behind three
// pointers of a quest, so a change here reaches all of them.
const StoredType& ResursDataSave::storedType() {
    static const StoredType type =
        recordType("ResursDataSave", {STORED(ResursDataSave, Type), STORED(ResursDataSave, Val)});
    return type;
}

// No moment of taking is stored, so the time left until a taken offer returns cannot be worked out
// from this record alone.
const StoredType& FreeAdsBtnDataSave::storedType() {
    static const StoredType type = recordType(
        "FreeAdsBtnDataSave", {STORED(FreeAdsBtnDataSave, TypeResurs), STORED(FreeAdsBtnDataSave, Count),
                               STORED(FreeAdsBtnDataSave, RespawnTime), STORED(FreeAdsBtnDataSave, CanShow)});
    return type;
}

// Value 0 is Tools, a real upgrade; the other enums of this format keep 0 for none. The stored
// name has an outer part, ArcadeSetting, that the C++ enum lacks.
const StoredType& storedType(UpgrateType) {
    static const StoredType type = enumType("ArcadeSetting+UpgrateType", {"Tools", "Speed", "Weapon", "BackPack"});
    return type;
}

// Nothing in the record stops two entries from having the same Type; that is up to the code that
// fills the list.
const StoredType& HeroUpgradeData::storedType() {
    static const StoredType type =
        recordType("HeroUpgradeData", {STORED(HeroUpgradeData, Type), STORED(HeroUpgradeData, Level)});
    return type;
}

// Shared by ToolsOpen, the offer's ToolsType and the seller's Tool. The enum is nested in a
// struct, but argument-dependent lookup still finds this function in the namespace.
const StoredType& storedType(BlackSmitDataSave::ToolsTypeEnum) {
    static const StoredType type = enumType("BlackSmitDataSave+ToolsTypeEnum", {"NONE", "AXE", "PICK"});
    return type;
}

// Count is what remains to be paid, so the record keeps a partly paid offer as it stands. The full
// price is not in it.
const StoredType& BlackSmitDataSave::storedType() {
    static const StoredType type =
        recordType("BlackSmitDataSave", {STORED(BlackSmitDataSave, ToolsType), STORED(BlackSmitDataSave, CostType),
                                         STORED(BlackSmitDataSave, Count)});
    return type;
}

// STORED can name the private _data because this function is a member of the class. Tool is a
// value of its own beside the ToolsType inside the offer, so changing one does not change the
// other.
const StoredType& TemporarySeller::storedType() {
    static const StoredType type =
        recordType("TemporarySeller", {STORED(TemporarySeller, NameBuildOpen), STORED(TemporarySeller, Tool),
                                       STORED(TemporarySeller, _data)});
    return type;
}

// The values run from none at 0 to stayerOrGate at 6. Correcting a spelling such as prodaction
// here would change a name of the format.
const StoredType& storedType(BuildSave::BuildTypeEnum) {
    static const StoredType type =
        enumType("BuildSave+BuildTypeEnum",
                 {"none", "place", "buildingConstrictor", "autoResurs", "prodaction", "blackSmit", "stayerOrGate"});
    return type;
}

// ResursNeed, BlackSmitData and FreeAdsBtnData may each be null; the long constructor sets only
// the first. Rotation and Position are listed although nothing reads them back, and dropping them
// would change the format.
const StoredType& BuildSave::storedType() {
    static const StoredType type = recordType("BuildSave", {
                                                               STORED(BuildSave, Name),
                                                               STORED(BuildSave, CanBuild),
                                                               STORED(BuildSave, IsBuilded),
                                                               STORED(BuildSave, NameStroika),
                                                               STORED(BuildSave, NameBuild),
                                                               STORED(BuildSave, ResursNeed),
                                                               STORED(BuildSave, BuildType),
                                                               STORED(BuildSave, Rotation),
                                                               STORED(BuildSave, Position),
                                                               STORED(BuildSave, InResurs),
                                                               STORED(BuildSave, OutResurs),
                                                               STORED(BuildSave, level),
                                                               STORED(BuildSave, BlackSmitData),
                                                               STORED(BuildSave, FreeAdsBtnData),
                                                           });
    return type;
}

// BUILD_BUILDING is 3 here but 1 among the dependency types below, so the two enums' numbers must
// not be mixed.
const StoredType& storedType(QuestData::QuestTypeEnum) {
    static const StoredType type =
        enumType("QuestData+QuestTypeEnum", {"NONE", "SELL_RESURS", "EXTRACT_RESURS", "BUILD_BUILDING",
                                             "COMPLITING_CONTRACT", "GO_TO_POINT", "BUY_SOMETHING", "UPGRADE_LEVEL"});
    return type;
}

const StoredType& storedType(QuestData::QuestDependencTypeEnum) {
    static const StoredType type =
        enumType("QuestData+QuestDependencTypeEnum", {"NONE", "BUILD_BUILDING", "WAIT_TIME"});
    return type;
}

// The quest's text and goals are stored together with its progress. IsComplited and isRewardTaked
// are separate flags, so a finished quest can still have its reward waiting.
const StoredType& QuestData::storedType() {
    static const StoredType type = recordType("QuestData", {
                                                               STORED(QuestData, QuestType),
                                                               STORED(QuestData, Code),
                                                               STORED(QuestData, IsStarting),
                                                               STORED(QuestData, QuestDependencType),
                                                               STORED(QuestData, DescriptionText),
                                                               STORED(QuestData, TextItemForComplited),
                                                               STORED(QuestData, OpenSomethingAfterComplited),
                                                               STORED(QuestData, ValueToComplited),
                                                               STORED(QuestData, WaitTimeToStart),
                                                               STORED(QuestData, NeedToComplited),
                                                               STORED(QuestData, Reward),
                                                               STORED(QuestData, ValueResursInner),
                                                               STORED(QuestData, ValueInner),
                                                               STORED(QuestData, IsComplited),
                                                               STORED(QuestData, WaitTimeIsComplited),
                                                               STORED(QuestData, ShowArrow),
                                                               STORED(QuestData, isRewardTaked),
                                                           });
    return type;
}

} // namespace dustmark
