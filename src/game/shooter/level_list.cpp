/*
 * Reads the table of contracts from JSON and turns what it holds into scene indices, template
 * paths and level names.
 */
#include "game/shooter/level_list.h"

#include "engine/base/text.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"
#include "game/core/static_setting.h"

namespace dustmark {

namespace {

const std::string resourceFolder = "Assets/Arcade/Shooter/Prefabs/Resources/";

std::string without(const std::string& assetPath, const std::string& folder) {
    // Replaces wherever the text occurs, not just at the ends, and leaves a path from another
    // folder whole except for its extension.
    return replaceAll(replaceAll(replaceAll(assetPath, folder, ""), ".prefab", ""), ".anim", "");
}

} // namespace

const StoredType& storedType(LevelList::BiomTypes) {
    // The order of the names must match the enum, whose values sceneOfContract() also adds to the
    // first scene's index.
    static const StoredType type = enumType("LevelList+BiomTypes", {"Desert", "Green", "Snow"});
    return type;
}

const StoredType& LevelList::Contracts::storedType() {
    static const StoredType type = recordType("Contracts", {STORED(Contracts, biomType), STORED(Contracts, levels)});
    return type;
}

const StoredType& LevelList::ContractsListWrapper::storedType() {
    static const StoredType type = recordType("ContractsListWrapper", {STORED(ContractsListWrapper, contracts)});
    return type;
}

std::vector<LevelList::Contracts> LevelList::readContracts() {
    return readJsonAsset<ContractsListWrapper>(contractsPath).contracts;
}

int LevelList::sceneOfContract(int contract) {
    // Reads the asset anew on each call. A Green contract gives the first index plus 1; a number
    // outside the table throws.
    return StaticSetting::RovantaBuildIndexStart + static_cast<int>(readContracts().at(contract).biomType);
}

std::string LevelList::CutPath(const std::string& assetPath) {
    // "Levels/First.prefab" below the resource folder becomes "Levels/First" here, and "First" in
    // CutPathForAnalytics().
    return without(assetPath, resourceFolder);
}

std::string LevelList::CutPathForAnalytics(const std::string& assetPath) {
    return without(assetPath, resourceFolder + "Levels/");
}

} // namespace dustmark
