/*
 * Keeps the rules by which saved perks, skins, rifles, queued rewards and cards change. A new skin
 * copies its perks from its tuning, and each perk then opens once as the skin's level grows. The
 * reward queue is searched by id and type together, and its removals go through one bounds check.
 * Card counts change by deltas and are held at zero or above.
 */
#include "game/core/equipment_records.h"

#include "engine/base/log.h"
#include "game/core/hero_tuning.h"

#include <algorithm>

namespace dustmark {

PerkDataSave::PerkDataSave(PerkData::PerkTypeEnum type, float startVal, int onLevelOpening)
    : Open(onLevelOpening == 1), StartValue(startVal), OnLevelOpening(onLevelOpening), PerkType(type) {}

bool PerkDataSave::LevelUp(int heroLevel) {
    // An open perk reports false, so its opening is announced once: with OnLevelOpening 3, the
    // levels 2, 3 and 4 give false, true, false.
    if (Open || heroLevel < OnLevelOpening)
        return false;
    Open = true;
    return true;
}

HeroSkinData::HeroSkinData(int id) : Id(id) {
    for (const PerkData& perk : ScriptableHeroSkinParams::load(id).Perks)
        Perks.emplace_back(perk.PerkType, perk.StartValue, perk.OnLevelOpening);
}

void HeroRiffleData::SetIdCurcle(int id) {
    if (id >= firstComputedStatId)
        _idCurcle = id;
}

void QueueEquipsData::Add(int id, EquipForQueue::EquipTypeEnum equipType, int lvl, int idCurcle) {
    Queue.emplace_back(id, equipType, lvl, idCurcle);
    if (equipType == EquipForQueue::EquipTypeEnum::GUN)
        LastRiffleID = id;
}

EquipForQueue& QueueEquipsData::GetIndex(int index) {
    if (index < 0 || index >= std::ssize(Queue))
        fail("The reward queue has no position {}", index);
    return Queue[index];
}

EquipForQueue* QueueEquipsData::GetId(int id, EquipForQueue::EquipTypeEnum type) {
    const auto found = std::ranges::find_if(
        Queue, [&](const EquipForQueue& entry) { return entry.Id == id && entry.EquipType == type; });
    return found != Queue.end() ? &*found : nullptr;
}

void QueueEquipsData::RemoveFromId(int id, EquipForQueue::EquipTypeEnum type) {
    // No match leaves the queue as it is. The entries lie contiguously, so the pointer's offset is
    // the index.
    if (const EquipForQueue* entry = GetId(id, type))
        RemoveFromIndex(static_cast<int>(entry - Queue.data()));
}

void QueueEquipsData::RemoveFromIndex(int index) {
    Queue.erase(Queue.begin() + (&GetIndex(index) - Queue.data()));
}

int CardsData::GetCartCount(CardTypeEnum type) const {
    switch (type) {
    case CardTypeEnum::blue: return _blue;
    case CardTypeEnum::yellow: return _yellow;
    case CardTypeEnum::pink: return _pink;
    }
    return 0;
}

void CardsData::SetCart(CardTypeEnum type, int val) {
    // Taking 5 from 3 cards leaves 0, not -2.
    const int count = std::max(GetCartCount(type) + val, 0);
    switch (type) {
    case CardTypeEnum::blue: _blue = count; break;
    case CardTypeEnum::yellow: _yellow = count; break;
    case CardTypeEnum::pink: _pink = count; break;
    }
}

} // namespace dustmark
