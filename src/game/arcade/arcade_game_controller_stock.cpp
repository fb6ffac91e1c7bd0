/*
 * Keeps the town's stock as one table with an entry per kind, through which gains and payments go.
 * fillStock must run first, since looking up a kind that has no entry fails. Single gains and
 * payments then go on to be saved, at once or soon, while banked wins are only added to the stock.
 */
#include "engine/base/log.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {
namespace {

using enum ResursTypeEnum;

// The auto& parameter lets const and non-const callers share one lookup.
auto& entryOf(auto& stock, ResursTypeEnum type) {
    const auto entry = std::ranges::find(stock, type, &ResursData::ResursType);
    if (entry == stock.end())
        fail("the stock holds no {}", nameOf(type));
    return *entry;
}

} // namespace

void ArcadeGameController::fillStock() {
    _allResurs = {{SaveData.Wood, wood},           {SaveData.Rock, rock},
                  {SaveData.WoodBoard, woodBoard}, {SaveData.ArcadeMoney, arcadeMoney},
                  {SaveData.MoneyCoin, MoneyCoin}, {SaveMainGame.money, mainMoney}};
}

ResursData& ArcadeGameController::stockOf(ResursTypeEnum type) {
    return entryOf(_allResurs, type);
}

// A damaged save may ask for the kind "none", or offer it: there is never any.
int ArcadeGameController::GetResurse(ResursTypeEnum type) const {
    return type == none ? 0 : entryOf(_allResurs, type).GetValue();
}

// Adds `val` to what is held and does not replace it.
void ArcadeGameController::SetResurse(ResursTypeEnum type, int val, bool needUpdateUi) {
    if (type == none)
        return;
    stockOf(type).AddValue(val);
    if (type != arcadeMoney && type != mainMoney)
        SaveData.NewResursPicked = true;
    if (needUpdateUi)
        ArcadeMainUi::Instanse->SetResursCountUi(true);
    keepSoon(type);
}

// What is paid for is saved with its payment, by the building, or by the end of the tick.
void ArcadeGameController::SpendResurse(ResursTypeEnum type, int val, bool needShowMoneyUi, bool saveNeed) {
    stockOf(type).SpendValue(val);
    ArcadeMainUi::Instanse->SetResursCountUi(needShowMoneyUi);
    if (saveNeed)
        saveStock(type);
    else
        keepSoon(type);
}

void ArcadeGameController::saveStock(ResursTypeEnum changed) {
    Save();
    // Main money is held in SaveMainGame, hence the second save.
    if (changed == mainMoney)
        SaveMain();
}

// With 10 needed and an instalment of 3, `need` drops to 7. False means that nothing was taken.
bool ArcadeGameController::payInstalment(ResursTypeEnum type, int& need) {
    const int amount = instalment(type, GetResurse(type), need);
    if (amount == 0)
        return false;
    SpendResurse(type, amount, true, false);
    need -= amount;
    return true;
}

// The load, not the limit; coins and money take no room.
int ArcadeGameController::CurrBackPackCapacity() const {
    return GetResurse(wood) + GetResurse(rock) + GetResurse(woodBoard);
}

bool ArcadeGameController::ResursIsEmpty() const {
    return !CanShowSellWindows() && GetResurse(MoneyCoin) == 0;
}

bool ArcadeGameController::CanShowSellWindows() const {
    return CurrBackPackCapacity() + GetResurse(arcadeMoney) > 0;
}

bool ArcadeGameController::HaveOnlyArcadeMoneyResurs() const {
    return GetResurse(arcadeMoney) > 0 && CurrBackPackCapacity() == 0;
}

// Null for no kind as well as for several: 5 wood gives the wood entry, 5 wood and 1 coin give
// null. Main money is not counted.
const ResursData* ArcadeGameController::GetOnlyOneResurs() const {
    const auto held = [](const ResursData& entry) { return entry.ResursType != mainMoney && entry.Count > 0; };
    return std::ranges::count_if(_allResurs, held) == 1 ? &*std::ranges::find_if(_allResurs, held) : nullptr;
}

bool ArcadeGameController::hasBankedWins() const {
    return !SaveData.SaveResursToWin.empty() && SaveData.SaveResursToWin.front().Val > 0;
}

void ArcadeGameController::takeBankedWins() {
    // The exchange zeroes each amount as it is read, so a second call adds nothing; an amount of
    // kind none is dropped.
    for (ResursDataSave& banked : SaveData.SaveResursToWin)
        if (const int amount = std::exchange(banked.Val, 0); banked.Type != none)
            stockOf(banked.Type).AddValue(amount);
    SaveData.CountWinLevelmain = 0;
}

} // namespace dustmark
