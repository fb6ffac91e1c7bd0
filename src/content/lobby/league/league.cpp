/*
 * Turns the tuning file of leagues into the controller's list, and gives the controller a template
 * that builds its two windows. The rows are read and checked while the controller is being added,
 * so a file with no league or with reversed scores fails there with a message, whereas the windows
 * are built when the template is used. The three chest pictures that both windows share are loaded
 * here too.
 */
#include "content/lobby/league/league.h"

#include "content/lobby/canvas_parts.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"
#include "game/core/layers.h"
#include "game/leaderboard/league_controller.h"

namespace dustmark::lobby {
namespace {

constexpr const char* leaguesPath = "tuning/leagues.json";

struct LeagueRow {
    std::string name, picture;
    int minScore = 0, maxScore = 0;

    // Lists the fields that are read from a record of the file; a new field must be added here as
    // well.
    static const StoredType& storedType() {
        static const StoredType type = recordType("League", {STORED(LeagueRow, name), STORED(LeagueRow, picture),
                                                             STORED(LeagueRow, minScore), STORED(LeagueRow, maxScore)});
        return type;
    }
};

std::vector<LeagueController::LeagueInfo> readLeagues() {
    std::vector<LeagueRow> rows;
    readJsonAsset(leaguesPath, typeOf<std::vector<LeagueRow>>(), &rows);
    if (rows.empty())
        fail("{} has no league", leaguesPath);
    std::vector<LeagueController::LeagueInfo> leagues;
    for (const LeagueRow& row : rows) {
        // Equal bounds are accepted; 200 to 100 is refused.
        if (row.minScore > row.maxScore)
            fail("{}: the scores of \"{}\" are the wrong way round", leaguesPath, row.name);
        leagues.push_back({row.name, loadPicture(row.picture), row.minScore, row.maxScore});
    }
    return leagues;
}

void buildWindows(Object& root) {
    kit::put(root, kit::filling()).add<ui::Canvas>();
    buildLeagueTable(hidden(kit::node(root, "LeaderBoard")));
    buildSeasonEnd(hidden(kit::node(root, "SeasonEnd")));
    // Last, so that the trees of both windows are covered.
    root.setLayerOfTree(layers::UI);
}

} // namespace

void addLeagueController(Object& startupScene) {
    auto& controller = startupScene.addChild("LeagueController").add<LeagueController>();
    controller.leaguesList = readLeagues();
    controller.LeaderboardCanvasPrefab = Template{"Leagues", buildWindows};
}

std::array<TexturePtr, 3> leagueChests() {
    return {loadPicture("league/chest_first"), loadPicture("league/chest_podium"), loadPicture("league/chest_plain")};
}

} // namespace dustmark::lobby
