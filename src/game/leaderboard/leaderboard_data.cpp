/*
 * Lists which members of the league records are stored, and where their file lies.
 */
#include "game/leaderboard/leaderboard_data.h"

#include "engine/base/launch.h"
#include "engine/storage/fields.h"

namespace dustmark {

const StoredType& PlayerInfo::storedType() {
    using Info = PlayerInfo;
    // Built at the first call and shared afterwards, so the returned reference stays valid. A new
    // member of the struct is not stored until it is listed here.
    static const StoredType type =
        recordType("PlayerInfo", {STORED(Info, name), STORED(Info, avatarID), STORED(Info, backID),
                                  STORED(Info, skillMultiplier), STORED(Info, score), STORED(Info, isMainPlayer),
                                  STORED(Info, zeroPoints), STORED(Info, startScore), STORED(Info, endScore)});
    return type;
}

const StoredType& LeaderboardData::storedType() {
    using Data = LeaderboardData;
    static const StoredType type = recordType(
        "LeaderboardData", {STORED(Data, playersList), STORED(Data, seasonStartDate), STORED(Data, seasonEndDate),
                            STORED(Data, league), STORED(Data, xValue), STORED(Data, playerName)});
    return type;
}

// Gives the path only; the file is neither opened nor created.
std::filesystem::path leagueFilePath() {
    return dataFolder() / "leaderboard";
}

} // namespace dustmark
