/*
 * Describes to the storage layer the stored form of the main save and of the equipment, progress
 * and challenge records that go with it. Save::storedType is the root, and the other functions
 * supply the types of the parts. They all work alike: a static local is built on the first call,
 * and later calls return the same object by reference, so a caller never owns it. The enum
 * functions use their unnamed argument only to pick the overload. They pass names without numbers,
 * so the order of the names must follow the order of the enumerators.
 */
#include "game/core/save.h"

#include "engine/storage/fields.h"

// The main save's file format: the names, the types and their order.
namespace dustmark {

// Lists the members in the order in which save.h declares them. Constants such as skinCount are
// static and so belong to no saved record. A new member has to be added here as well: leaving it
// out still compiles, but the description then lacks it.
const StoredType& Save::storedType() {
    // Reserved members such as moneyNew, FirstLoadArcade and SlowBulletSaveData are listed too, so
    // the format keeps their places. An optional member can also hold no value: LevelHpSystem
    // starts that way, while queueBandle starts as a present but empty list, which is a different
    // state. Ownership is described in two forms, as flags by position and as entries with an Id;
    // the skin with id 3 is element 2 of openSkinPers.
    static const StoredType type = recordType("Save", {
                                                          STORED(Save, moneyGold),
                                                          STORED(Save, money),
                                                          STORED(Save, moneyNew),
                                                          STORED(Save, currLevel),
                                                          STORED(Save, levelCountForAds),
                                                          STORED(Save, CountCurveLevelPlay),
                                                          STORED(Save, timeToDamageHeroHelp),
                                                          STORED(Save, musucEnable),
                                                          STORED(Save, vibroEnable),
                                                          STORED(Save, adsOffPurchase),
                                                          STORED(Save, openSkinPers),
                                                          STORED(Save, openSkinRiffle),
                                                          STORED(Save, openSkinRiffleThreeSlot),
                                                          STORED(Save, openSkinPersThreeSlot),
                                                          STORED(Save, openSkinFace),
                                                          STORED(Save, currSkinPers),
                                                          STORED(Save, currSkinRiffle),
                                                          STORED(Save, currFace),
                                                          STORED(Save, timeToCloseStar),
                                                          STORED(Save, timeToShowPopUp),
                                                          STORED(Save, closeStar),
                                                          STORED(Save, doNotShowStar),
                                                          STORED(Save, showAdsXX),
                                                          STORED(Save, canShowRateIs),
                                                          STORED(Save, setGDPR),
                                                          STORED(Save, adsOff),
                                                          STORED(Save, bulletRifl),
                                                          STORED(Save, queueBandle),
                                                          STORED(Save, isHealUpdateBundle),
                                                          STORED(Save, isHealUpdateInUpdateWindows),
                                                          STORED(Save, isReloadUpdateBundle),
                                                          STORED(Save, heroHealth),
                                                          STORED(Save, heroDamage),
                                                          STORED(Save, aimSpeed),
                                                          STORED(Save, reloadSpeed),
                                                          STORED(Save, reloadSpeedLevel),
                                                          STORED(Save, aimSpeedLevel),
                                                          STORED(Save, heroHealthLevel),
                                                          STORED(Save, heroDamageLevel),
                                                          STORED(Save, damageLevelExp),
                                                          STORED(Save, damageLevelExpMax),
                                                          STORED(Save, damageLevelExpInner),
                                                          STORED(Save, healLevelExp),
                                                          STORED(Save, healLevelExpMax),
                                                          STORED(Save, healLevelExpInner),
                                                          STORED(Save, reloadSpeedLevelExp),
                                                          STORED(Save, reloadSpeedLevelExpMax),
                                                          STORED(Save, reloadSpeedLevelExpInner),
                                                          STORED(Save, aimSpeedLevelExp),
                                                          STORED(Save, aimSpeedLevelExpMax),
                                                          STORED(Save, aimSpeedLevelExpInner),
                                                          STORED(Save, multiMoney),
                                                          STORED(Save, currCostUpdata),
                                                          STORED(Save, lastCostUpdata),
                                                          STORED(Save, newBandleQueue),
                                                          STORED(Save, newBandleRiffleQueue),
                                                          STORED(Save, climeEscapeFree),
                                                          STORED(Save, timeToPlayAllTime),
                                                          STORED(Save, CurveBulletDataChalange),
                                                          STORED(Save, ShooterDataChalange),
                                                          STORED(Save, DeathMatchDataChalange),
                                                          STORED(Save, SlowBulletCinemaCountLevelShot),
                                                          STORED(Save, CurrentSlowBulletLevel),
                                                          STORED(Save, FirstLoadArcade),
                                                          STORED(Save, LevelWinArcadeCount),
                                                          STORED(Save, winLevelForQuest),
                                                          STORED(Save, LobbyBtnLeaderBoardPlayFirstAnimation),
                                                          STORED(Save, LevelHpSystem),
                                                          STORED(Save, currentContract),
                                                          STORED(Save, currentContractGlobal),
                                                          STORED(Save, currentLevelGlobal),
                                                          STORED(Save, currentContractLoop),
                                                          STORED(Save, countLevelForAds),
                                                          STORED(Save, ShowPopanChalengeData),
                                                          STORED(Save, AppFlyerSendEventLevelArchive),
                                                          STORED(Save, SlowBulletSaveData),
                                                          STORED(Save, UpgradeSystemSaveData),
                                                          STORED(Save, CritBonusUpgradeLogic),
                                                          STORED(Save, difficultyIO),
                                                          STORED(Save, currentIOLevel),
                                                          STORED(Save, currentIOLevelGlobal),
                                                          STORED(Save, currentIOLoop),
                                                          STORED(Save, FaceOpenData),
                                                          STORED(Save, HeroSkinsData),
                                                          STORED(Save, HeroRifflesData),
                                                          STORED(Save, QueueEquips),
                                                          STORED(Save, Cards),
                                                      });
    // This is the shape of the record and not the contents of one Save, so it is the same for
    // every instance and can be asked for without one.
    return type;
}

// The values run from NONE at 0 to EXPLOSIV_RADIUS at 12; RELOAD_SPEED, for example, is 3. A new
// perk belongs at the end of both the enum and this list, because one put in the middle would
// renumber those after it. Spellings such as EXSTRA_HP are part of the format.
const StoredType& storedType(PerkData::PerkTypeEnum) {
    static const StoredType type =
        enumType("PerkData+PerkTypeEnum",
                 {"NONE", "EXSTRA_HP", "AIM_BONUS", "RELOAD_SPEED", "EXSTRA_BULLET", "CRIT_DMG", "CRIT_CHANCE",
                  "GUN_DAMAGE", "MORE_GOLD", "MORE_MONEY", "MORE_CARD", "LUCK", "EXPLOSIV_RADIUS"});
    return type;
}

// PerkType comes last, so whoever goes through the fields in order learns which perk the numbers
// belong to only at the end. The starting value and the two gold figures are stored beside the
// level, so a saved perk carries its own numbers.
const StoredType& PerkDataSave::storedType() {
    static const StoredType type = recordType("PerkDataSave", {
                                                                  STORED(PerkDataSave, Level),
                                                                  STORED(PerkDataSave, Open),
                                                                  STORED(PerkDataSave, StartValue),
                                                                  STORED(PerkDataSave, OnLevelOpening),
                                                                  STORED(PerkDataSave, NeedGoldToUpgradeStart),
                                                                  STORED(PerkDataSave, NeedGoldToUpgradePerLevel),
                                                                  STORED(PerkDataSave, PerkType),
                                                              });
    return type;
}

// Id is stored in the entry, so a skin is known by it and not by its place in the list, and
// Save::skin can look it up in any order. Skins have Perks, which the rifle record below does not.
const StoredType& HeroSkinData::storedType() {
    static const StoredType type =
        recordType("HeroSkinData", {STORED(HeroSkinData, Id), STORED(HeroSkinData, Level), STORED(HeroSkinData, Open),
                                    STORED(HeroSkinData, Perks)});
    return type;
}

// The leading underscore of _idCurcle goes into the list with the member's name, since no other
// name is given. The same word appears as IdCurcle in EquipForQueue and as IdForCircleRiffle in
// QueueEquipsData, so a search for one spelling misses the others.
const StoredType& HeroRiffleData::storedType() {
    static const StoredType type =
        recordType("HeroRiffleData", {STORED(HeroRiffleData, Id), STORED(HeroRiffleData, Level),
                                      STORED(HeroRiffleData, Open), STORED(HeroRiffleData, _idCurcle)});
    return type;
}

// A face has no level, only an id and whether it is open. Which face is worn is kept apart, in
// Save::currFace, where -1 means none.
const StoredType& FaceOpenedData::storedType() {
    static const StoredType type =
        recordType("FaceOpenedData", {STORED(FaceOpenedData, Id), STORED(FaceOpenedData, Open)});
    return type;
}

// There is no neutral name here: value 0 is GUN, so a zero value does not mean that the type is
// unset.
const StoredType& storedType(EquipForQueue::EquipTypeEnum) {
    static const StoredType type = enumType("EquipForQueue+EquipTypeEnum", {"GUN", "SKIN"});
    return type;
}

// The type is stored next to the Id, because skins and rifles are numbered separately and an Id of
// 2 alone could mean either.
const StoredType& EquipForQueue::storedType() {
    static const StoredType type =
        recordType("EquipForQueue", {STORED(EquipForQueue, EquipType), STORED(EquipForQueue, Id),
                                     STORED(EquipForQueue, Level), STORED(EquipForQueue, IdCurcle)});
    return type;
}

// LastRiffleID and IdForCircleRiffle are fields beside the queue and not parts of its entries, so
// they keep their values when the queue is empty.
const StoredType& QueueEquipsData::storedType() {
    static const StoredType type =
        recordType("QueueEquipsData", {STORED(QueueEquipsData, Queue), STORED(QueueEquipsData, LastRiffleID),
                                       STORED(QueueEquipsData, IdForCircleRiffle)});
    return type;
}

// The order blue, yellow, pink gives 0, 1 and 2. These are the names of the enum's values; the
// fields of CardsData have names of their own, with an underscore.
const StoredType& storedType(CardsData::CardTypeEnum) {
    static const StoredType type = enumType("CardsData+CardTypeEnum", {"blue", "yellow", "pink"});
    return type;
}

// The colours are three separate fields and not a list indexed by CardTypeEnum. A further colour
// therefore needs a field here as well as a name in the enum's list above.
const StoredType& CardsData::storedType() {
    static const StoredType type =
        recordType("CardsData", {STORED(CardsData, _blue), STORED(CardsData, _yellow), STORED(CardsData, _pink)});
    return type;
}

// The values run from standart_v1 at 0 to boss at 5. The order is not grouped by kind: escape, at
// 4, lies between miniBoss and boss, so a range test from pitBoss to boss would take in escape
// too.
const StoredType& storedType(EnemyDataLevelHpSystem::EnemyType) {
    static const StoredType type = enumType("EnemyDataLevelHpSystem+EnemyType",
                                            {"standart_v1", "standart_v2", "pitBoss", "miniBoss", "escape", "boss"});
    return type;
}

// The figures for hit points are stored beside CurrLevel for each enemy type, so a saved entry
// brings its own StartHp and AddHpForOneLevel along with the level. GlobalCoeficent is spelled
// here as the format has it.
const StoredType& EnemyDataLevelHpSystem::storedType() {
    static const StoredType type =
        recordType("EnemyDataLevelHpSystem", {
                                                 STORED(EnemyDataLevelHpSystem, TypeEnemy),
                                                 STORED(EnemyDataLevelHpSystem, CurrLevel),
                                                 STORED(EnemyDataLevelHpSystem, StartHp),
                                                 STORED(EnemyDataLevelHpSystem, AddHpForOneLevel),
                                                 STORED(EnemyDataLevelHpSystem, GlobalCoeficent),
                                                 STORED(EnemyDataLevelHpSystem, MaxDamageToStopLevel),
                                             });
    return type;
}

// Save holds this record in an optional, so the whole of it can be absent. That is not the same as
// a record that is present with default values.
const StoredType& LevelHpSystemEnemy::storedType() {
    static const StoredType type =
        recordType("LevelHpSystemEnemy", {STORED(LevelHpSystemEnemy, Init), STORED(LevelHpSystemEnemy, AllTypes)});
    return type;
}

// After None at 0 come Curve_bullet, Shooter and DeathMatch at 1, 2 and 3, one for each of the
// three challenge lists in Save. Curve_bullet has an underscore where DeathMatch has none, and
// both forms belong to the format.
const StoredType& storedType(ChalengeDataDescription::TypeChalange) {
    static const StoredType type =
        enumType("ChalengeDataDescription+TypeChalange", {"None", "Curve_bullet", "Shooter", "DeathMatch"});
    return type;
}

// CurveBulletDataChalange, ShooterDataChalange and DeathMatchDataChalange in Save all hold this
// record, so a field added here is added to all three lists. The last field is spelled TypeChalage
// while its enum is TypeChalange; making them match would rename the field in the format.
const StoredType& ChalengeDataDescription::storedType() {
    static const StoredType type =
        recordType("ChalengeDataDescription",
                   {STORED(ChalengeDataDescription, LevelChalange), STORED(ChalengeDataDescription, OpenLevel),
                    STORED(ChalengeDataDescription, NameScreen), STORED(ChalengeDataDescription, TypeChalage)});
    return type;
}

// Two of the members begin with an underscore and two do not, and the names are listed just as
// they are. Save keeps these entries in an optional list, so no list and an empty list are
// separate states.
const StoredType& ChalengePopUpDescription::storedType() {
    static const StoredType type = recordType(
        "ChalengePopUpDescription",
        {STORED(ChalengePopUpDescription, _showPopanInLevel), STORED(ChalengePopUpDescription, _typeChalenge),
         STORED(ChalengePopUpDescription, ShowedFirst), STORED(ChalengePopUpDescription, OlderPopap)});
    return type;
}

// Both platforms' fields are listed without conditional compilation, so builds for Android and iOS
// describe the same format and each keeps a place for the other's field.
const StoredType& AppFlyerSendEventLevelArchiveSave::storedType() {
    static const StoredType type = recordType("AppFlyerSendEventLevelArchiveSave",
                                              {STORED(AppFlyerSendEventLevelArchiveSave, LevelArchiveSendAndrois),
                                               STORED(AppFlyerSendEventLevelArchiveSave, LevelArchiveSendIOS)});
    return type;
}

// Save has this type only in SlowBulletSaveData, which is reserved. The list is still part of the
// root's description, so the type of its elements has to be described as well.
const StoredType& SlowBulletDescription::storedType() {
    static const StoredType type = recordType("SlowBulletDescription", {STORED(SlowBulletDescription, CurrLevel),
                                                                        STORED(SlowBulletDescription, OpenLevel),
                                                                        STORED(SlowBulletDescription, NameScreen)});
    return type;
}

// TypeUpgrade is the key by which Save::upgrade finds an entry, and CurrLevel is all that is
// stored for it. Prices and effects are not in the record, so they have to come from elsewhere.
const StoredType& UpgradeSystemDescription::storedType() {
    static const StoredType type =
        recordType("UpgradeSystemDescription",
                   {STORED(UpgradeSystemDescription, TypeUpgrade), STORED(UpgradeSystemDescription, CurrLevel)});
    return type;
}

// Save holds this record by value, so unlike LevelHpSystem it is present in every Save. Only the
// two members named here are described; _currPositon is spelled as the member is, and a corrected
// name would be a different field.
const StoredType& CritBonusUpgradeDataAndLogin::storedType() {
    static const StoredType type =
        recordType("CritBonusUpgradeDataAndLogin",
                   {STORED(CritBonusUpgradeDataAndLogin, _data), STORED(CritBonusUpgradeDataAndLogin, _currPositon)});
    return type;
}

} // namespace dustmark
