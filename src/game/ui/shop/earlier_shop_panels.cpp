/*
 * Runs the earlier shop: two panels that sell skins and rifles by roulette, and one that sells
 * faces in order. The roulette panels share one base class, which asks its subclass for a Wares
 * record and for the granting and wearing of an item. A purchase goes from buyRandom through the
 * roulette to sell, which charges, opens and grants the item and then redraws through
 * openAccessSkin. The open flags and the money live in the level controller, so the panels keep
 * little more than the shown page, the price and two locks.
 */
#include "game/ui/shop/earlier_shop_panels.h"

#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/static_setting.h"
#include "game/ui/child_widgets.h"

namespace dustmark {
namespace {

using namespace shop;
using Kind = EquipForQueue::EquipTypeEnum;

constexpr int lowestPrice = 800;
constexpr int rouletteSteps = 20;
constexpr float rouletteStepSeconds = 0.1f;
constexpr float pageTravel = 1200, pageTurnSeconds = 0.35f;

int countOpen(const std::vector<bool>& flags) {
    return static_cast<int>(std::ranges::count(flags, true));
}

// Faces open in order, so the count of open ones is also the index of the next. Once all are open
// it lies past the last face, and callers must test for that before using it.
int nextFace() {
    return countOpen(level().OpenSkinFace);
}

} // namespace

// ---- Skins and rifles

void RouletteShopPanel::onEnable() {
    openAccessSkin();
}

// Looks through all three pages, shown or not; null when no page has a cell of that number.
Object* RouletteShopPanel::cell(int number) const {
    for (const Ref<Object>& page : pages)
        if (Object* found = page->findChild(wares().cellPrefix + toText(number)))
            return found;
    return nullptr;
}

// Lights one frame and puts out the others on every page. If the number has no cell, no frame
// stays lit.
void RouletteShopPanel::select(int number) {
    const Object* chosen = cell(number);
    for (const Ref<Object>& page : pages)
        for (const Object* each : page->childrenView())
            each->child("Selection").setActive(each == chosen);
}

void RouletteShopPanel::openAccessSkin() {
    const Wares sold = wares();
    // The third page's cells are numbered on from the first two: with 12 flags in the first list,
    // the third page begins at cell 12.
    std::vector<bool> flags = sold.open;
    flags.insert(flags.end(), sold.openOnLastPage.begin(), sold.openOnLastPage.end());
    for (int number = 0; number < std::ssize(flags); ++number)
        if (const Object* shown = cell(number))
            shown->child("Open").setActive(flags[number]);
    select(sold.wornId - 1);
    // Only items of the first two pages raise the price. With 3 skins open the next costs 800 + 3
    // * 50 = 950; from 12 open skins on it stays at 1400.
    _costNextOpen = std::min(lowestPrice + sold.priceStep * countOpen(sold.open), sold.highestPrice);
    priceText->text = toText(_costNextOpen);
    model.dressAsWorn();
    onRedrawn();
}

// The third page has nothing for sale, and draws from the second.
std::vector<int> RouletteShopPanel::candidates() const {
    const Wares sold = wares();
    std::vector<int> cells;
    for (const Object* each : pages[pages[0]->active() ? 0 : 1]->childrenView()) {
        // A name without digits gets the number itemCount, which the next test turns away.
        const int number = parseInt(digitsOf(each->name)).value_or(sold.itemCount);
        if (number < sold.itemCount && !sold.open.at(number))
            cells.push_back(number);
    }
    return cells;
}

void RouletteShopPanel::buyRandom() {
    // The price is the one last drawn, so the player pays what the button showed.
    if (_randomAlreadyStart || level().Money < _costNextOpen)
        return;
    const std::vector<int> cells = candidates();
    // With a single closed item there is nothing to draw, so it is sold at once; with none,
    // nothing is charged.
    if (cells.size() == 1)
        sell(cells.front());
    else if (!cells.empty())
        startRoutine(roulette(cells));
}

// Highlights a random cell 20 times, 0.1 seconds apart, so for about 2 seconds; the last one
// highlighted is the one sold. The list is taken by value because the caller's own is gone after
// the first wait. Money is taken only at the end, in sell.
Routine RouletteShopPanel::roulette(std::vector<int> cells) {
    setRouletteRunning(true);
    int choice = 0;
    for (int step = 0; step < rouletteSteps; ++step) {
        choice = rng().pick(cells);
        select(choice);
        co_await seconds(rouletteStepSeconds);
    }
    setRouletteRunning(false);
    sell(choice);
}

// Locks the arrows, the other tab and the close button during a roulette, so that the player
// cannot leave the page being drawn from. A call that changes nothing returns early, as when
// onDisable runs with no roulette under way.
void RouletteShopPanel::setRouletteRunning(bool running) {
    if (std::exchange(_randomAlreadyStart, running) == running)
        return;
    for (const Object* way : {object().findChild("Button_arrow_l"), object().findChild("Button_arrow_r"),
                              object().findChild(wares().otherTab), object().parent()->findChild("Button_close")})
        if (way)
            way->getInChildren<ui::Button>().interactable = !running;
}

// The order matters: the event and the charge use the current price, and openAccessSkin then works
// out the next one. The record holds references to the level's flags, so setting the flag here
// opens the item there. Cell 4 is granted as id 5.
void RouletteShopPanel::sell(int number) {
    const Wares sold = wares();
    StaticSetting::SendEventSkinUnlock(sold.eventType, toText(number), fmt::format("random_{}", _costNextOpen));
    level().moneySpend(_costNextOpen, "buy", sold.chargeName);
    sold.open.at(number) = true;
    grant(number + 1);
    openAccessSkin();
}

void RouletteShopPanel::swichSkin(int val) {
    if (_randomAlreadyStart || val < 0 || val >= wares().itemCount)
        return;
    wear(val + 1);
    openAccessSkin();
}

void RouletteShopPanel::turnPage(int direction) {
    // Further presses are ignored until the leaving page has slid out and the callback clears the
    // flag.
    if (std::exchange(_tweenStart, true))
        return;
    Object& leaving = *pages[_shownPage];
    // Adding the page count keeps the remainder from going negative: left from page 0 gives (0 - 1
    // + 3) % 3 = 2.
    _shownPage = (_shownPage + direction + pageCount) % pageCount;
    Object& coming = *pages[_shownPage];

    // Going right, the new page comes in from +1200 while the old one leaves to -1200; going left,
    // the signs swap.
    const float offstage = pageTravel * static_cast<float>(direction);
    coming.setLocalPosition({offstage, coming.localPosition().y, 0});
    coming.setActive(true);
    tween::localMoveX(coming, 0, pageTurnSeconds);
    tween::localMoveX(leaving, -offstage, pageTurnSeconds).ownedBy(*this).onComplete([this, &leaving] {
        leaving.setActive(false);
        _tweenStart = false;
    });
    for (int page = 0; page < pageCount; ++page) {
        dotsEnable[page]->setActive(page == _shownPage);
        dotsDisable[page]->setActive(page != _shownPage);
    }
}

RouletteShopPanel::Wares UIShopChar::wares() const {
    return {.cellPrefix = "Cell_char_",
            .otherTab = "Tab_trails",
            .eventType = "hat",
            .chargeName = "randomSkin",
            .priceStep = 50,
            .highestPrice = 1400,
            .itemCount = Save::skinCount,
            .open = level().OpenSkinPers,
            .openOnLastPage = level().OpenSkinPersThreeSlot,
            .wornId = level().CurrSkinPers};
}

void UIShopChar::onEnable() {
    // Tells the player that a face can be bought; opening the face panel puts the badge out again.
    object().parent()->child("Attention_face").setActive(UIShopFace::CanBay());
    RouletteShopPanel::onEnable();
}

void UIShopChar::grant(int id) {
    level().GetSave().skin(id).Open = true;
    // Taken out of the reward queue too, so that the reward box does not offer a skin just bought.
    level().GetSave().QueueEquips.RemoveFromId(id, Kind::SKIN);
    level().SetSkinPers(id);
}

void UIShopChar::wear(int id) {
    reportSkinUse("hat", StaticSetting::GetHeroDataScriptable(id).HeroName);
    level().swichSkinPers(id);
}

RouletteShopPanel::Wares UIShopRiffle::wares() const {
    return {.cellPrefix = "Cell_trail_",
            .otherTab = "Tab_chars",
            .eventType = "rifle",
            .chargeName = "randomRifle",
            .priceStep = 100,
            .highestPrice = 2000,
            .itemCount = Save::rifleCount,
            .open = level().OpenSkinRiffle,
            .openOnLastPage = level().OpenSkinRiffleThreeSlot,
            .wornId = level().CurrSkinRiffle};
}

void UIShopRiffle::grant(int id) {
    level().GetSave().rifle(id).Open = true;
    level().GetSave().QueueEquips.RemoveFromId(id, Kind::GUN);
    level().SetSkinRiffle(id);
}

void UIShopRiffle::wear(int id) {
    level().swichSkinRiffle(id);
}

void UIShopRiffle::onRedrawn() {
    // openAccessSkin dresses the preview before it calls this, so the name is read from the model
    // after that.
    reportSkinUse("rifle", model.riffleConteyner->child(0).name);
}

// ---- Faces

bool UIShopFace::CanBay() {
    // The count is tested first, since with all faces open there is no next price to look up.
    return nextFace() < Save::slotCount && level().Money >= StaticSetting::CostFaceOpen.at(nextFace());
}

void UIShopFace::onEnable() {
    redraw();
    object().parent()->child("Attention_face").setActive(false);
    model.dressAsWorn();
}

// Draws the cells and one of three states: the next face can be bought, it is closed but too dear,
// or nothing is left for sale. The lock shows in the second, and the unlock button goes away in
// the third.
void UIShopFace::redraw() {
    for (int face = 0; face < Save::slotCount; ++face) {
        const Object& cell = listItem_1->child(fmt::format("Cell_char_{}", face));
        cell.child("Open").setActive(level().OpenSkinFace.at(face));
        cell.child("Selection").setActive(face == level().CurrFace());
    }
    const bool forSale = nextFace() < Save::slotCount;
    Object& unlock = object().child("Button_unlock_random");
    unlock.setActive(forSale);
    unlock.get<ui::Button>().interactable = CanBay();
    if (forSale)
        textAt(unlock, "txt_VALUE") = toText(StaticSetting::CostFaceOpen.at(nextFace()));
    object().child("Attention_unlock").setActive(CanBay());
    object().child("Button_lock").setActive(forSale && !CanBay());
}

void UIShopFace::TryUnlockNext() {
    if (!CanBay())
        return;
    // Kept in a variable because setting the flag below already moves nextFace on by one.
    const int face = nextFace();
    level().moneySpend(StaticSetting::CostFaceOpen.at(face), "buy", faceName(face));
    level().OpenSkinFace.at(face) = true;
    unlockFace(face);
    redraw();
}

void UIShopFace::SwichFaceOrDisable(int val) {
    toggleFace(val);
    redraw();
}

} // namespace dustmark
