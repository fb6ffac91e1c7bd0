// The league file.
#include "game/leaderboard/league_controller.h"

#include "engine/base/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/commit.h"
#include "engine/storage/json.h"
#include "engine/storage/limits.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

// Bounds for the numbers of a loaded file. The unit is held to a tenth because rewards multiply
// it: the winner's five units then reach at most half of `largestAmount`.
constexpr FieldLimit limits[]{
    {"score", 0, largestAmount},
    {"startScore", 0, largestAmount},
    {"endScore", 0, largestAmount},
    {"xValue", 0, largestAmount / 10},
};

} // namespace

LeagueController::LeagueController() : encryptionKey(serviceSettings().leagueFileKey) {}

void LeagueController::LoadLeaderboardData() {
    // Cleared before anything can fail, so a missing or undecodable file leaves an empty table,
    // and `Init` takes that as the sign to begin a first season.
    leaderboardData = {};
    if (!fileExists(saveFilePath)) {
        log::info("No saved players list found.");
        return;
    }
    log::info("Load Leaderboard Data");
    try {
        leaderboardData = fromJsonText<LeaderboardData>(Decrypt(readFile(saveFilePath), encryptionKey));
        limitNumbers(LeaderboardData::storedType(), &leaderboardData, limits);
    } catch (const StorageError& error) {
        setAside(saveFilePath, error.what());
    }
}

void LeagueController::SaveLeaderboardData() const {
    log::info("Save Leaderboard Data");
    stageFile(saveFilePath, Encrypt(toJsonText(leaderboardData), encryptionKey));
}

std::string LeagueController::Encrypt(std::string_view plainText, std::string_view key) {
    return encipher(plainText, key);
}

std::string LeagueController::Decrypt(std::string_view cipherText, std::string_view key) {
    return decipher(cipherText, key);
}

DateTime LeagueController::StringToDateTme(const std::string& str) {
    if (const auto date = DateTime::parse(str))
        return *date;
    log::error("Failed to parse date: \"{}\" is not a date and time", str);
    // As an end date this lies far in the past, so `CheckIfSeasonEnds` treats a season with an
    // unreadable end as over.
    return {};
}

void LeagueController::ClearLeaguedata() {
    stageRemoval(saveFilePath);
}

void LeagueController::ResetAll() {
    // The removal has to come before `Init`, which would otherwise load the old table and keep it.
    // The player's name was in that file too, so a new default is made.
    ClearLeaguedata();
    Init();
}

} // namespace dustmark
