#pragma once

#include "engine/storage/files.h"
#include "engine/storage/record.h"

#include <memory>

// The save of the base-building mode. What a `shared_ptr` holds is shared with the live town (a plot's costs with its
// site, an offer with its building, the quests with the chain), and is shared in the file too. Lists hold no nulls.
namespace dustmark {

enum class ResursTypeEnum { none, wood, rock, woodBoard, arcadeMoney, mainMoney, MoneyCoin };
const StoredType& storedType(ResursTypeEnum);

/// The hero's upgrades in the town.
enum class UpgrateType { Tools, Speed, Weapon, BackPack };
const StoredType& storedType(UpgrateType);

struct ResursDataSave {
    ResursTypeEnum Type = ResursTypeEnum::none;
    int Val = 0;

    ResursDataSave() = default;
    ResursDataSave(ResursTypeEnum type, int val) : Type(type), Val(val) {}

    static const StoredType& storedType();
};
using ResursList = std::vector<std::shared_ptr<ResursDataSave>>;

/// A building's offer of resources for an advertisement.
struct FreeAdsBtnDataSave {
    ResursTypeEnum TypeResurs = ResursTypeEnum::none;
    int Count = 0;
    float RespawnTime = 0; // the whole period for which a taken offer stays away
    bool CanShow = true;

    FreeAdsBtnDataSave() = default;
    FreeAdsBtnDataSave(ResursTypeEnum type, int val, float timeRespawn)
        : TypeResurs(type), Count(val), RespawnTime(timeRespawn) {}

    static const StoredType& storedType();
};

struct HeroUpgradeData {
    UpgrateType Type = UpgrateType::Tools;
    int Level = 1;

    static const StoredType& storedType();
};

/// A tool on offer.
struct BlackSmitDataSave {
    enum class ToolsTypeEnum { NONE, AXE, PICK };

    ToolsTypeEnum ToolsType = ToolsTypeEnum::NONE;
    ResursTypeEnum CostType = ResursTypeEnum::none;
    int Count = 0; // the price still to pay

    BlackSmitDataSave() = default;
    BlackSmitDataSave(ToolsTypeEnum typeTools, ResursTypeEnum costType, int val)
        : ToolsType(typeTools), CostType(costType), Count(val) {}

    static const StoredType& storedType();
};
const StoredType& storedType(BlackSmitDataSave::ToolsTypeEnum);

/// The tool trader, while he is in town.
class TemporarySeller {
public:
    std::string NameBuildOpen; // the plot where he stands
    BlackSmitDataSave::ToolsTypeEnum Tool = BlackSmitDataSave::ToolsTypeEnum::NONE;

    TemporarySeller() = default;
    TemporarySeller(std::string nameBuildOpen, BlackSmitDataSave::ToolsTypeEnum tool)
        : NameBuildOpen(std::move(nameBuildOpen)), Tool(tool) {}

    void SetBlackSmitData(std::shared_ptr<BlackSmitDataSave> data) { _data = std::move(data); }
    const std::shared_ptr<BlackSmitDataSave>& GetBlackSmitData() const { return _data; }

    static const StoredType& storedType();

private:
    std::shared_ptr<BlackSmitDataSave> _data;
};

/// A plot, a construction site or a building.
struct BuildSave {
    enum class BuildTypeEnum { none, place, buildingConstrictor, autoResurs, prodaction, blackSmit, stayerOrGate };

    std::string Name; // of the scene object
    bool CanBuild = false;
    bool IsBuilded = false;
    std::string NameStroika;                // the construction site's template
    std::string NameBuild;                  // the finished building's template
    std::shared_ptr<ResursList> ResursNeed; // the costs that remain
    BuildTypeEnum BuildType = BuildTypeEnum::none;
    std::string Rotation; // never read back
    std::string Position; // never read back
    int InResurs = 0;
    int OutResurs = 0;
    int level = 0;
    std::shared_ptr<BlackSmitDataSave> BlackSmitData;
    std::shared_ptr<FreeAdsBtnDataSave> FreeAdsBtnData;

    BuildSave() = default;
    BuildSave(std::string name, bool canBuild, bool isBuilded, std::string nameStroika, std::string nameBuild,
              std::shared_ptr<ResursList> resursNeed, BuildTypeEnum type);

    static const StoredType& storedType();
};
const StoredType& storedType(BuildSave::BuildTypeEnum);

/// The state of one quest of the chain.
struct QuestData {
    enum class QuestTypeEnum {
        NONE,
        SELL_RESURS,
        EXTRACT_RESURS,
        BUILD_BUILDING,
        COMPLITING_CONTRACT,
        GO_TO_POINT,
        BUY_SOMETHING,
        UPGRADE_LEVEL,
    };
    enum class QuestDependencTypeEnum { NONE, BUILD_BUILDING, WAIT_TIME };

    QuestTypeEnum QuestType = QuestTypeEnum::NONE;
    std::string Code;
    bool IsStarting = false;
    QuestDependencTypeEnum QuestDependencType = QuestDependencTypeEnum::NONE;
    std::string DescriptionText;
    std::string TextItemForComplited;
    std::string OpenSomethingAfterComplited;
    int ValueToComplited = 0;
    float WaitTimeToStart = 0;
    std::shared_ptr<ResursDataSave> NeedToComplited;
    std::shared_ptr<ResursDataSave> Reward;
    std::shared_ptr<ResursDataSave> ValueResursInner;
    int ValueInner = 0;
    bool IsComplited = false;
    bool WaitTimeIsComplited = false;
    bool ShowArrow = false;
    bool isRewardTaked = false;

    static const StoredType& storedType();
};
const StoredType& storedType(QuestData::QuestTypeEnum);
const StoredType& storedType(QuestData::QuestDependencTypeEnum);
using QuestList = std::vector<std::shared_ptr<QuestData>>;

/// The root of the base-building file. The stock of mainMoney is the main save's `money`.
struct SaveArcade {
    int ArcadeMoney = 0;
    int Wood = 0;
    int Rock = 0;
    int WoodBoard = 0;
    int MoneyCoin = 0;
    bool FirstLoad = true;
    bool NewResursPicked = false;
    std::vector<BlackSmitDataSave::ToolsTypeEnum> ToolsOpen;
    std::vector<std::shared_ptr<BuildSave>> Builds;
    std::vector<HeroUpgradeData> HeroUpgrade;
    std::shared_ptr<QuestList> Quests;
    std::shared_ptr<TemporarySeller> TempSeller;
    std::vector<ResursDataSave> SaveResursToWin; // banked by wins of the main game, not yet claimed
    int CountWinLevelmain = 0;

    static const StoredType& storedType();
};

/// The base-building file. A fresh record when it is missing, or cannot be read and is set aside.
SaveArcade readSaveArcade();
/// Staged for the moment's commit (engine/storage/commit.h), with the other files that the moment changes.
void writeSaveArcade(const SaveArcade& save, Durability durability = Durability::Synced);

/// The one way in which the main game changes the base-building file.
namespace ArcadeSaveBridge {
/// Banks the rewards of the level that the live level controller has just won.
void SetArcadeCointWin();
/// Nothing is banked while three wins wait to be claimed.
void bankWin(int currLevel, int headShots);
} // namespace ArcadeSaveBridge

} // namespace dustmark
