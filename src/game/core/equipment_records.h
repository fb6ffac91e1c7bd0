#pragma once

#include "engine/storage/record.h"

// What the main save keeps of the hero's skins, rifles, faces and cards.
namespace dustmark {

/// A perk as a skin's tuning defines it.
struct PerkData {
    enum class PerkTypeEnum {
        NONE,
        EXSTRA_HP,
        AIM_BONUS,
        RELOAD_SPEED,
        EXSTRA_BULLET,
        CRIT_DMG,
        CRIT_CHANCE,
        GUN_DAMAGE,
        MORE_GOLD,
        MORE_MONEY,
        MORE_CARD,
        LUCK,
        EXPLOSIV_RADIUS,
    };

    PerkTypeEnum PerkType = PerkTypeEnum::NONE;
    std::string Name = "EMPTY";
    std::string Icon; // a picture's path
    std::string Desctiption = "EMPTY";
    float StartValue = 0;   // a percentage, but EXSTRA_BULLET counts shots
    int OnLevelOpening = 1; // the skin level at which it opens

    static const StoredType& storedType();
};
const StoredType& storedType(PerkData::PerkTypeEnum);

/// The state of one perk of one skin.
struct PerkDataSave {
    int Level = 1;
    bool Open = false;
    float StartValue = 0;
    int OnLevelOpening = 0;
    int NeedGoldToUpgradeStart = 2;
    int NeedGoldToUpgradePerLevel = 2;
    PerkData::PerkTypeEnum PerkType = PerkData::PerkTypeEnum::NONE;

    PerkDataSave() = default;
    PerkDataSave(PerkData::PerkTypeEnum type, float startVal, int onLevelOpening);

    /// True when the skin's new level opens the perk.
    bool LevelUp(int heroLevel);
    float GetValues() const { return StartValue; }

    static const StoredType& storedType();
};

struct HeroSkinData {
    int Id = 0;
    int Level = 1;
    bool Open = false;
    std::vector<PerkDataSave> Perks; // in the order of the tuning's perks

    HeroSkinData() = default;
    /// Takes its perks from the skin's tuning.
    explicit HeroSkinData(int id);

    static const StoredType& storedType();
};

class HeroRiffleData {
public:
    /// From this stat id on, a rifle's statistics are computed and no longer tuned.
    static constexpr int firstComputedStatId = 13;

    int Id = 0;
    int Level = 1;
    bool Open = false;

    HeroRiffleData() = default;
    explicit HeroRiffleData(int id) : Id(id) {}

    /// The stat id: the rifle's own id until the reward box gives it a computed one.
    int GetIdCurcle() const { return _idCurcle >= firstComputedStatId ? _idCurcle : Id; }
    /// Ignores an id that is not a computed one.
    void SetIdCurcle(int id);

    static const StoredType& storedType();

private:
    int _idCurcle = 0;
};

struct FaceOpenedData {
    int Id = 0;
    bool Open = false;

    static const StoredType& storedType();
};

/// A skin or rifle that waits in the reward box.
struct EquipForQueue {
    enum class EquipTypeEnum { GUN, SKIN };

    EquipTypeEnum EquipType = EquipTypeEnum::GUN;
    int Id = 0;
    int Level = 0; // at which a rifle becomes due; 0 for a skin
    int IdCurcle = 0;

    EquipForQueue() = default;
    EquipForQueue(int id, EquipTypeEnum equipType, int lvl, int idCurcle)
        : EquipType(equipType), Id(id), Level(lvl), IdCurcle(idCurcle) {}

    static const StoredType& storedType();
};
const StoredType& storedType(EquipForQueue::EquipTypeEnum);

/// What is still to be won in the reward box. A change of the queue ends the life of references to its entries.
struct QueueEquipsData {
    std::vector<EquipForQueue> Queue;
    int LastRiffleID = 0;
    int IdForCircleRiffle = 12;

    bool IsEmpty() const { return Queue.empty(); }
    void Add(int id, EquipForQueue::EquipTypeEnum equipType, int lvl, int idCurcle);
    /// An engine error when there is no such position.
    EquipForQueue& GetIndex(int index);
    /// The first such entry, or null.
    EquipForQueue* GetId(int id, EquipForQueue::EquipTypeEnum type);
    void RemoveFromId(int id, EquipForQueue::EquipTypeEnum type);
    void RemoveFromIndex(int index);

    static const StoredType& storedType();
};

class CardsData {
public:
    enum class CardTypeEnum { blue, yellow, pink };

    int GetCartCount(CardTypeEnum type) const;
    /// Adds `val`, which may be negative; a count never falls below 0.
    void SetCart(CardTypeEnum type, int val);
    int Summ() const { return _blue + _yellow + _pink; }
    bool IsEmpty() const { return Summ() == 0; }

    static const StoredType& storedType();

private:
    int _blue = 0;
    int _yellow = 0;
    int _pink = 0;
};
const StoredType& storedType(CardsData::CardTypeEnum);

} // namespace dustmark
