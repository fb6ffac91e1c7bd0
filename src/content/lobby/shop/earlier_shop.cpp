/*
 * Builds a separate shop scene: a sniper level with a shop window laid over it, holding panels for
 * characters, faces and rifles. The panels all dress one hero model on a shared stage, and the
 * tabs switch between them by showing one panel and hiding the others. Characters and rifles go
 * through the same paged layout, while faces have a single page of their own. Cells start locked,
 * with the button on a hidden inner panel, and the shop components receive the presses by index.
 */
#include "content/lobby/shop/shop_parts.h"
#include "content/lobby/shop/shop_windows.h"
#include "content/sniper/level_scene.h"
#include "engine/base/assets.h"
#include "game/core/layers.h"
#include "game/ui/shop/earlier_shop_panels.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

constexpr int buildIndex = 200;
constexpr int cellsOnAPage = 6;
// Heights of the tabs, the cells and the buy button, measured from the window's centre and shared
// by the panels, so that nothing jumps when a tab is changed.
constexpr float tabsLevel = 60, cellsLevel = -290, buyLevel = -740;

struct Tab {
    const char *name, *panel, *icon;
};
// addEarlierShop picks these by position: 0 for characters, 1 for faces, 2 for rifles. A new order
// here must be followed there.
constexpr std::array<Tab, 3> tabs{{{"Tab_chars", "Panel_chars", "icons/hero"},
                                   {"Tab_faces", "Panel_faces", "faces/face_1"},
                                   {"Tab_trails", "Panel_trails", "icons/rifle"}}};

// Names are compared by their text and not by pointer. A name that matches no tab would hide all
// three panels.
void showPanel(Object& window, const char* shown) {
    for (const Tab& tab : tabs)
        window.child(tab.panel).setActive(std::string_view{tab.panel} == shown);
}

/// Each panel has its own row of tabs, with its own lit.
Object& addPanel(Object& window, const Tab& own) {
    // Panels are made hidden, and the scene shows the first one at the end.
    Object& made = hidden(node(window, own.panel));
    float x = -320;
    for (const Tab& tab : tabs) {
        // The own tab is recognised by its address, so the argument must be an element of tabs
        // itself. A copy would leave no tab lit.
        const Tone tone = &tab == &own ? Tone::Neutral : Tone::Wood;
        iconButton(made, tab.name, tab.icon, "", tone, at(x, tabsLevel).sized(300, 130))
            .onPress(window, showPanel, tab.panel);
        x += 320;
    }
    return made;
}

Object& addCells(Object& owner, std::string name) {
    return grid(owner, std::move(name), 3, 20, at(0, cellsLevel).sized(800, 500));
}

/// Gives the button of the open cell.
ui::Button& addCell(Object& cells, std::string name, std::string_view picture) {
    // The lock lies at the bottom and the open face over it, hidden. Since the button is on the
    // open face, a locked cell cannot be pressed. The selection is a sibling of both, made last so
    // that it frames the cell from above.
    Object& cell = panel(cells, std::move(name), Surface::Shade, sized(240));
    image(cell, "Lock", "icons/lock", sized(100));
    Object& open = hidden(panel(cell, "Open", Surface::Parchment));
    image(open, "Icon", picture, filling(16));
    hidden(highlight(cell, "Selection"));
    return makeButton(open);
}

Object& addDot(Object& owner, std::string name, int page, Color color, bool shown) {
    // Page 1 is the middle: page 0 gives -60, page 1 gives 0 and page 2 gives 60.
    ui::Image& dot =
        image(owner, std::move(name), "skin/circle", at(60 * static_cast<float>(page - 1), -585).sized(36));
    dot.color = color;
    dot.object().setActive(shown);
    return dot.object();
}

// Serves both panels that sell by chance. The prefixes are what differs between them: one names
// the cells, the other the pictures.
void fillRoulettePanel(RouletteShopPanel& shop, const char* cellPrefix, const char* picturePrefix) {
    Object& root = shop.object();
    for (int page = 0; page < RouletteShopPanel::pageCount; ++page) {
        Object& cells = addCells(root, fmt::format("Page_{}", page + 1));
        // Numbers run on across the pages: page 0 holds 0 to 5 and page 1 holds 6 to 11. That
        // running number is what a press passes to the shop.
        for (int number = page * cellsOnAPage; number < (page + 1) * cellsOnAPage; ++number) {
            // Pages are always filled with six cells. A number beyond the last skin still gets a
            // cell, with the info icon, since it has no portrait. Pictures count from 1, so number
            // 0 shows the portrait ending in 1.
            const bool exists = number < Save::skinCount;
            addCell(cells, fmt::format("{}{}", cellPrefix, number),
                    exists ? fmt::format("{}{}", picturePrefix, number + 1) : "icons/info")
                .onPress(shop, &RouletteShopPanel::swichSkin, number);
        }
        cells.setActive(page == 0);
        shop.pages[page] = cells;
        // Both dots of a page lie on the same spot with opposite visibility, so one of the two is
        // seen at a time. Page 0 starts as the lit one, in line with the page shown.
        shop.dotsEnable[page] = addDot(root, "Dot_enable", page, ink::gold, page == 0);
        shop.dotsDisable[page] = addDot(root, "Dot_disable", page, ink::dark, page != 0);
    }
    roundButton(root, "Button_arrow_l", "icons/arrow_left", Tone::Wood, at(-465, cellsLevel).sized(120))
        .onPress(shop, &RouletteShopPanel::startTweenLeft);
    roundButton(root, "Button_arrow_r", "icons/arrow_right", Tone::Wood, at(465, cellsLevel).sized(120))
        .onPress(shop, &RouletteShopPanel::startTweenRight);
    shop.priceText = priceOf(priceButton(root, "Button_unlock_random", "RANDOM", "icons/money", "0", Tone::Go,
                                         at(0, buyLevel).sized(560, 190))
                                 .onPress(shop, &RouletteShopPanel::buyRandom));
}

void fillFacePanel(UIShopFace& shop) {
    Object& root = shop.object();
    shop.listItem_1 = addCells(root, "Page_1");
    // Cells count from 0 and pictures from 1, as on the paged panels.
    for (int face = 0; face < cellsOnAPage; ++face)
        addCell(*shop.listItem_1, fmt::format("Cell_char_{}", face), fmt::format("faces/face_{}", face + 1))
            .onPress(shop, &UIShopFace::SwichFaceOrDisable, face);

    Object& unlock = button(root, "Button_unlock_random", "", Tone::Go, at(0, buyLevel).sized(560, 170))
                         .onPress(shop, &UIShopFace::TryUnlockNext)
                         .object();
    image(unlock, "Icon", "icons/money", at(-140, 8).sized(100));
    readout(unlock, "txt_VALUE", "", TextStyle::Heading, at(50, 8).sized(260, 90));
    badge(root, "Attention_unlock", "!", at(266, buyLevel + 70));
    image(root, "Button_lock", "icons/lock", at(266, buyLevel + 60).sized(90));
}

void addEarlierShop(Object& scene) {
    Object& window = canvas(scene, "Earlier_shop", sorting::modal);
    dim(window, 1);
    image(window, "Room", "shop/room", at(0, 600).sized(1900, 1200));
    // The stage is made after the room and before the shelf, so the hero stands in front of the
    // one and behind the other.
    const HeroStage stage = addHeroStage(window, scene, at(0, 470).sized(760), layers::ShopPreview);
    sway(stage.turntable, 0, 25);
    panel(window, "Shelf", Surface::Wood, at(0, -740).sized(1700, 1600));

    auto& skins = addPanel(window, tabs[0]).add<UIShopChar>();
    auto& faces = addPanel(window, tabs[1]).add<UIShopFace>();
    auto& rifles = addPanel(window, tabs[2]).add<UIShopRiffle>();
    // The three panels share one model, so what is put on in one tab is still seen in the next.
    skins.model = faces.model = rifles.model = stage.model;
    fillRoulettePanel(skins, "Cell_char_", "portraits/hero_");
    fillRoulettePanel(rifles, "Cell_trail_", "portraits/rifle_");
    fillFacePanel(faces);
    skins.object().setActive(true);

    badge(window, "Attention_face", "!", at(136, tabsLevel + 52));
    addBalance(window, "Money", "icons/money", MoneyTextChecker::MonetTypeEnum::MONEY, -180);
    // Closing hides the window and leaves the level beneath it in place.
    closeButton(window, "Button_close", at(anchor::topLeft, 95, topRow).sized(124))
        .onPress(window, &Object::setActive, false);
}

} // namespace

void registerEarlierShopScene() {
    registerScene(buildIndex, "earlier_shop_1", [](Object& scene) {
        constexpr const char* level = "levels/01.json";
        // The level is built before the window that covers it.
        sniper::buildLevel(scene, level, readAsset(level));
        addEarlierShop(scene);
    });
}

} // namespace dustmark::lobby
