#pragma once

#include "game/core/game_types.h"

// What the main save keeps of enemy health, challenges, milestones and the lobby upgrades.
namespace dustmark {

class HpLevelSystemSetting;

/// One enemy type's health level.
struct EnemyDataLevelHpSystem {
    enum class EnemyType { standart_v1, standart_v2, pitBoss, miniBoss, escape, boss };

    EnemyType TypeEnemy = EnemyType::standart_v1;
    float CurrLevel = 0;
    int StartHp = 0;
    int AddHpForOneLevel = 0;
    float GlobalCoeficent = 0;    // the growth per won level
    int MaxDamageToStopLevel = 0; // the level grows while a kill takes fewer hits than this

    int GetHP() const;
    int GetHPForLevel(int levelTest) const;
    void SetWinLevel(int dam);

    static const StoredType& storedType();
};
const StoredType& storedType(EnemyDataLevelHpSystem::EnemyType);

struct LevelHpSystemEnemy {
    bool Init = false;
    std::vector<EnemyDataLevelHpSystem> AllTypes;

    void InitSystem(const HpLevelSystemSetting& setting);

    static const StoredType& storedType();
};

/// One entry of a challenge list.
struct ChalengeDataDescription {
    enum class TypeChalange { None, Curve_bullet, Shooter, DeathMatch };

    int LevelChalange = 0;
    int OpenLevel = 0;      // the main level from which it is offered
    std::string NameScreen; // the scene of a curve-bullet level
    TypeChalange TypeChalage = TypeChalange::None;

    ChalengeDataDescription() = default;
    ChalengeDataDescription(int currLevel, int openLevel, TypeChalange typeGame, std::string namesScreen = {})
        : LevelChalange(currLevel), OpenLevel(openLevel), NameScreen(std::move(namesScreen)), TypeChalage(typeGame) {}

    static const StoredType& storedType();
};
const StoredType& storedType(ChalengeDataDescription::TypeChalange);

/// One scheduled challenge offer.
class ChalengePopUpDescription {
public:
    using TypeChalange = ChalengeDataDescription::TypeChalange;

    bool ShowedFirst = false;
    bool OlderPopap = false;

    ChalengePopUpDescription() = default;
    ChalengePopUpDescription(int showInLevel, TypeChalange typeGame);

    int ShowPopanInLevel() const { return _showPopanInLevel; }
    void setShowPopanInLevel(int level);
    TypeChalange TypeChalenge() const { return _typeChalenge; }
    void setTypeChalenge(TypeChalange type);

    static const StoredType& storedType();

private:
    int _showPopanInLevel = 0;
    TypeChalange _typeChalenge = TypeChalange::None;
};

/// Which level milestones the attribution service has been told of, in the order in which they are due.
struct AppFlyerSendEventLevelArchiveSave {
    FlagTable LevelArchiveSendAndrois{{{2, false}, {7, false}, {14, false}, {55, false}, {145, false}}};
    FlagTable LevelArchiveSendIOS{{{1, false}, {6, false}, {12, false}, {26, false}, {48, false}, {100, false}}};

    /// Whether this level's milestone is due now; a true answer marks it as sent.
    bool CheckCanSend(int level);

    static const StoredType& storedType();
};

/// Part of the file format; the game makes none.
struct SlowBulletDescription {
    int CurrLevel = 0;
    int OpenLevel = 0;
    std::string NameScreen;

    SlowBulletDescription() = default;
    SlowBulletDescription(int currLevel, int openLevel);

    static const StoredType& storedType();
};

/// The level of a lobby upgrade.
struct UpgradeSystemDescription {
    TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::none;
    int CurrLevel = 0;

    static const StoredType& storedType();
};

/// The cycle of bonus critical hits: an upgrade starts it before the part that repeats.
class CritBonusUpgradeDataAndLogin {
public:
    void UpgadeForAds() { _currPositon = 0; }
    void UpgadeForGold() { _currPositon = 1; }
    void NextPosition();
    int GetCritCount() const;

    static const StoredType& storedType();

private:
    static constexpr int loopStart = 2;

    std::vector<int> _data{2, 1, 0, 1, 0, 0, 1, 1};
    int _currPositon = loopStart;
};

} // namespace dustmark
