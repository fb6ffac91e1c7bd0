// The in-app shop's page, and the window that shows a bought pack.
#include "content/kit/widgets/flights.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/store/store.h"
#include "game/core/number_formatting_utils.h"
#include "game/services/claim_windows_ui.h"
#include "game/services/in_app_shop_ui.h"
#include "game/services/purchase_btn.h"
#include "game/ui/currency_widgets.h"
#include "game/ui/footer/footer_btn_controller.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using PurchaseHelper::PurchaseTypeEnum;
using Goods = PurchaseHelper::RewardTypeClaim;

// Both kinds of card add up to this width: 3 * 320 + 2 * 20 for the packs and 2 * 490 + 20 for the
// bundles. Change a card or the gap and the sum has to be brought back to 1000.
constexpr float shelfWidth = 1000;
// The list starts this far below the top of the window, and the bar and its awning are placed from
// it as well.
constexpr float topBarHeight = 180;
constexpr float gap = 20;
constexpr Vec2 packCard{320, 470};
constexpr Vec2 bundleCard{490, 540};

struct Shelf {
    const char* title;
    /// What the names of its pictures begin with.
    const char* pictures;
    Color color;
};

/// In the order of `Goods`.
constexpr std::array<Shelf, 3> shelves{
    {{"MONEY", "money", rgb(0x6FC6B4)}, {"GOLD", "gold", rgb(0xE2694A)}, {"CARDS", "cards", ink::purple}}};

// The value of `Goods` is the index, so a new kind needs its entry in `shelves` at the same
// position. Without one, `at` throws instead of reading past the end.
const Shelf& shelfOf(Goods goods) {
    return shelves.at(static_cast<std::size_t>(goods));
}

// `number` counts from 1, as the files do: the first pack of money is "packs/money_1".
TexturePtr packPicture(Goods goods, int number) {
    return loadPicture(fmt::format("packs/{}_{}", shelfOf(goods).pictures, number));
}

ClaimWindowsUI::PackPictures packPictures(Goods goods) {
    ClaimWindowsUI::PackPictures pictures;
    // Pack numbers count from 1 and the array from 0, so picture 1 goes into slot 0.
    for (int number = 1; number <= PurchaseHelper::packsPerKind; ++number)
        pictures[number - 1] = packPicture(goods, number);
    return pictures;
}

/// A picture "Icon" in a glow.
ui::Image& addFrame(Object& card, Placement place) {
    Object& frame = image(card, "Frame", "skin/glow", place).object();
    frame.get<ui::Image>().color = ink::cream.withAlpha(0.85f);
    // The inset is 6% of the frame's height, about 15 for a pack's 256, so the glow shows all
    // round. The icon is returned without a picture, for the caller to fill in.
    return image(frame, "Icon", "", filling(place.size.y * 0.06f));
}

Placement alongTheFoot(Vec2 card) {
    // Leaves 22 on either side and 20 below: a pack 320 wide gets a button of 276, a bundle of 490
    // one of 446.
    return at(anchor::bottom, 0, 78).sized(card.x - 44, 116);
}

void addBuyButton(InAppShopUi& shop, Object& card, PurchaseTypeEnum product, Placement place) {
    Object& buy = button(card, "Button_money", "", Tone::Go, place).object();
    readout(buy, "Text", "", TextStyle::Label, filling({20, 22, 20, 8}));
    auto& purchase = buy.add<PurchaseBtn>();
    purchase.PurchaseId = product;
    // Taken from the shop at this moment, so `particlesFx` has to be set before the first buy
    // button is made.
    purchase.particlesFx = shop.particlesFx;
}

// ---- The shelves

void addNoAdsBlock(InAppShopUi& shop, Object& list) {
    Object& block = panel(list, "no_ads", Surface::Parchment, sized(shelfWidth, 300));
    // The shop keeps the whole block, not just its button, so the offer can be dealt with as one
    // piece.
    shop._noAdsWindow = block;
    rays(block, "Rays", at(anchor::left, 160, 0).sized(290));
    image(block, "Icon", "icons/no_ads", at(anchor::left, 160, 0).sized(210));
    // Title and advice both begin at 310, just right of the rays, which end at 305. The advice
    // stops at 650, before the button's edge at 664.
    label(block, "Title", "NO ADS", TextStyle::Heading, at(anchor::left, 620, 84).sized(620, 84)).alignment =
        anchor::left;
    label(block, "Advice", "No more breaks between contracts", TextStyle::Note,
          at(anchor::left, 480, -40).sized(340, 140))
        .alignment = anchor::left;
    addBuyButton(shop, block, PurchaseTypeEnum::no_ads, at(anchor::right, -186, -46).sized(300, 130));
}

/// What shows once the bundle's button is gone lies under the button.
Object& addBundle(Object& shelf, std::string name, std::string title, Color color) {
    Object& bundle = card(shelf, std::move(name), color, {}, sized(bundleCard.x, bundleCard.y));
    label(bundle, "Title", std::move(title), TextStyle::Label, at(anchor::top, 0, -58).sized(420, 64));
    // The frame stays empty here. The pictures that can go into it are given to the shop in
    // `addDailyBundles`.
    addFrame(bundle, at(0, 66).sized(280));
    readout(bundle, "Text_count", "", TextStyle::Heading, at(0, -84).sized(400, 80));
    image(bundle, "Taken", "icons/tick", at(anchor::bottom, -150, 80).sized(72));
    readout(bundle, "Text_timer", "", TextStyle::Label, at(anchor::bottom, 46, 80).sized(290, 64));
    return bundle;
}

void addDailyBundles(InAppShopUi& shop, Object& list) {
    Object& heading = node(list, "Daily", sized(shelfWidth, 150));
    // The ribbon's left edge and the timer's right edge fall on the ends of the shelf: 315 is half
    // of 630, and 180 is half of 360.
    ribbon(heading, "Title", "DAILY DEALS", at(anchor::left, 315, -10).sized(630, 140));
    shop._globalTimer = pill(heading, "Timer", "icons/clock", at(anchor::right, -180, 8).sized(360, 76));

    Object& shelf = row(list, "Bundles", gap, sized(shelfWidth, bundleCard.y));
    Object& free = addBundle(shelf, "FreeBundle", "DAILY GIFT", ink::blue);
    // A plain button without a `PurchaseBtn`, since the gift is no product of the store. It bears
    // the same name as the buy buttons and stands in the same place on its card.
    button(free, "Button_money", "FREE", Tone::Go, alongTheFoot(bundleCard));
    shop._dailyFreeBundle = free;
    shop._freeImage = {packPicture(Goods::money, 1), packPicture(Goods::gold, 1)};

    Object& discount = addBundle(shelf, "DiscountBundle", "ON SALE", ink::gold);
    // The product is fixed when the page is built, while three pictures stand ready for the card.
    addBuyButton(shop, discount, PurchaseTypeEnum::cards_pack1_sale, alongTheFoot(bundleCard));
    Object& tag = image(discount, "Bonus", "skin/badge", at(anchor::topRight, -78, -160).sized(124)).object();
    readout(tag, "Text", "+20%", TextStyle::Small, filling({14, 14, 14, 8}));
    tag.setLocalAngles({0, 0, -12});
    shop._dailyDiscountBundle = discount;
    // Cards come first here, then gold, then money: neither the order of `Goods` nor that of the
    // free gift's list.
    shop._discountImage = {packPicture(Goods::card, 2), packPicture(Goods::gold, 2), packPicture(Goods::money, 2)};
}

void addPacks(InAppShopUi& shop, Object& list, Goods goods) {
    const Shelf& look = shelfOf(goods);
    ribbon(node(list, look.title, sized(shelfWidth, 150)), "Title", look.title, at(0, -18).sized(600, 140));
    // Three columns and room for two rows, 2 * 470 + 20 = 960 high, so a shelf holds up to six
    // packs.
    Object& shelf = grid(list, look.pictures, 3, gap, sized(shelfWidth, 2 * packCard.y + gap));
    for (int number = 1; number <= PurchaseHelper::packsPerKind; ++number) {
        // Kind and number together give the product, and from it come the card's name, its amount
        // and what its button buys, so these cannot drift apart.
        const PurchaseTypeEnum product = PurchaseHelper::productOf(goods, number);
        Object& pack = card(shelf, PurchaseHelper::nameOf(product), look.color, {}, sized(packCard.x, packCard.y));
        addFrame(pack, at(0, 20).sized(256)).picture = packPicture(goods, number);
        // Written now too, so that the shelves are not blank while the store is away.
        readout(pack, "Text_count", NumberFormattingUtils::FormatToRoundString(PurchaseHelper::GetRewardCount(product)),
                TextStyle::Heading, at(anchor::top, 0, -58).sized(260, 70));
        addBuyButton(shop, pack, product, alongTheFoot(packCard));
    }
}

// ---- The page

/// `slot` counts from the right.
void addBalance(Object& window, std::string name, std::string_view icon, MoneyTextChecker::MonetTypeEnum type,
                int slot) {
    // A pill is 255 wide and the step 295, which leaves 40 between them: slot 0 is centred 160
    // from the right edge, slot 1 at 455, slot 2 at 750.
    const Placement place = at(anchor::topRight, -160 - 295 * static_cast<float>(slot), topRow).sized(255, 80);
    ui::Text& number = pill(window, std::move(name), icon, place);
    // `pill` gives back its text; the counter that holds text and icon is the parent. The checker
    // goes on the counter and is handed the text.
    Object& counter = *number.object().parent();
    counter.child("Icon").name = "Image_end";
    auto& checker = counter.add<MoneyTextChecker>();
    checker._moneyType = type;
    checker._textUI = number;
}

void addTopBar(InAppShopUi& shop) {
    Object& window = shop.object();
    // Comes before the bar, so that its upper edge is tucked away behind the wood.
    image(window, "Awning", "packs/awning", across(anchor::top, -topBarHeight - 24, 110)).keepsAspect = false;
    // Centred at -70 and 220 high, the bar reaches 40 above the window and ends exactly at -180,
    // where the list begins. The overhang at the top and the sides keeps its frame out of sight.
    panel(window, "TopBar", Surface::Wood, across(anchor::top, 20 - topBarHeight / 2, topBarHeight + 40, -40));
    // Closes the page first and then takes the footer back to play, so that the footer does not
    // stay on the shop.
    closeButton(window, "Close", at(anchor::topLeft, 90, topRow)).onPress(shop, [](InAppShopUi& closing) {
        closing.Close();
        FooterBtnController::returnToPlay();
    });
    using enum MoneyTextChecker::MonetTypeEnum;
    addBalance(window, "MONEY_count", "icons/money", MONEY, 0);
    addBalance(window, "GOLD_count", "icons/gold", GOLD, 1);
    addBalance(window, "CARD_win_count", "icons/cards", ALL_CARD, 2);
}

} // namespace

void buildInAppShop(Object& window) {
    // The canvas comes first, since all that follows is built in this window. The wall is added
    // next so that it lies behind the rest.
    auto& shop = makeCanvas(window, sorting::page).add<InAppShopUi>();
    addPlankWall(window);
    Object& list = scrollList(window, "Shelves", 1, gap, filling({0, 0, 0, topBarHeight})).content->object();
    // The room at the foot lets the last shelf scroll clear of the footer. The 104 at the top
    // clears the awning: it hangs down to 259, and the first block starts at 180 + 104 = 284.
    list.get<ui::Layout>().padding = {0, footerRoom + 2 * gap, 0, 104};
    // Added after the list, so that the shelves pass under the bar as they scroll.
    addTopBar(shop);
    addConnectionNotice(window, at(anchor::bottom, 0, footerRoom + 150));
    // Must stand before the blocks below, because `addBuyButton` copies it into every button it
    // makes.
    shop.particlesFx = flights(window);

    addNoAdsBlock(shop, list);
    addDailyBundles(shop, list);
    // The order here is the order of the shelves down the page.
    for (const Goods goods : {Goods::money, Goods::gold, Goods::card})
        addPacks(shop, list, goods);
}

void buildClaimWindow(Object& window) {
    makeModal(window);
    auto& claim = window.add<ClaimWindowsUI>();
    // All the pictures are loaded as the window is built, so showing a bought pack needs just a
    // pick by kind and number.
    claim._moneyIcons = packPictures(Goods::money);
    claim._goldIcons = packPictures(Goods::gold);
    claim._cardIcons = packPictures(Goods::card);

    Object& sheet = dialog(window, "Panel", "MUCH OBLIGED!");
    Object& prize = node(sheet, "Prize", sized(520));
    rays(prize, "Rays", sized(640));
    claim._imgIcon = image(prize, "Icon", "", sized(420));
    motion::play(claim._imgIcon->object(), motion::pulse());

    // `amount` gives back its text. The parent is the whole line with its icon, so the window
    // holds lines and not bare numbers.
    claim._moneyObj = amount(sheet, "Money", "icons/money", "", sized(600, 120)).object().parent();
    claim._goldObj = amount(sheet, "Gold", "icons/gold", "", sized(600, 120)).object().parent();
    // Three amounts of 245 and two gaps of 10 take 755 of the 760. They bear the names "1" to "3",
    // and the claim window gets the row that holds them.
    Object& cards = row(sheet, "Cards", 10, sized(760, 120));
    amount(cards, "1", "icons/card_blue", "", sized(245, 100));
    amount(cards, "2", "icons/card_yellow", "", sized(245, 100));
    amount(cards, "3", "icons/card_pink", "", sized(245, 100));
    claim._cardObj = cards;

    button(sheet, "Claim", "CLAIM", Tone::Go, sized(560, 150)).onPress(claim, &ClaimWindowsUI::ClaimBtn);
}

} // namespace dustmark::lobby
