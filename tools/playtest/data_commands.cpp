/*
 * Reads and changes what the game stores, along with its service settings and calendar. `set` goes
 * through the game's own reading and writing of the save, whereas `save` decodes the files on disk
 * directly, each with the decoder for its format.
 */
#include "playtest/commands.h"

#include "engine/storage/cipher.h"
#include "engine/storage/commit.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/leaderboard_data.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

/// The arguments KEY JSON, as an object with that one key.
Json keyAndValue(Arguments& arguments) {
    // The key has to come off first; what is left may then hold blanks, as in `set KEY {"a": 1}`.
    const std::string key = arguments.word();
    Json object;
    object[key] = parseJson(arguments.rest());
    return object;
}

void setSaveField(Driver& driver, Arguments& arguments, Json&) {
    if (driver.launched())
        throw Refusal{"the game has launched already"};
    // Reads the whole save, lays the one field over it and writes everything back, so the other
    // fields keep their values.
    Save save = readSave();
    fromJson(keyAndValue(arguments), Save::storedType(), &save, UnknownKeys::Refuse);
    writeSave(save);
    // `writeSave` is not asked for a result, so a failure is looked up afterwards.
    if (savingTrouble() != SavingTrouble::None)
        throw Refusal{"the save cannot be written"};
}

template <class Record>
Json recordOf(std::string_view bytes) {
    // Goes by way of the record's own type, whose `storedType` describes the fields for the JSON.
    const Record record = fromNrbf<Record>(bytes);
    return toJson(Record::storedType(), &record);
}

Json leagueOf(std::string_view text) {
    return parseJson(decipher(text, serviceSettings().leagueFileKey));
}

/// Only looks: unlike the game, it sets no file aside.
Json contentsOf(const std::filesystem::path& path, Json (*decode)(std::string_view)) {
    try {
        // A missing file gives null, while one that cannot be read ends the command with a refusal
        // that names it.
        return fileExistsOnDisk(path) ? decode(readFileOnDisk(path)) : Json{};
    } catch (const StorageError& error) {
        throw Refusal{"{} cannot be read: {}", path.filename().string(), error.what()};
    }
}

void showSaves(Driver&, Arguments&, Json& answer) {
    answer["main"] = contentsOf(dataFolder() / StaticSetting::GameFileName, recordOf<Save>);
    answer["arcade"] = contentsOf(dataFolder() / StaticSetting::ArcadeGameFileName, recordOf<SaveArcade>);
    answer["league"] = contentsOf(leagueFilePath(), leagueOf);
    answer["prefs"] = contentsOf(Preferences::path(), parseJson);
}

} // namespace

Commands dataCommands() {
    return {
        {"set", setSaveField},
        {"save", showSaves},
        {"service", [](Driver&, Arguments& arguments, Json&) { serviceSettings().apply(keyAndValue(arguments)); }},
        {"clock", [](Driver&, Arguments& arguments, Json&) { calendar().advance(arguments.seconds()); }},
        {"events", [](Driver& driver, Arguments&, Json& answer) { answer["events"] = driver.takeEvents(); }},
    };
}

} // namespace dustmark
