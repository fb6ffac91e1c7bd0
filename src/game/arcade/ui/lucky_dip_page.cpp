/*
 * Sells the items of a shop page by chance: a purchase gathers the cells not yet owned, lets the
 * selection mark jump among them, then pays, gives the item and redraws the page. The shared class
 * does this for both kinds of goods and asks the derived page for its lists, prices and the calls
 * that give or wear an item. One flag keeps a running draw from being joined by a second draw or a
 * change of skin, and another keeps sheet slides from overlapping.
 */
#include "game/arcade/ui/lucky_dip_page.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {
namespace {

constexpr int lowestPrice = 800;
constexpr int picksPerDraw = 20;
constexpr float pickSeconds = 0.1f;
constexpr float slideWay = 1200;
/// What a new player wears. The main game counts it as owned, but flags it at position 0.
constexpr int starter = 1;

} // namespace

void LuckyDipPage::onEnable() {
    showFaceAttention(ArcadeUIShopFace::CanBay());
    refresh();
}

// The cell's name has to contain a number, as there is no fallback here.
int LuckyDipPage::numberOf(const Object& cell) const {
    return parseInt(digitsOf(cell.name)).value();
}

// Numbers below 12 index the main list directly, and the rest index the extras from 0, so 14 reads
// extra 2. The starter is tested first because its own position in the list does not hold its
// flag.
bool LuckyDipPage::owns(int number) const {
    const Goods mine = goods();
    return number == starter ||
           (number < firstExtra ? mine.owned.at(number) : mine.ownedExtras.at(number - firstExtra));
}

// Counts only the flags of the main list, so extras never raise the price. With 3 flags set an
// outfit costs 800 + 3 * 50 = 950, and the cap of 1400 is met at 12 flags.
int LuckyDipPage::price() const {
    const Goods mine = goods();
    return std::min<int>(lowestPrice + mine.pricePerOwned * std::ranges::count(mine.owned, true), mine.topPrice);
}

// Redraws the hidden sheets too, so a slide can bring one in without another refresh. After a draw
// this also replaces the jumping mark with that of the item worn.
void LuckyDipPage::refresh() {
    for (const Ref<Object>& sheet : sheets())
        for (const Object* cell : sheet->childrenView()) {
            const int number = numberOf(*cell);
            cell->child("Open").setActive(owns(number));
            cell->child("Selection").setActive(owns(number) && number == goods().worn);
        }
    textIn(object(), "txt_VALUE") = toText(price());
    dressPreview();
}

void LuckyDipPage::clearSelection() {
    for (const Ref<Object>& sheet : sheets())
        for (const Object* cell : sheet->childrenView())
            cell->child("Selection").setActive(false);
}

// Ignored during a draw, since the refresh would overwrite the mark that the draw is moving.
void LuckyDipPage::swichSkin(int val) {
    if (_randomAlreadyStart)
        return;
    wear(val);
    refresh();
}

void LuckyDipPage::buyRandom() {
    // The price is a minimum: having exactly that much is enough.
    if (_randomAlreadyStart || town().GetResurse(ResursTypeEnum::mainMoney) < price())
        return;
    const Object& listTmp = listItem_1->active() ? *listItem_1 : *listItem_2;
    std::vector<Object*> candidates = listTmp.children();
    std::erase_if(candidates, [this](const Object* cell) { return owns(numberOf(*cell)); });
    // With everything on the sheet owned, the call ends before any mark or money changes.
    if (candidates.empty())
        return;
    clearSelection();
    // The price is paid as the draw ends, with what it gives: a game that ends during the draw has lost nothing.
    if (candidates.size() == 1)
        award(*candidates.front(), price());
    else
        town().startRoutine(draw(std::move(candidates), price())); // begun, so it must outlast a change of page
}

// Makes 20 picks at 0.1 seconds each, so it lasts about 2 seconds, and the last cell marked is the
// one given. The list is taken by value because the routine goes on after buyRandom has returned.
// It must not be empty.
Routine LuckyDipPage::draw(std::vector<Object*> candidates, int price) {
    _randomAlreadyStart = true;
    setButtonsEnabled(false);
    const Object* picked = nullptr;
    for (int pick = 0; pick < picksPerDraw; ++pick) {
        clearSelection();
        picked = rng().pick(candidates);
        picked->child("Selection").setActive(true);
        co_await seconds(pickSeconds);
    }
    // No wait follows, so the player cannot press anything between this unlocking and the payment.
    setButtonsEnabled(true);
    award(*picked, price);
    _randomAlreadyStart = false;
}

void LuckyDipPage::award(const Object& cell, int price) {
    town().SpendResurse(ResursTypeEnum::mainMoney, price, true, false);
    buyAndWear(numberOf(cell));
    // Comes last, so that the marks and the next price are worked out from the new holdings.
    refresh();
}

void LuckyDipPage::setButtonsEnabled(bool enabled) {
    for (const char* arrow : {"Button_arrow_l", "Button_arrow_r"})
        buttonIn(object(), arrow).interactable = enabled;
    // The face page too, where what the draw will pay could otherwise be spent before it ends.
    for (const char* wayOut : {goods().otherTab, "Tab_faces", "Button_close"})
        buttonIn(*object().parent(), wayOut).interactable = enabled;
}

// Moves one sheet to the left (-1) or right (1), wrapping at both ends. Calls made while a slide
// is running are dropped.
void LuckyDipPage::slide(int direction) {
    if (std::exchange(_tweenStart, true))
        return;
    Object& leaving = *sheets()[_dotCount - 1];
    // Adding sheetCount keeps the remainder from going negative. From sheet 1 to the left: (0 - 1
    // + 3) % 3 + 1 = 3; from sheet 3 to the right: (2 + 1 + 3) % 3 + 1 = 1. The leaving sheet has
    // to be looked up before this.
    _dotCount = (_dotCount - 1 + direction + sheetCount) % sheetCount + 1;
    Object& coming = *sheets()[_dotCount - 1];
    showDots();
    coming.setActive(true);
    // For direction 1 the new sheet starts at 1200 and moves to 0 while the old one moves to
    // -1200.
    const Vec2 way{slideWay * direction, 0};
    tween::anchoredMove(coming.get<ui::Rect>().setAnchoredPosition(way), {}, slideSeconds);
    tween::anchoredMove(leaving.get<ui::Rect>(), -way, slideSeconds).onComplete([this, &leaving] {
        leaving.setActive(false);
        _tweenStart = false;
    });
}

void LuckyDipPage::showDots() {
    const std::array lit{_dot1_enable, _dot2_enable, _dot3_enable}, dim{_dot1_disable, _dot2_disable, _dot3_disable};
    for (int sheet = 0; sheet < sheetCount; ++sheet) {
        lit[sheet]->setActive(sheet + 1 == _dotCount);
        dim[sheet]->setActive(sheet + 1 != _dotCount);
    }
}

LuckyDipPage::Goods ArcadeUIShopChar::goods() const {
    return {.otherTab = "Tab_trails",
            .pricePerOwned = 50,
            .topPrice = 1400,
            .owned = town().OpenSkinPers(),
            .ownedExtras = town().OpenSkinPersThreeSlot(),
            .worn = town().CurrSkinPers()};
}

void ArcadeUIShopChar::buyAndWear(int number) {
    town().setSkinPers(number);
}

void ArcadeUIShopChar::wear(int number) {
    town().SwichSkinPers(number);
}

LuckyDipPage::Goods ArcadeUIShopRiffle::goods() const {
    return {.otherTab = "Tab_chars",
            .pricePerOwned = 100,
            .topPrice = 2000,
            .owned = town().OpenSkinRiffle(),
            .ownedExtras = town().OpenSkinRiffleThreeSlot(),
            .worn = town().CurrSkinRiffle()};
}

void ArcadeUIShopRiffle::buyAndWear(int number) {
    town().setSkinRiffle(number);
}

void ArcadeUIShopRiffle::wear(int number) {
    town().swichSkinRiffle(number);
}

} // namespace dustmark
