/*
 * Changes the town's stock and quest progress on demand for testing, and copies log lines into
 * MyDebug from its creation on. The stock methods go through the town's own SetResurse and
 * SpendResurse.
 */
#include "game/arcade/ui/dev_console_arcade.h"

#include "engine/base/log_watch.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/quest_controller.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

using enum ResursTypeEnum;

constexpr std::array townKinds{wood, rock, woodBoard, arcadeMoney, MoneyCoin};
constexpr int everything = 10000;

} // namespace

void DevConsoleArcade::onCreate() {
    log::written().subscribe(*this, [this](log::Level level, const std::string& line) {
        // MyDebug::Log may itself write to the watched log. The flag makes such a nested call
        // return at once instead of mirroring its own output without end, and the outer call
        // clears it.
        if (std::exchange(_mirroring, true))
            return;
        MyDebug::Log("{} {}", line, log::nameOf(level));
        _mirroring = false;
    });
}

void DevConsoleArcade::GetResurse() {
    for (const ResursTypeEnum kind : townKinds)
        town().SetResurse(kind, 100, true);
}

void DevConsoleArcade::DropAllResurse() {
    for (const ResursTypeEnum kind : townKinds)
        town().SpendResurse(kind, everything, true, false);
}

void DevConsoleArcade::ContractPlus1() {
    QuestController::Instance->TrySetValue(QuestTypeEnum::COMPLITING_CONTRACT, "", 1);
}

void DevConsoleArcade::ComplitedQuest() {
    QuestController::Instance->DebugComplitedQuest();
}

void DevConsoleArcade::applyPreset() {
    DropAllResurse();
    // Main money is not among townKinds, so DropAllResurse leaves it alone and it is spent
    // separately here.
    town().SpendResurse(mainMoney, everything, true, false);
    town().SetResurse(arcadeMoney, 8, true);
    town().SetResurse(MoneyCoin, 3, true);
    town().SetResurse(mainMoney, 15, true);
}

} // namespace dustmark
