#pragma once

#include "engine/storage/record.h"

#include <filesystem>
#include <string>
#include <vector>

// What the league file holds: this state as JSON, enciphered.
namespace dustmark {

/// One entry of the league table.
struct PlayerInfo {
    std::string name;
    /// These two count from 1.
    int avatarID = 0;
    int backID = 0;
    /// From 0 to 1: where an opponent's end score lies in the league's band.
    float skillMultiplier = 0;
    int score = 0;
    bool isMainPlayer = false;
    /// An opponent who never scores.
    bool zeroPoints = false;
    int startScore = 0;
    int endScore = 0;

    static const StoredType& storedType();
};

struct LeaderboardData {
    /// In the order of the last ranking.
    std::vector<PlayerInfo> playersList;
    /// Local times in the round-trip form.
    std::string seasonStartDate, seasonEndDate;
    int league = 0;
    /// The season's money unit, of which the place rewards are multiples.
    int xValue = 0;
    /// The player's own entry keeps the name that it was made with; this is the one that is shown.
    std::string playerName;

    static const StoredType& storedType();
};

std::filesystem::path leagueFilePath();

} // namespace dustmark
