#pragma once

#include "engine/storage/files.h"
#include "game/core/equipment_records.h"
#include "game/core/progress_records.h"

#include <optional>

namespace dustmark {

/// The root of the main save file. Each mode's controller holds its own copy and rewrites the whole file from it, so
/// the last writer wins.
struct Save {
    static constexpr int skinCount = 12;
    static constexpr int rifleCount = 12;
    static constexpr int faceCount = 8;
    static constexpr int slotCount = 6;

    int moneyGold = 0;
    int money = 0;
    int moneyNew = 0;         // reserved
    int currLevel = 1;        // the next main level; it grows without limit
    int levelCountForAds = 0; // level scenes started
    int CountCurveLevelPlay = 0;
    float timeToDamageHeroHelp = 0;
    bool musucEnable = true;
    bool vibroEnable = true;
    bool adsOffPurchase = false;

    // Ownership by position (id - 1), as the earlier shops and the town's shops keep it.
    std::vector<bool> openSkinPers = std::vector<bool>(skinCount);
    std::vector<bool> openSkinRiffle = std::vector<bool>(rifleCount);
    std::vector<bool> openSkinRiffleThreeSlot = std::vector<bool>(slotCount);
    std::vector<bool> openSkinPersThreeSlot = std::vector<bool>(slotCount);
    std::vector<bool> openSkinFace = std::vector<bool>(slotCount);
    int currSkinPers = 1;
    int currSkinRiffle = 1;
    int currFace = -1; // -1 is none

    std::string timeToCloseStar; // UTC ticks in decimal
    std::string timeToShowPopUp;
    bool closeStar = false;
    bool doNotShowStar = false;
    bool showAdsXX = false;
    bool canShowRateIs = false;
    bool setGDPR = false; // the consent flow has run
    bool adsOff = false;  // the developer switch
    int bulletRifl = 4;   // the magazine holds this many shots, less 4, beyond the rifle's own
    std::optional<UntypedList> queueBandle = UntypedList{};
    bool isHealUpdateBundle = false;
    bool isHealUpdateInUpdateWindows = false;
    bool isReloadUpdateBundle = false;

    // The four stat upgrades and their progress bars.
    int heroHealth = 100;
    int heroDamage = 80;
    float aimSpeed = 30;
    float reloadSpeed = 1;
    int reloadSpeedLevel = 1;
    int aimSpeedLevel = 1;
    int heroHealthLevel = 1;
    int heroDamageLevel = 1;
    int damageLevelExp = 1;
    int damageLevelExpMax = 1;
    int damageLevelExpInner = 0;
    int healLevelExp = 1;
    int healLevelExpMax = 1;
    int healLevelExpInner = 0;
    int reloadSpeedLevelExp = 1;
    int reloadSpeedLevelExpMax = 1;
    int reloadSpeedLevelExpInner = 0;
    int aimSpeedLevelExp = 1;
    int aimSpeedLevelExpMax = 1;
    int aimSpeedLevelExpInner = 0;

    float multiMoney = 5;
    std::string currCostUpdata; // the price of the next damage upgrade
    std::string lastCostUpdata;
    bool newBandleQueue = false;       // reserved
    bool newBandleRiffleQueue = false; // reserved
    bool climeEscapeFree = true;       // reserved
    int timeToPlayAllTime = 0;         // seconds, over all launches

    std::vector<ChalengeDataDescription> CurveBulletDataChalange;
    std::vector<ChalengeDataDescription> ShooterDataChalange;
    std::vector<ChalengeDataDescription> DeathMatchDataChalange;
    int SlowBulletCinemaCountLevelShot = -1; // won levels until the next kill-cam; -1 is unset
    int CurrentSlowBulletLevel = 1;
    bool FirstLoadArcade = true; // reserved
    int LevelWinArcadeCount = 0;
    bool winLevelForQuest = false; // a level was won since the town last checked its quest
    bool LobbyBtnLeaderBoardPlayFirstAnimation = false;
    std::optional<LevelHpSystemEnemy> LevelHpSystem;

    // The shooter mode.
    int currentContract = 0;
    int currentContractGlobal = 0;
    int currentLevelGlobal = 0;
    int currentContractLoop = 0;
    int countLevelForAds = 0;

    std::optional<std::vector<ChalengePopUpDescription>> ShowPopanChalengeData;
    std::optional<AppFlyerSendEventLevelArchiveSave> AppFlyerSendEventLevelArchive;
    std::vector<SlowBulletDescription> SlowBulletSaveData; // reserved
    std::vector<UpgradeSystemDescription> UpgradeSystemSaveData;
    CritBonusUpgradeDataAndLogin CritBonusUpgradeLogic;

    // The deathmatch.
    int difficultyIO = 1;
    int currentIOLevel = 0;
    int currentIOLevelGlobal = 0;
    int currentIOLoop = 0;

    std::vector<FaceOpenedData> FaceOpenData;
    std::vector<HeroSkinData> HeroSkinsData;
    std::vector<HeroRiffleData> HeroRifflesData;
    QueueEquipsData QueueEquips;
    CardsData Cards;

    /// Fills in what is missing and mends what is invalid; true when the file should be rewritten for it.
    /// Afterwards every skin, rifle, face and lobby upgrade has its entry, and what is worn is among them.
    bool repair();

    // The entry with that id or type; an engine error when there is none.
    HeroSkinData& skin(int id);
    const HeroSkinData& skin(int id) const;
    HeroRiffleData& rifle(int id);
    const HeroRiffleData& rifle(int id) const;
    UpgradeSystemDescription& upgrade(TypeUpgradeEnum type);
    const UpgradeSystemDescription& upgrade(TypeUpgradeEnum type) const;

    static const StoredType& storedType();
};

/// The main save file, unrepaired. A fresh record when it is missing, or cannot be read and is set aside.
Save readSave();
/// Staged for the moment's commit (engine/storage/commit.h), with the other files that the moment changes.
void writeSave(const Save& save, Durability durability = Durability::Synced);

} // namespace dustmark
