/*
 * Loads and stores the game's two save records as files in the data folder. Reading decodes a
 * file, applies a table of field limits and hands back the record, or a default record where the
 * file is missing or cannot be read. Writing encodes the whole record and stages it with the
 * durability that the caller asks for. The main record is first compared with the play clock, so
 * that a stale copy cannot lower the stored time.
 */
#include "engine/base/launch.h"
#include "engine/storage/commit.h"
#include "engine/storage/limits.h"
#include "engine/storage/nrbf.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "game/core/time_to_play_all_time_inner.h"

namespace dustmark {
namespace {

/// Part of the file format: it must stay the same in every version.
constexpr std::string_view libraryName = "Dustmark, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// No play comes near the tops.
constexpr FieldLimit mainLimits[]{
    {"money", 0, largestAmount},
    {"moneyGold", 0, largestAmount},
    {"timeToPlayAllTime", 0, largestAmount},
    {"heroDamage", 0, largestAmount},
    {"currLevel", 1, usualLimit.most},
    {"heroDamageLevel", 1, usualLimit.most},
    {"currFace", -1, Save::faceCount},
    {"SlowBulletCinemaCountLevelShot", -usualLimit.most, usualLimit.most},
    {"multiMoney", 0, 10'000},
    {"AddHpForOneLevel", 0, 10'000},
    {"StartValue", 0, 100},
    {"bulletRifl", 0, 100},
    {"reloadSpeed", 0, 100},
};

constexpr FieldLimit townLimits[]{
    {"ArcadeMoney", 0, largestAmount},
    {"MoneyCoin", 0, largestAmount},
    {"Val", 0, largestAmount},
    {"Level", 1, usualLimit.most},
};

// The caller cannot tell a missing file from one that was set aside: both give a default record.
template <class Record>
Record readOrSetAside(const char* fileName, std::span<const FieldLimit> limits) {
    const std::filesystem::path path = dataFolder() / fileName;
    try {
        if (fileExists(path)) {
            Record record = fromNrbf<Record>(readFile(path));
            limitNumbers(Record::storedType(), &record, limits);
            return record;
        }
    } catch (const StorageError& error) {
        // Only a `StorageError` ends here, whether from reading, decoding or limiting; other
        // exceptions reach the caller.
        setAside(path, error.what());
    }
    return {};
}

template <class Record>
void stage(const char* fileName, const Record& record, Durability durability) {
    stageFile(dataFolder() / fileName, toNrbf(Record::storedType(), &record, libraryName), durability);
}

} // namespace

Save readSave() {
    return readOrSetAside<Save>(StaticSetting::GameFileName, mainLimits);
}

void writeSave(const Save& save, Durability durability) {
    // A copy read at a scene's start would take back the seconds that the clock has stored since.
    if (const int played = TimeToPlayAllTimeInner::GetSecondPlay(); played > save.timeToPlayAllTime) {
        // `save` is const, so the larger time goes into a copy. With 100 in the record and 130 on
        // the clock, the file gets 130 while the caller's record still says 100.
        Save playedSoFar = save;
        playedSoFar.timeToPlayAllTime = played;
        return stage(StaticSetting::GameFileName, playedSoFar, durability);
    }
    stage(StaticSetting::GameFileName, save, durability);
}

SaveArcade readSaveArcade() {
    return readOrSetAside<SaveArcade>(StaticSetting::ArcadeGameFileName, townLimits);
}

void writeSaveArcade(const SaveArcade& save, Durability durability) {
    stage(StaticSetting::ArcadeGameFileName, save, durability);
}

} // namespace dustmark
