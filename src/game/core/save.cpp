/*
 * Puts a save into a consistent state and looks up its entries by id or type. Save::repair
 * lengthens the ownership flags first, because repairEquipment reads them to decide which newly
 * added entries are open; stats, equipment, contract, upgrades and milestones follow. The steps
 * report whether they had to change something, and repair returns the combined answer. The skin,
 * rifle and upgrade lookups fail on a missing entry, so they count on a repaired save.
 */
#include "game/core/save.h"

#include "engine/base/log.h"
#include "engine/storage/stored_type.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

/// The name under which the file keeps that member.
std::string_view storedName(Save& save, const void* member) {
    const auto& fields = Save::storedType().fields;
    // Compares addresses, so the member must belong to this very save and not to a copy.
    const auto found = std::ranges::find(fields, member, [&save](const StoredField& field) { return field.in(&save); });
    return found != fields.end() ? std::string_view{found->name} : "an unstored field";
}

template <class T>
void mend(Save& save, T Save::*member, const T& value) {
    T& stored = save.*member;
    // Logged before the assignment, while the old value is still there. A group reset may include
    // members that already hold their default, and these cause no warning.
    if (stored != value)
        log::warning("Mended Save.{} from {} to {}", storedName(save, &stored), stored, value);
    stored = value;
}

/// Each of these functions mends one thing and tells whether it had to.
bool lengthen(std::vector<bool>& flags, std::size_t size) {
    if (flags.size() >= size)
        return false;
    flags.resize(size);
    return true;
}

bool repairOwnership(Save& save) {
    // Must come before the list is lengthened below, after which it would no longer be empty. That
    // lengthening also reports the change.
    if (save.openSkinFace.empty())
        mend(save, &Save::currFace, -1);
    bool mended = lengthen(save.openSkinPers, Save::skinCount);
    // With |= the right side always runs; a short-circuiting || would skip the remaining repairs
    // after the first success.
    mended |= lengthen(save.openSkinRiffle, Save::rifleCount);
    mended |= lengthen(save.openSkinPersThreeSlot, Save::slotCount);
    mended |= lengthen(save.openSkinRiffleThreeSlot, Save::slotCount);
    mended |= lengthen(save.openSkinFace, Save::slotCount);
    // Always owned, so that these need not be written.
    save.openSkinPers[0] = true;
    save.openSkinRiffle[0] = true;
    return mended;
}

template <class... Fields>
bool resetIf(bool invalid, Save& save, Fields... fields) {
    if (invalid) {
        // The defaults come from a new Save, so they are written down in one place only.
        const Save fresh;
        (mend(save, fields, fresh.*fields), ...);
    }
    return invalid;
}

bool repairStats(Save& save) {
    bool mended = resetIf(save.bulletRifl <= 0, save, &Save::bulletRifl);
    // One bad value resets its whole group, so that level and experience still match the stat.
    mended |= resetIf(save.heroHealth <= 0, save, &Save::heroHealth, &Save::heroHealthLevel, &Save::healLevelExp,
                      &Save::healLevelExpMax, &Save::healLevelExpInner);
    mended |= resetIf(save.heroDamage <= 0, save, &Save::heroDamage, &Save::heroDamageLevel, &Save::damageLevelExp,
                      &Save::damageLevelExpMax, &Save::damageLevelExpInner);
    mended |= resetIf(save.reloadSpeed < 1, save, &Save::reloadSpeed, &Save::reloadSpeedLevel,
                      &Save::reloadSpeedLevelExp, &Save::reloadSpeedLevelExpMax, &Save::reloadSpeedLevelExpInner);
    mended |= resetIf(save.aimSpeed < 1, save, &Save::aimSpeed, &Save::aimSpeedLevel, &Save::aimSpeedLevelExp,
                      &Save::aimSpeedLevelExpMax, &Save::aimSpeedLevelExpInner);
    mended |= resetIf(save.multiMoney < 1, save, &Save::multiMoney);
    return mended;
}

template <class Entry>
bool hasId(const std::vector<Entry>& entries, int id) {
    return std::ranges::find(entries, id, &Entry::Id) != entries.end();
}

/// Leaves one entry for each of the ids 1 to `count`. A new one is open when the older flag at its position is set.
template <class Entry>
bool repairEntries(std::vector<Entry>& entries, int count, const std::vector<bool>& owned) {
    std::vector<Entry> known;
    // Drops ids out of range and later duplicates: with a count of 3, the ids 2, 2, 9, 1 become 2,
    // 1, and the loop below then adds 3 at the end.
    for (const Entry& entry : entries)
        if (entry.Id >= 1 && entry.Id <= count && !hasId(known, entry.Id))
            known.push_back(entry);
    bool mended = known.size() != entries.size();
    entries = std::move(known);
    for (int id = 1; id <= count; ++id) {
        if (hasId(entries, id))
            continue;
        Entry entry{id};
        // Ids start at 1 and flags at 0, so id 3 reads owned[2]. An id beyond the flags starts
        // closed.
        entry.Open = id <= std::ssize(owned) && owned[id - 1];
        // The position is capped at the list's end, since earlier ids may sit elsewhere and leave
        // the list shorter than id - 1.
        entries.insert(entries.begin() + std::min<std::ptrdiff_t>(id - 1, std::ssize(entries)), std::move(entry));
        mended = true;
    }
    return mended;
}

/// The shop pairs a skin's perks with its tuning's by position.
bool repairPerks(HeroSkinData& skin) {
    const HeroSkinData fresh{skin.Id};
    if (skin.Perks.size() == fresh.Perks.size())
        return false;
    skin.Perks = fresh.Perks;
    // The new perks start from scratch, so the skin's level is applied to them again.
    for (PerkDataSave& perk : skin.Perks)
        perk.LevelUp(skin.Level);
    return true;
}

bool dropUnknownPrizes(QueueEquipsData& prizes) {
    return std::erase_if(prizes.Queue, [](const EquipForQueue& prize) {
               // Rifles and skins have separate id ranges; a prize that is not a GUN is checked
               // against the skins.
               const bool isRifle = prize.EquipType == EquipForQueue::EquipTypeEnum::GUN;
               return prize.Id < 1 || prize.Id > (isRifle ? Save::rifleCount : Save::skinCount);
           }) > 0;
}

bool repairEquipment(Save& save) {
    bool mended = repairEntries(save.FaceOpenData, Save::faceCount, save.openSkinFace);
    mended |= repairEntries(save.HeroSkinsData, Save::skinCount, save.openSkinPers);
    mended |= repairEntries(save.HeroRifflesData, Save::rifleCount, save.openSkinRiffle);
    for (HeroSkinData& skin : save.HeroSkinsData)
        mended |= repairPerks(skin);
    mended |= dropUnknownPrizes(save.QueueEquips);
    // Comes after the entries are complete and unknown prizes are gone, because dropping them can
    // empty the queue and the new one is built from those entries. With everything open, the queue
    // stays empty.
    if (save.QueueEquips.IsEmpty() && !StaticSetting::AllHeroAndRiffleOpen(save.HeroSkinsData, save.HeroRifflesData)) {
        save.QueueEquips = StaticSetting::GetNewQueueBandle(save.HeroSkinsData, save.HeroRifflesData);
        mended = true;
    }
    mended |= resetIf(save.currSkinPers < 1 || save.currSkinPers > Save::skinCount, save, &Save::currSkinPers);
    mended |= resetIf(save.currSkinRiffle < 1 || save.currSkinRiffle > Save::rifleCount, save, &Save::currSkinRiffle);
    return mended;
}

bool addMissingUpgrades(std::vector<UpgradeSystemDescription>& upgrades) {
    const std::size_t before = upgrades.size();
    for (const TypeUpgradeEnum type : {TypeUpgradeEnum::rewBonus, TypeUpgradeEnum::fortuneCrit}) {
        // A missing upgrade is added at level 1; existing ones keep their level.
        if (std::ranges::find(upgrades, type, &UpgradeSystemDescription::TypeUpgrade) == upgrades.end())
            upgrades.push_back({type, 1});
    }
    return upgrades.size() != before;
}

template <class List, class Key, class Field>
auto& entryOf(List& list, Key key, Field field, const char* what) {
    // The result refers into the list itself, so changes reach the save, but adding entries to the
    // list can invalidate it.
    const auto found = std::ranges::find(list, key, field);
    if (found == list.end())
        fail("The save has no {} {}", what, static_cast<int>(key));
    return *found;
}

} // namespace

bool Save::repair() {
    bool mended = repairOwnership(*this);
    mended |= repairStats(*this);
    mended |= repairEquipment(*this);
    // Valid contracts run from 0 to RovantaScenesNumber - 1.
    mended |= resetIf(currentContract < 0 || currentContract >= StaticSetting::RovantaScenesNumber, *this,
                      &Save::currentContract);
    mended |= addMissingUpgrades(UpgradeSystemSaveData);
    if (!AppFlyerSendEventLevelArchive) {
        // A new record has no milestone marked as sent.
        AppFlyerSendEventLevelArchive.emplace();
        mended = true;
    }
    // Cleared on every repair and not counted as a mend.
    queueBandle.reset();
    return mended;
}

HeroSkinData& Save::skin(int id) {
    return entryOf(HeroSkinsData, id, &HeroSkinData::Id, "skin");
}

const HeroSkinData& Save::skin(int id) const {
    return entryOf(HeroSkinsData, id, &HeroSkinData::Id, "skin");
}

HeroRiffleData& Save::rifle(int id) {
    return entryOf(HeroRifflesData, id, &HeroRiffleData::Id, "rifle");
}

const HeroRiffleData& Save::rifle(int id) const {
    return entryOf(HeroRifflesData, id, &HeroRiffleData::Id, "rifle");
}

UpgradeSystemDescription& Save::upgrade(TypeUpgradeEnum type) {
    return entryOf(UpgradeSystemSaveData, type, &UpgradeSystemDescription::TypeUpgrade, "upgrade");
}

const UpgradeSystemDescription& Save::upgrade(TypeUpgradeEnum type) const {
    return entryOf(UpgradeSystemSaveData, type, &UpgradeSystemDescription::TypeUpgrade, "upgrade");
}

} // namespace dustmark
