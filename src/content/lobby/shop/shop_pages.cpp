/*
 * Builds the skin, rifle and face pages, each under a hidden root that carries its page component.
 * Each builder adds the component first, then sets its listItem to the slot container, then
 * creates the slots with their presses bound to the page. That order is required, because the slot
 * helpers read listItem to find their parent. Fact panels, bursts and a popup are then stored in
 * the component's fields. Skins and rifles are numbered from 1, faces by position from 0.
 */
#include "content/lobby/shop/shop_pages.h"

#include "game/ui/shop/tween_hp_scale_and_color.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// Four skin slots of 246 with three gaps take 1032 units, and three rifle slots of 334 with two
// gaps take 1034, so both shelves come out almost equally wide.
constexpr float slotSpacing = 16;
/// The slots slide this far behind the footer.
constexpr float underFooter = 40;
constexpr float leftColumn = -400, rightColumn = 410;
// Four lines of 62 with gaps of 6 need 266 of the stat panel's 306 units, so a fifth line would
// need a taller panel.
constexpr Vec2 statLine{380, 62};

Object& addSlots(Object& page, int columns) {
    // The insets run left, bottom, right, top. Taking underFooter off the bottom one lets the list
    // reach 40 units behind the footer.
    const Placement shelf = filling({0, footerRoom - underFooter, 0, shelfTop + 18});
    Object& slots = scrollList(page, "Slots", columns, slotSpacing, shelf).content->object();
    // The 60 units below the last row make up for the 40 behind the footer and leave 20 clear, so
    // the last row can be scrolled fully into view.
    slots.get<ui::Layout>().padding = {0, 60, 0, 20};
    return slots;
}

/// An inactive dark panel of four lines, left of the model.
Object& addStatPanel(Object& page, std::string name) {
    Object& stats = hidden(column(page, std::move(name), 6, at(anchor::top, -322, -700).sized(420, 306)));
    cover(stats, Surface::Plain).color = ink::dark.withAlpha(0.92f);
    return stats;
}

// The empty path is the object that carries the animator, so the whole slot swells. The scale
// starts and ends at 1, so replaying the clip does not change the slot's size.
Clip bounce(std::string name) {
    Clip clip{.name = std::move(name), .length = 0.5f};
    return clip.uniformScale("", {{0, 1}, {0.15f, 1.12f}, {0.5f, 1, Ease::OutBack}});
}

/// "Open" is what a finger presses, so a closed slot offers nothing.
template <class Page>
void bindSlot(Object& open, Page& page, int id) {
    makeButton(open).onPress(page, &Page::SwichSkin, id);
    auto& holding = open.add<ui::PointerTrigger>();
    // The press and the start of a hold carry the slot's id, but the release does not, so a page
    // that needs to know which slot was held must remember it.
    holding.down.bind(page, &Page::StartHolding, id);
    holding.up.bind(page, &Page::StopHolding);
}

void addSelection(Object& slot) {
    // The negative inset reaches 12 units beyond the slot on each side, which still fits in the
    // gap of 16 between slots.
    put(hidden(highlight(slot, "Select")), filling(-12));
}

// ---- Skins

void addCardBar(Object& open, Placement place) {
    // Progress is shown by uncovering. The green strip keeps its full width, and the dark "Bar_in"
    // over it hides the part still lacking. Its pivot is on the right edge, so at a horizontal
    // scale of 0.6 it covers the right 127 of 212 units and bares 85 of green, which suits 2 cards
    // of 5.
    Object& bar = node(open, "Bar", place.sized(224, 56));
    cover(bar, Surface::Plain).color = ink::dark;
    Object& window = node(bar, "Mask", sized(212, 44));
    cover(node(window, "Collected", filling(2)), Surface::Plain).color = rgb(0x62B52A);
    window.add<ui::Mask>();
    Object& lack = node(window, "Bar_in", at(anchor::right, 0, 0).sized(212, 44));
    cover(lack, Surface::Plain).color = ink::dark;
    lack.get<ui::Rect>().setPivot(anchor::right);
    image(bar, "Icon", "icons/card_blue", at(anchor::left, 26, 2).sized(72));
    readout(bar, "Text_count", "0/5", TextStyle::Small, filling({60, 4, 16, 4}));
}

void addSkinControls(Object& open, PageHeroSkinShop& page, int id) {
    // The card bar, the MAX label, the gold button and the advert button are alternatives that all
    // take this one place. None of them is hidden here.
    const Placement foot = at(anchor::bottom, 0, 54).sized(226, 96);
    addCardBar(open, foot);
    label(open, "Max", "MAX", TextStyle::Label, foot).color = ink::gold;

    Object& forGold = priceButton(open, "Button_money", "", "icons/gold", "1", Tone::Go, foot)
                          .onPress(page, &PageHeroSkinShop::TryBuyForMoney, id)
                          .object();
    // The text has to be renamed first, because its path runs through "Price", a name the next
    // line takes away.
    forGold.child("Price/Text").name = "Text_count";
    forGold.child("Price").name = "Mod_money";
    motion::play(image(forGold, "Up", "icons/arrow_up", at(anchor::topRight, -20, -14).sized(58)).object(),
                 motion::pulse());

    // All skin slots use the same advert placement, so the bound id is what tells the page which
    // skin a finished advert was for.
    runsAdvert(button(open, "Button_ads", "FREE", Tone::Advert, foot), "skin_upgrade")
        ._compliteAds.bind(page, &PageHeroSkinShop::TryBuyForAds, id);
}

// The frame and the selection sit directly in the slot, so they do not depend on whether "Open" or
// "Close" is active. The level, the controls and the press area are inside "Open" and go away
// together with it.
void addSkinSlot(PageHeroSkinShop& page, int id) {
    Object& slot = panel(*page.listItem, fmt::format("Slot_iventory_{}", id), Surface::Parchment, sized(246, 336));
    playsOnDemand(slot, bounce("Shop_slot_hero_Up"));
    Object& frame = node(slot, "Frame", at(anchor::top, 0, -122).sized(218));
    image(frame, "Back", "", filling());
    image(frame, "Icon", "", filling());
    addSelection(slot);

    Object& open = node(slot, "Open");
    bindSlot(open, page, id);
    readout(open, "Text_lvl", "", TextStyle::Label, at(anchor::topLeft, 84, -204).sized(120, 56)).alignment =
        anchor::left;
    addSkinControls(open, page, id);
    addPadlock(slot, "Close", at(anchor::bottom, 0, 56).sized(84));
}

void addSkinFacts(PageHeroSkinShop& page) {
    Object& root = page.object();
    int number = 0;
    for (const char* icon : {"icons/card_blue", "icons/card_yellow", "icons/card_pink"}) {
        // Reads number before the next line raises it, so the pill at -240 is "Mod_money_1" and
        // those at -342 and -444 are 2 and 3.
        const Placement place = at(anchor::top, leftColumn, -240 - 102 * static_cast<float>(number)).sized(200, 72);
        pill(root, fmt::format("Mod_money_{}", ++number), icon, place).object().name = "Text_count";
    }
    page._heroHp = pill(root, "Health", "icons/health", at(anchor::top, rightColumn, -240).sized(210, 72));

    // Three tiles of 144 with two gaps of 18 use 468 of the 480 units.
    page._perkCont = column(root, "Perks", 18, at(anchor::top, rightColumn + 10, -560).sized(150, 480));
    for (int perk = 1; perk <= perksOfASkin; ++perk) {
        Object& tile = panel(*page._perkCont, fmt::format("Prk_{}", perk), Surface::Brass, sized(144));
        image(tile, "Icon", "", sized(104));
        Object& closed = addPadlock(tile, "Close", at(anchor::topRight, -14, -14).sized(56));
        readout(closed, "Text", "", TextStyle::Label, at(anchor::bottom, 0, 32).sized(130, 54));
    }
    page._heroName = readout(root, "Name", "", TextStyle::Heading, at(anchor::top, 0, -184).sized(520, 80));
    page._heroName->color = ink::gold;
}

void addSkinStats(PageHeroSkinShop& page) {
    Object& stats = addStatPanel(page.object(), "Stat_hero");
    page._statHero = stats;
    stats.add<ui::Group>();
    addStatLine(stats, "heals", "icons/health", "HEALTH", statLine);
    for (int perk = 1; perk <= perksOfASkin; ++perk) {
        // The line's own icon becomes a holder named "Prk". Only its image is disabled, so the
        // perk picture and the lock added inside it can still show; deactivating the object would
        // hide them as well.
        Object& tile = addStatLine(stats, fmt::format("Perk_{}", perk), "", "", statLine).child("Icon");
        tile.name = "Prk";
        tile.get<ui::Image>().setEnabled(false);
        image(tile, "Icon", "", filling());
        image(tile, "Close", "icons/lock", at(anchor::bottomRight, -8, 10).sized(34));
    }

    page._infoHeroHp = hidden(node(page.object(), "Health_gain", at(anchor::top, 215, -350).sized(190, 76)));
    ui::Text& gain = amount(*page._infoHeroHp, "info_hp", "icons/health", "+0", sized(210, 76));
    gain.object().name = "text_hp";
    // The tween sits on the number's parent, so the icon and the number swell together, while the
    // highlight colour is meant for the text alone.
    auto& swell = gain.object().parent()->add<TweenHpScaleAndColor>();
    swell.body = swell.object();
    swell.text = gain;
    swell.textHighlight = ink::green;
}

void addPerkPopup(PageHeroSkinShop& page) {
    Object& popup = hidden(node(page.object(), "Perk_open"));
    page._perkOpenPopup = popup;
    makeModal(popup);
    Object& sheet = dialog(popup, "Perk_popup", "NEW PERK!");
    Object& prize = node(sheet, "prk_icon", sized(340));
    rays(prize, "Rays", sized(440));
    image(prize, "Icon", "", sized(240));
    readout(sheet, "Text_perk", "", TextStyle::Body, sized(720, 130));
    button(sheet, "Button_free", "GREAT!", Tone::Go, sized(480, 150));
    // The animator is on the popup, not on the sheet, so the clip's path has to begin with the
    // sheet's name.
    playsOnDemand(popup, motion::popIn("Perk_popup_in", "Perk_popup/prk_icon"));
}

// ---- Rifles

void addMagazine(Object& open) {
    // Draws the same row of six twice: a faint one for the empty magazine and a white one over it
    // in a masked bar. The cartridges hang from the bar's left edge at a fixed size, so narrowing
    // the bar cuts them off from the right instead of squeezing them. Of its 108 units, a width of
    // 72 leaves four showing.
    constexpr int cartridges = 6;
    constexpr Vec2 cartridge{18, 40};
    const auto load = [&](Object& strip, Color tint) {
        for (int index = 0; index < cartridges; ++index) {
            // Positions are centres, hence the half step: 9 for the first cartridge and 99 for the
            // sixth, which then ends exactly at 108.
            const Placement place = at(anchor::left, cartridge.x * (static_cast<float>(index) + 0.5f), 0);
            ui::Image& shown = image(strip, "Bullet", "hud/cartridge", place.sized(cartridge.x, cartridge.y));
            shown.color = tint;
            shown.keepsAspect = false;
        }
    };
    const float width = cartridge.x * cartridges;
    Object& base = node(open, "Bull_bar_base", at(anchor::bottomRight, -80, 42).sized(width, cartridge.y));
    load(base, ink::dark.withAlpha(0.25f));
    Object& bar = node(base, "Bull_bar", at(anchor::left, 0, 0).sized(width, cartridge.y));
    bar.get<ui::Rect>().setPivot(anchor::left);
    bar.add<ui::Mask>();
    load(bar, colors::white);
}

void addRifleSlot(PageRiffleShop& page, int id) {
    Object& slot = panel(*page.listItem, fmt::format("Slot_iventory_{}", id), Surface::Parchment, sized(334, 244));
    // Kept without a size because the frame, 306 by 156, and the locked silhouette, 300 by 125,
    // are centred on the same point.
    const Placement rack = at(anchor::top, 0, -92);
    Object& open = node(slot, "Open");
    bindSlot(open, page, id);
    image(node(open, "Frame", rack.sized(306, 156)), "Back", "", filling()).keepsAspect = false;
    image(open, "Icon", "", at(anchor::top, 0, -100).sized(300, 125));
    readout(open, "Text_lvl", "", TextStyle::Small, at(anchor::topLeft, 86, -40).sized(120, 46)).alignment =
        anchor::left;
    amount(open, "Dmg", "icons/damage", "0", at(anchor::bottomLeft, 96, 42).sized(160, 54)).object().name = "Text_dmg";
    addMagazine(open);

    Object& closed = addPadlock(slot, "Close", at(anchor::bottom, 0, 56).sized(80));
    // The rifle's icon is inside "Open" and vanishes with it, so the padlock brings its own
    // picture, chosen by id and tinted dark as a silhouette.
    image(closed, "Outline", fmt::format("portraits/rifle_{}", id), rack.sized(300, 125)).color = ink::dark;
    addSelection(slot);
}

// ---- Faces

void addFaceSlot(PageFaceShop& page, int position) {
    // Names and pictures count from 1 while the page is told the position from 0. Position 0 gives
    // "Slot_iventory_face_1" and "faces/face_1", but its press passes 0.
    Object& slot =
        panel(*page.listItem, fmt::format("Slot_iventory_face_{}", position + 1), Surface::Parchment, sized(246, 230));
    playsOnDemand(slot, bounce("Shop_slot_face"));
    const std::string picture = fmt::format("faces/face_{}", position + 1);
    image(slot, "Outline", picture, sized(180));
    // addPadlock returns an inactive object, so without this call a new face slot would start with
    // no lock showing.
    addPadlock(slot, "Close", at(anchor::bottomRight, -44, 48).sized(76)).setActive(true);
    Object& open = panel(slot, "Open", Surface::Parchment);
    image(open, "Icon", picture, sized(180));
    makeButton(open).onPress(page, &PageFaceShop::SwichFaceOrDisable, position);
    addSelection(slot);
}

} // namespace

PageHeroSkinShop& addSkinPage(Object& window) {
    Object& root = hidden(node(window, "Page_hero"));
    auto& page = root.add<PageHeroSkinShop>();
    page.listItem = addSlots(root, 4);
    for (int id = 1; id <= Save::skinCount; ++id)
        addSkinSlot(page, id);
    addSkinFacts(page);
    addSkinStats(page);
    page._effectOpen = addBurst(root, "Effect_slot", sized(420));
    page._effectHeroUpgrade = addBurst(root, "Effect_hero", at(anchor::top, 0, -520).sized(620));
    page._effectPerkOpen = addBurst(root, "Effect_perk", sized(300));
    addPerkPopup(page);
    return page;
}

PageRiffleShop& addRiflePage(Object& window) {
    Object& root = hidden(node(window, "Page_riffle"));
    auto& page = root.add<PageRiffleShop>();
    page.listItem = addSlots(root, 3);
    for (int id = 1; id <= Save::rifleCount; ++id)
        addRifleSlot(page, id);

    // Six pills of 72 with five gaps of 30 take 582 of the 620 units.
    page._infoRifle = column(root, "Info", 30, at(anchor::top, rightColumn - 10, -510).sized(240, 620));
    constexpr std::pair<const char*, const char*> facts[] = {{"damage", "icons/damage"},    {"critical", "icons/skull"},
                                                             {"stable", "icons/crosshair"}, {"aim", "icons/aim"},
                                                             {"reload", "icons/reload"},    {"bullet", "icons/bullet"}};
    for (const auto& [name, icon] : facts)
        pill(*page._infoRifle, name, icon, sized(230, 72));

    // Repeats four of the six facts above with captions; aim and reload have no line here.
    Object& stats = addStatPanel(root, "Stat_riffle");
    page._riffleStat = stats;
    addStatLine(stats, "damage", "icons/damage", "DAMAGE", statLine);
    addStatLine(stats, "critical", "icons/skull", "CRITICAL", statLine);
    addStatLine(stats, "stable", "icons/crosshair", "STABILITY", statLine);
    // The name is "bullet", as in the column above, whereas the reward box calls its line
    // "bullets", so a path written for one does not fit the other.
    addStatLine(stats, "bullet", "icons/bullet", "BULLETS", statLine);
    return page;
}

PageFaceShop& addFacePage(Object& window) {
    Object& root = hidden(node(window, "Page_face"));
    auto& page = root.add<PageFaceShop>();
    // What a taller screen adds to the shelf is shared out above and below.
    constexpr float middle = (footerRoom - shelfTop) / 2;
    // Measured from the screen's centre, middle is the midpoint between the shelf's top and the
    // footer whatever the screen's height. The grid's 476 units hold two rows of 230 and one gap
    // of 16, that is eight faces. It does not scroll, so a ninth would need a new layout.
    page.listItem = grid(root, "Slots", 4, slotSpacing, at(0, middle + 66).sized(1032, 476));
    for (int position = 0; position < Save::faceCount; ++position)
        addFaceSlot(page, position);

    // Offers 460 wide at -250 and 250 leave 40 units between them, and their upper edge lies 14
    // below the grid.
    const auto offer = [](float x) { return at(x, middle - 254).sized(460, 136); };
    Object& unlock = iconButton(root, "Button_unlock", "icons/money", "", Tone::Go, offer(-250))
                         .onPress(page, &PageFaceShop::TryUnlockNext)
                         .object();
    put(unlock.child("Icon"), at(-120, 8).sized(88));
    readout(unlock, "Text_value", "", TextStyle::Heading, at(50, 8).sized(240, 84));
    addGleam(unlock);
    // Neither this button nor the money button passes a position, unlike the skin buttons with
    // their id, so the choice of the face to unlock is the page's own.
    runsAdvert(button(root, "Button_free", "FREE", Tone::Advert, offer(250)), "face_unlock")
        ._compliteAds.bind(page, &PageFaceShop::UnlockForAds);
    page._effectOpen = addBurst(root, "Effect_slot", sized(420));
    return page;
}

} // namespace dustmark::lobby
