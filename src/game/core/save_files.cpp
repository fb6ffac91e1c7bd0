#include "engine/base/launch.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

/// Part of the file format: it must stay the same in every version.
constexpr std::string_view libraryName = "Dustmark, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class Record>
Record readOrSetAside(const char* fileName) {
    const std::filesystem::path path = dataFolder() / fileName;
    try {
        if (fileExists(path))
            return fromNrbf<Record>(readFile(path));
    } catch (const StorageError& error) {
        setAside(path, error.what());
    }
    return {};
}

template <class Record>
bool write(const char* fileName, const Record& record) {
    return writeFile(dataFolder() / fileName, toNrbf(Record::storedType(), &record, libraryName));
}

} // namespace

Save readSave() {
    return readOrSetAside<Save>(StaticSetting::GameFileName);
}

bool writeSave(const Save& save) {
    return write(StaticSetting::GameFileName, save);
}

SaveArcade readSaveArcade() {
    return readOrSetAside<SaveArcade>(StaticSetting::ArcadeGameFileName);
}

bool writeSaveArcade(const SaveArcade& save) {
    return write(StaticSetting::ArcadeGameFileName, save);
}

} // namespace dustmark
