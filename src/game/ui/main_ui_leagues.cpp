// The level canvas's way into the league windows.
#include "game/ui/main_ui.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/leader_board.h"
#include "game/leaderboard/leaderboard_pop_up.h"

namespace dustmark {
namespace {

constexpr const char* nameInQueue = "LeaderBoard";

} // namespace

// Curve levels and levels below LeaderBoardShowLevel return before the league is touched.
void MainUI::checkLeague() {
    if (isCurveLevel() || _gc->CurrLevel < StaticSetting::LeaderBoardShowLevel)
        return;
    LeagueController::Instance->Init();
    if (LeagueController::Instance->CheckIfSeasonEnds())
        OpenLeaderBoardPopUp();
    // The exchange sets the flag and hands back its old value, so the save is written the first
    // time and skipped on later calls.
    if (!std::exchange(_gc->GetSave().LobbyBtnLeaderBoardPlayFirstAnimation, true))
        _gc->saveGame();
}

// A repeated call keeps the canvas that already exists. The prefab must carry the board on child 0
// and the pop-up on child 1.
void MainUI::buildLeaderBoard() {
    if (_leaderBoardCanvas)
        return;
    _leaderBoardCanvas = instantiate(LeagueController::Instance->LeaderboardCanvasPrefab, object());
    // Under the counters, so that the season's reward can be seen to arrive.
    _leaderBoardCanvas->setSiblingIndex(moneyContainer->siblingIndex());
    _leaderBoard = _leaderBoardCanvas->child(0).get<LeaderBoard>();
    _leaderBoardPopUp = _leaderBoardCanvas->child(1).get<LeaderboardPopUp>();
    _leaderBoard->BackButton().pressed.listen(*this, [this] {
        CloseLeaderBoard();
        _gc->pause = false;
    });
}

void MainUI::OpenLeaderBoardPopUp() {
    buildLeaderBoard();
    _leaderBoardPopUp->object().setActive(true);
    _leaderBoardPopUp->ClosePopUpCallback = [this] {
        // Emptying the reference lets buildLeaderBoard() make a fresh canvas next time; the other
        // two references pointed into the destroyed one.
        destroy(std::exchange(_leaderBoardCanvas, {}));
        _leaderBoard = {};
        _leaderBoardPopUp = {};
        std::erase(_gc->AnyWindowsIsOpenQueue, nameInQueue);
        _gc->pause = false;
    };
    _gc->AnyWindowsIsOpenQueue.push_back(nameInQueue);
    _gc->pause = true;
}

void MainUI::OpenLeaderBoard() {
    if (LeagueController::Instance->CheckIfSeasonEnds()) {
        OpenLeaderBoardPopUp();
        return;
    }
    buildLeaderBoard();
    _leaderBoard->object().setActive(true);
    _gc->pause = true;
}

// Hides the board but keeps the canvas for the next opening. The pause is lifted by the back
// button's listener, not here.
void MainUI::CloseLeaderBoard() {
    if (_leaderBoard)
        _leaderBoard->object().setActive(false);
}

} // namespace dustmark
