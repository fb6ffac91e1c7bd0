#pragma once

#include "engine/base/calendar.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/leaderboard/leaderboard_data.h"

namespace dustmark {

/// The seasonal leagues: the player's table of generated opponents, whose scores climb with the clock, and its file
/// (league_controller_file.cpp). It is made in the start-up scene and outlives it. Nothing is loaded until `Init`.
class LeagueController : public Component {
public:
    struct LeagueInfo {
        std::string name;
        TexturePtr leagueImage;
        /// The band in which the skilled opponents end a season.
        int minScore = 0, maxScore = 0;
    };
    enum class RewardTypes { dollars, gold };
    struct RewardItem {
        RewardTypes rewardType;
        int amount;
    };
    struct RewardsForPlace {
        /// The dollars come first.
        std::vector<RewardItem> rewardItems;
    };

    static inline Ref<LeagueController> Instance;

    LeagueController();

    // ---- Set on the scene object.

    /// Its child 0 carries the `LeaderBoard`, its child 1 the `LeaderboardPopUp`.
    Template LeaderboardCanvasPrefab;
    /// In ascending order; at least one.
    std::vector<LeagueInfo> leaguesList;
    /// The player included.
    int membersNumberInLeague = 20;
    int daysInSeason = 3;
    /// How many move up, and how many opponents are skilled.
    int numberOfPlayers = 10;

    // ---- The season.

    /// Loads the file, and begins a first season when that holds none.
    void Init();
    /// Brings the opponents' scores up to date first.
    bool CheckIfSeasonEnds();
    /// `_xValue` is the season's money unit unless it has one; 0 and -1 stand for the usual money of a level.
    void UpdatePlayersScores(int addMainPlayerScore, int _xValue);
    /// Ends the season and begins the next.
    void UpdateLeague();
    void SetNewPlayerName(std::string newPlayerName);
    DateTime GetSeasonEndTime() const { return StringToDateTme(leaderboardData.seasonEndDate); }
    static std::string GetCurrentTime() { return calendar().now().toText(); }

    const LeaderboardData& GetLeaderboardData() const { return leaderboardData; }
    const std::vector<LeagueInfo>& GetLeaguesList() const { return leaguesList; }
    int NumberOfPlayers() const { return numberOfPlayers; }
    /// An index into the leagues, whatever the file says.
    int currentLeague() const;

    // ---- Places, which count from 0.

    /// Ranks the table; equal scores keep their order. Gives -1 when the player is not in it.
    int GetPlayerPlaceInLegue();
    RewardsForPlace GetRewardForPlace(int place) const;
    bool isPromoted(int place) const { return place >= 0 && place < numberOfPlayers; }
    /// Where the next season is played.
    int leagueAfter(int place) const;
    /// 0 for the winner, 1 for the rest of the podium and 2 for everyone else.
    static int chestOf(int place);

    // ---- The file.

    /// A file that cannot be read is logged, and leaves an empty state.
    void LoadLeaderboardData();
    void SaveLeaderboardData() const;
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    static std::string Decrypt(std::string_view cipherText, std::string_view key);
    /// The earliest date for a text that cannot be read.
    static DateTime StringToDateTme(const std::string& str);

    // ---- Developer mode.

    void SetDebugSeasonEndTime();
    void ResetAll();
    void ClearLeaguedata();

private:
    void onCreate() override;

    void InitializePlayersList(int setLeague);
    void InitStartScore();
    std::string GetNewPlayerName();
    float seasonProgress() const;

    LeaderboardData leaderboardData;
    std::filesystem::path saveFilePath;
    const std::string encryptionKey;
    /// Every opponent's name since the launch.
    std::vector<std::string> usedPlayerNames;
};

} // namespace dustmark
