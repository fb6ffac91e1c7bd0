/*
 * Keeps a season's table of generated opponents: it builds the table, moves the scores with the
 * clock, and ranks it for rewards and promotion. `Init` loads the stored table or makes a first
 * one, and `UpdateLeague` replaces a finished one. Both run `InitializePlayersList` before
 * `InitStartScore`, which needs the league, flags and skill multipliers set there. During the
 * season the player's score accumulates, while an opponent's is worked out afresh from its start
 * score, end score and the time elapsed. All of this lives in `leaderboardData`, which is saved
 * after a change.
 */
#include "game/leaderboard/league_controller.h"

#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/nickname_generator.h"

namespace dustmark {
namespace {

struct PlayersAvatars {
    int avatarId, backId;
};

// Rows must stay in ascending order of level: `GetAvatar` counts the rows reached and uses that
// count as the length of the prefix to draw from.
struct AvatarRow {
    /// From this level on an opponent may wear it.
    int level;
    PlayersAvatars look;
};

// clang-format off
constexpr std::array<AvatarRow, 12> avatarData{{
    {0, {1, 1}},   {3, {2, 2}},   {6, {6, 3}},
    {15, {12, 1}}, {18, {3, 2}},  {21, {4, 3}},
    {30, {5, 1}},  {33, {7, 2}},  {36, {8, 3}},
    {45, {9, 1}},  {48, {10, 2}}, {51, {11, 3}},
}};
// clang-format on

struct RewardTier {
    // The last place of the tier, counted from 0 and included in it.
    int lastPlace;
    int moneyUnits;
    int gold;
};

// Tiers run from the best place down, and the first that fits wins. With a money unit of 200,
// place 2 falls in the second tier and earns 600 dollars and 12 gold.
constexpr std::array<RewardTier, 3> rewardTiers{{{0, 5, 20}, {2, 3, 12}, {9, 2, 5}}};
constexpr int baseLevelMoney = 100;
constexpr float startShareOfEndScore = 0.85f;
/// Below this level most opponents still wear the first avatar.
constexpr int firstLevelOfVariedAvatars = StaticSetting::LeaderBoardShowLevel + 3;

const Save& mainSave() {
    return GameController::gameController->GetSave();
}

int usualLevelMoney() {
    return StaticSetting::getMoneyForLevel(baseLevelMoney, GameController::gameController->MultiMoney);
}

// An opponent is about as far into the game as the player.
PlayersAvatars GetAvatar() {
    // At player level 20 this gives an opponent level between 12 and 28.
    const int level = roundToInt(rng().range(0.6f, 1.4f) * static_cast<float>(mainSave().currLevel));
    if (level < firstLevelOfVariedAvatars) {
        const float draw = rng().value();
        // The row levels play no part here: a draw up to 0.2 gives the third row, up to 0.4 the
        // second, and anything higher the first.
        return avatarData[draw <= 0.2f ? 2 : draw <= 0.4f ? 1 : 0].look;
    }
    // Level 20 reaches five rows (0, 3, 6, 15 and 18), so the draw is made among the first five.
    const auto reached = std::ranges::count_if(avatarData, [level](const auto& row) { return row.level <= level; });
    return avatarData[rng().range(0, static_cast<int>(reached))].look;
}

PlayersAvatars GetMainPlayerAvatar() {
    // Skins count from 0 and avatars from 1: skin 2 is avatar 3, whose row gives background 2. A
    // skin without a row falls back to background 1.
    const int avatarId = mainSave().currSkinPers + 1;
    for (const AvatarRow& row : avatarData)
        if (row.look.avatarId == avatarId)
            return row.look;
    return {avatarId, 1};
}

// An end score of 1000 starts the opponent at 850, so the season shows only the last 15 percent of
// the climb.
void setEndScore(PlayerInfo& opponent, int endScore) {
    opponent.endScore = endScore;
    opponent.startScore = opponent.score = roundToInt(static_cast<float>(endScore) * startShareOfEndScore);
}

} // namespace

void LeagueController::onCreate() {
    Instance = this;
    saveFilePath = leagueFilePath();
    keepAcrossScenes(object());
}

// ---- Beginning a season

void LeagueController::Init() {
    // Loading resets the whole state first, so the checks below see just what the file held. A
    // stored name without a table is kept for the new season.
    LoadLeaderboardData();
    if (!leaderboardData.playersList.empty())
        return;
    if (leaderboardData.playerName.empty())
        leaderboardData.playerName = NicknameGenerator::defaultName();
    // -1 is raised to league 0 by `InitializePlayersList`.
    InitializePlayersList(-1);
    InitStartScore();
    SaveLeaderboardData();
}

void LeagueController::UpdateLeague() {
    // The place and the next league are worked out from the old table before the call overwrites
    // both.
    InitializePlayersList(leagueAfter(GetPlayerPlaceInLegue()));
    InitStartScore();
    SaveLeaderboardData();
}

void LeagueController::InitializePlayersList(int setLeague) {
    log::info("Init players list");
    const DateTime now = calendar().now();
    leaderboardData.seasonStartDate = now.toText();
    // The end is counted from the calendar date, not the time of day, so a season begun late in
    // the day is shorter than `daysInSeason` full days.
    leaderboardData.seasonEndDate = now.date().addDays(daysInSeason).toText();
    leaderboardData.league = std::max(setLeague, 0);
    // Zero marks the money unit as unset, which makes `InitStartScore` choose one for the new
    // season.
    leaderboardData.xValue = 0;
    leaderboardData.playersList.assign(membersNumberInLeague, {});

    // How many unskilled opponents stay at zero points all season. With 20 members and 10 skilled,
    // indexes 11 to 19 are candidates: a budget of 7 leaves two that still score, and 9 or more
    // leaves none.
    int zeroBudget = rng().range(7, 14);
    for (int index = 0; index < membersNumberInLeague; ++index) {
        PlayerInfo& entry = leaderboardData.playersList[index];
        entry.isMainPlayer = index == 0;
        const PlayersAvatars drawn = GetAvatar();
        const PlayersAvatars look = entry.isMainPlayer ? GetMainPlayerAvatar() : drawn;
        entry.avatarID = look.avatarId;
        entry.backID = look.backId;
        entry.name = entry.isMainPlayer ? leaderboardData.playerName : GetNewPlayerName();
        // Skill rises evenly with the index: with 10 skilled opponents, index 1 gets 0.1 and index
        // 10 gets 1. The player at index 0 gets 0.
        if (index <= numberOfPlayers)
            entry.skillMultiplier = 1 / static_cast<float>(numberOfPlayers) * static_cast<float>(index);
        else
            entry.zeroPoints = zeroBudget-- > 0;
    }
}

// Draws until a name is new to `usedPlayerNames`. That list is not stored, so names in a table
// loaded from the file are not reserved.
std::string LeagueController::GetNewPlayerName() {
    for (;;)
        if (std::string name = NicknameGenerator::GenerateName(); std::ranges::count(usedPlayerNames, name) == 0)
            return usedPlayerNames.emplace_back(std::move(name));
}

void LeagueController::InitStartScore() {
    int& xValue = leaderboardData.xValue;
    if (xValue == 0)
        xValue = usualLevelMoney();
    const LeagueInfo& league = leaguesList.at(currentLeague());
    for (PlayerInfo& entry : leaderboardData.playersList) {
        if (entry.isMainPlayer || entry.zeroPoints)
            continue;
        // In a band from 1000 to 3000, a skill of 0.5 aims at 2000, and the spread puts the end
        // score between 1900 and 2100. The most skilled can therefore finish up to 5 percent above
        // the band.
        if (entry.skillMultiplier > 0) {
            const auto band = static_cast<float>(league.maxScore - league.minScore);
            const int target = roundToInt(static_cast<float>(league.minScore) + band * clamp01(entry.skillMultiplier));
            setEndScore(entry, roundToInt(rng().range(0.95f, 1.05f) * static_cast<float>(target)));
        } else if (entry.score == 0) {
            // Either bound may be the larger one, so they are put in order before the draw.
            setEndScore(entry, rng().range(std::min(xValue, league.minScore), std::max(xValue, league.minScore)));
        }
    }
}

// ---- During a season

void LeagueController::UpdatePlayersScores(int addMainPlayerScore, int _xValue) {
    if (mainSave().currLevel < StaticSetting::LeaderBoardShowLevel)
        return;
    if (leaderboardData.playersList.empty())
        Init();
    // A table made by `Init` normally has its unit already, so the argument matters for a loaded
    // table that holds zero.
    if (leaderboardData.xValue == 0)
        leaderboardData.xValue = _xValue == 0 || _xValue == -1 ? usualLevelMoney() : _xValue;

    // Opponents are recomputed from fixed ends, so repeated calls add no drift: from 850 to 1000,
    // half-way through the season, the score is 925.
    const float progress = seasonProgress();
    for (PlayerInfo& entry : leaderboardData.playersList) {
        if (entry.isMainPlayer)
            entry.score += addMainPlayerScore;
        else if (!entry.zeroPoints)
            entry.score =
                entry.startScore + roundToInt(progress * static_cast<float>(entry.endScore - entry.startScore));
    }
    SaveLeaderboardData();
}

float LeagueController::seasonProgress() const {
    const DateTime start = StringToDateTme(leaderboardData.seasonStartDate);
    const auto minutesTo = [start](DateTime moment) { return static_cast<float>(moment.secondsSince(start) / 60); };
    const float length = minutesTo(GetSeasonEndTime());
    // A season without a positive length counts as complete, which also avoids dividing by zero.
    // Two unreadable dates end up here, since both become the same earliest date.
    return length > 0 ? clamp01(minutesTo(calendar().now()) / length) : 1;
}

bool LeagueController::CheckIfSeasonEnds() {
    // This goes first because it may load or create the table that holds the end date. Adding 0
    // leaves the player's score alone.
    UpdatePlayersScores(0, -1);
    const DateTime end = GetSeasonEndTime();
    const bool ended = calendar().now() > end;
    log::info("CheckIfSeasonEnds seasonEndDate:{}", end.toText());
    log::info("CheckIfSeasonEnds currentTime:{}", GetCurrentTime());
    log::info("CheckIfSeasonEnds Check If SeasonEnds: {}", MyDebug::flagText(ended));
    return ended;
}

void LeagueController::SetNewPlayerName(std::string newPlayerName) {
    leaderboardData.playerName = std::move(newPlayerName);
    SaveLeaderboardData();
}

void LeagueController::SetDebugSeasonEndTime() {
    // An end one minute in the past makes the next `CheckIfSeasonEnds` report a finished season.
    leaderboardData.seasonEndDate = calendar().now().addSeconds(-60).toText();
    SaveLeaderboardData();
}

// ---- Places

int LeagueController::currentLeague() const {
    // A stored index beyond the list is read as the last league, and a negative one as the first.
    return std::clamp(leaderboardData.league, 0, static_cast<int>(leaguesList.size()) - 1);
}

int LeagueController::leagueAfter(int place) const {
    // Promotion out of the last league stays in the last league.
    return std::min(currentLeague() + (isPromoted(place) ? 1 : 0), static_cast<int>(leaguesList.size()) - 1);
}

int LeagueController::GetPlayerPlaceInLegue() {
    std::vector<PlayerInfo>& table = leaderboardData.playersList;
    // This reorders the stored table itself, so afterwards the player is found by flag and not at
    // index 0.
    std::ranges::stable_sort(table, std::greater{}, &PlayerInfo::score);
    const auto player = std::ranges::find(table, true, &PlayerInfo::isMainPlayer);
    return player == table.end() ? -1 : static_cast<int>(player - table.begin());
}

LeagueController::RewardsForPlace LeagueController::GetRewardForPlace(int place) const {
    const int unit = leaderboardData.xValue;
    for (const RewardTier& tier : rewardTiers)
        if (place >= 0 && place <= tier.lastPlace)
            return {{{RewardTypes::dollars, tier.moneyUnits * unit}, {RewardTypes::gold, tier.gold}}};
    // Places below the last tier, and -1 for a player who is not in the table, earn one unit of
    // dollars and no gold.
    return {{{RewardTypes::dollars, unit}}};
}

int LeagueController::chestOf(int place) {
    return place == 0 ? 0 : place == 1 || place == 2 ? 1 : 2;
}

} // namespace dustmark
