/*
 * Turns a won main-game level into town rewards: it reads the base-building save, adds to the
 * banked entries and writes the whole record back.
 */
#include "game/core/save_arcade.h"

#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr int mostBankedWins = 3;

// Level 1 pays 1, levels 2 and 3 pay 3, and level 4 pays 4. From level 5 the headshots count, so 7
// headshots pay 7 and none still pays 1.
int townMoneyFor(int currLevel, int headShots) {
    if (currLevel >= 5)
        return std::max(headShots, 1);
    return currLevel == 4 ? 4 : currLevel >= 2 ? 3 : 1;
}

// Keeps one entry per type: three wins give a single mainMoney entry of 150, not three of 50.
void bank(std::vector<ResursDataSave>& banked, ResursTypeEnum type, int amount) {
    const auto entry = std::ranges::find(banked, type, &ResursDataSave::Type);
    if (entry != banked.end())
        entry->Val += amount;
    else
        banked.emplace_back(type, amount);
}

} // namespace

BuildSave::BuildSave(std::string name, bool canBuild, bool isBuilded, std::string nameStroika, std::string nameBuild,
                     std::shared_ptr<ResursList> resursNeed, BuildTypeEnum type)
    : Name(std::move(name)), CanBuild(canBuild), IsBuilded(isBuilded), NameStroika(std::move(nameStroika)),
      NameBuild(std::move(nameBuild)), ResursNeed(std::move(resursNeed)), BuildType(type) {}

void ArcadeSaveBridge::SetArcadeCointWin() {
    bankWin(GameController::gameController->CurrLevel, GameController::gameController->HeadShotCount());
}

void ArcadeSaveBridge::bankWin(int currLevel, int headShots) {
    SaveArcade save = readSaveArcade();
    // Returning here leaves the file unwritten and the count at 3.
    if (save.CountWinLevelmain >= mostBankedWins)
        return;
    ++save.CountWinLevelmain;
    // The town reads the entries in this order.
    bank(save.SaveResursToWin, ResursTypeEnum::arcadeMoney, townMoneyFor(currLevel, headShots));
    bank(save.SaveResursToWin, ResursTypeEnum::mainMoney, 50);
    bank(save.SaveResursToWin, ResursTypeEnum::MoneyCoin, 1);
    writeSaveArcade(save);
}

} // namespace dustmark
