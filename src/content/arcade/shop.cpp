// The town's shop: outfits, rifles and faces.
#include "content/arcade/screen_parts.h"
#include "engine/render/camera.h"
#include "game/arcade/ui/lucky_dip_page.h"
#include "game/core/layers.h"

#include <fmt/core.h>

namespace dustmark::arcade {
namespace {

using namespace kit;

// Heights on the shop's sheet.
constexpr float tabRow = 120, goodsRow = -255, dotRow = -575, buyRow = -690;
// Three cells across with two gaps of 26 take 3 * 264 + 2 * 26 = 844 of the 880 units, and two
// rows take 554 of the 590. A sheet therefore has room for six cells.
constexpr Vec2 goodsSize{880, 590};
constexpr Vec2 cellSize{264, 264};
constexpr Vec2 tabSize{280, 130};

// `page` names the object that showPage looks for, and `x` places both the tab's button and the
// frame that marks it as chosen, so the two cannot drift apart.
struct Tab {
    const char *name, *page, *icon;
    float x;
};
constexpr Tab outfitTab{"Tab_chars", "Page_chars", "icons/hero", -296},
    rifleTab{"Tab_trails", "Page_trails", "icons/rifle", 0}, faceTab{"Tab_faces", "Page_faces", "faces/face_1", 296};

/// The ids that each sheet shows. The main game's begin at 1; the twelfth falls on the sheet that is not for sale.
constexpr std::pair<int, int> sheetIds[LuckyDipPage::sheetCount] = {{1, 6}, {7, 11}, {12, 12}};

// Switches on the page with this name and switches off the other two. All three pages must already
// be children of the shop, as each is looked up; a name that fits none of them would hide them
// all.
void showPage(Object& shop, std::string_view shown) {
    for (const Tab& tab : {outfitTab, rifleTab, faceTab})
        shop.child(tab.page).setActive(tab.page == shown);
}

/// A shadow until it is owned. Only the child "Open" can be pressed, so nothing is worn that was not bought.
ui::Button& addCell(Object& sheet, std::string name, const std::string& picture, Color color) {
    const Placement inside = sized(cellSize.x - 44, cellSize.y - 44);
    Object& cell = slot(sheet, std::move(name), {}, sized(cellSize.x, cellSize.y));
    image(cell, "Shadow", picture, inside).color = rgb(0x4A2A14, 0.55f);
    image(cell, "Lock", "icons/lock", at(anchor::bottomRight, -50, 52).sized(68));
    // As large as the cell and added after the shadow and the lock, so it covers both once it is
    // active.
    Object& open = card(cell, "Open", color, {}, sized(cellSize.x, cellSize.y));
    image(open, "Picture", picture, inside);
    highlight(cell, "Selection");
    return makeButton(open);
}

// `model` holds the hat holder, the body and the rifle holder in the order addShopModel gives
// them. Each page gets the same three pointers, so all of them dress one figure.
template <class Page>
Page& addPage(Object& shop, const Tab& tab, const std::array<Object*, 3>& model) {
    Object& root = node(shop, tab.page);
    // The frame lies around the tab but belongs to the page, so showPage moves the mark of the
    // chosen tab without any code of its own.
    highlight(node(root, "Chosen", at(tab.x, tabRow).sized(tabSize.x - 8, tabSize.y - 8)), "Frame");
    auto& page = root.add<Page>();
    page.hatConteyner = model[0];
    page.clothMesh = model[1];
    page.riffleConteyner = model[2];
    return page;
}

ui::Button& addUnlockButton(Object& page, std::string caption) {
    ui::Button& unlock = priceButton(page, "Button_unlock_random", std::move(caption), "icons/money", "0", Tone::Go,
                                     at(0, buyRow).sized(480, 164));
    priceOf(unlock).object().name = "txt_VALUE";
    return unlock;
}

// Fills a page with its sheets, dots, arrows and unlock button. The outfits and the rifles share
// it and differ only in prefixes and colour; the id that ends a cell's name also picks its picture
// and goes to swichSkin.
void addSheets(LuckyDipPage& page, const char* cellPrefix, const char* picturePrefix, Color color) {
    Object& root = page.object();
    Object& window = node(root, "Goods", at(0, goodsRow).sized(goodsSize.x, goodsSize.y));
    window.add<ui::Mask>();
    // Addresses of the page's own fields, so that the loop can fill them by index. Each array has
    // three entries, which sheetCount must not exceed.
    const std::array sheets{&page.listItem_1, &page.listItem_2, &page.listItem_3},
        litDots{&page._dot1_enable, &page._dot2_enable, &page._dot3_enable},
        dimDots{&page._dot1_disable, &page._dot2_disable, &page._dot3_disable};
    for (int index = 0; index < LuckyDipPage::sheetCount; ++index) {
        Object& sheet = grid(window, fmt::format("Sheet_{}", index + 1), 3, 26, sized(goodsSize.x, goodsSize.y));
        // Both ends count: {7, 11} gives five cells, 7 to 11, and {12, 12} gives one.
        for (int id = sheetIds[index].first; id <= sheetIds[index].second; ++id)
            addCell(sheet, fmt::format("{}{}", cellPrefix, id), fmt::format("{}{}", picturePrefix, id), color)
                .onPress(page, &LuckyDipPage::swichSkin, id);
        // The lit and the dim dot of a sheet share one place, at -56, 0 or 56, and exactly one of
        // them starts active.
        const auto dot = [&](const char* name, Color tint, bool shown) -> Object& {
            ui::Image& circle = image(root, fmt::format("{}_{}", name, index + 1), "skin/circle",
                                      at((index - 1) * 56.f, dotRow).sized(30));
            circle.color = tint;
            circle.object().setActive(shown);
            return circle.object();
        };
        sheet.setActive(index == 0);
        *sheets[index] = sheet;
        *litDots[index] = dot("Dot_lit", ink::brown, index == 0);
        *dimDots[index] = dot("Dot_dim", ink::grey, index != 0);
    }
    // child(0) is the only cell of the third sheet, the one with id 12, so the note has to be
    // added after the loop has filled that sheet.
    label(page.listItem_3->child(0), "Note", "NOT FOR SALE", TextStyle::Body,
          at(anchor::bottom, 0, -60).sized(600, 70));
    roundButton(root, "Button_arrow_l", "icons/arrow_left", Tone::Wood, at(-350, buyRow))
        .onPress(page, &LuckyDipPage::startTweenLeft);
    roundButton(root, "Button_arrow_r", "icons/arrow_right", Tone::Wood, at(350, buyRow))
        .onPress(page, &LuckyDipPage::startTweenRight);
    addUnlockButton(root, "UNLOCK RANDOM").onPress(page, &LuckyDipPage::buyRandom);
}

// Faces fit on one sheet, so there are no dots or arrows here. They count from 0 but their
// pictures from 1: face 0 shows "faces/face_1".
void addFaces(ArcadeUIShopFace& page) {
    Object& root = page.object();
    Object& sheet = grid(root, "Sheet", 3, 26, at(0, goodsRow).sized(goodsSize.x, goodsSize.y));
    for (int face = 0; face < ArcadeUIShopFace::faceCount; ++face)
        addCell(sheet, fmt::format("Cell_char_{}", face), fmt::format("faces/face_{}", face + 1), ink::purple)
            .onPress(page, &ArcadeUIShopFace::SwichFaceOrDisable, face);
    page.listItem_1 = sheet;
    addUnlockButton(root, "UNLOCK NEXT").onPress(page, &ArcadeUIShopFace::TryUnlockNext);
    badge(root, "Attention_unlock", "!", at(226, buyRow + 68));
    image(root, "Button_lock", "icons/lock", at(226, buyRow + 60).sized(84));
}

} // namespace

// Hides the root before filling it. The figure must be made before the pages, which keep pointers
// to its parts.
void addShop(ArcadeMainUi& screen, Object& scene) {
    Object& root = hidden(node(screen.object(), "SHOP"));
    root.add<ui::Group>();
    Object& shop = put(dialog(root, "Shop", "SHOP", {1000, 1660}), at(0, -84).sized(1000, 1660));
    closeButton(shop, "Button_close").onPress(screen, &ArcadeMainUi::closeShop);
    screen._shop = root;

    Object& stage = panel(shop, "Stage", Surface::Inset, at(0, 470).sized(goodsSize.x - 20, 500));
    stage.add<ui::Mask>();
    rays(stage, "Rays", sized(980), ink::cream.withAlpha(0.6f));
    const Preview shown = preview(stage, "Preview", scene, {0, 1.02f, 0}, 2.2f, sized(640, 500));
    // This camera draws the layer ShopPreview alone, and the town's main camera leaves that layer
    // out, so the figure appears in the window and not in the town.
    shown.camera.cullingMask = layerBit(layers::ShopPreview);
    const auto model = addShopModel(shown.stage);

    // The loop runs over copies of the tabs, but `tab.page` points to a string literal and stays
    // good after they are gone.
    for (const Tab& tab : {outfitTab, rifleTab, faceTab})
        iconButton(shop, tab.name, tab.icon, "", Tone::Wood, at(tab.x, tabRow).sized(tabSize.x, tabSize.y))
            .onPress(shop, showPage, tab.page);
    addSheets(addPage<ArcadeUIShopChar>(shop, outfitTab, model), "Cell_char_", "portraits/hero_", ink::blue);
    addSheets(addPage<ArcadeUIShopRiffle>(shop, rifleTab, model), "Cell_trail_", "portraits/rifle_", ink::gold);
    addFaces(addPage<ArcadeUIShopFace>(shop, faceTab, model));
    badge(shop, "Attention_face", "!", at(faceTab.x + 122, tabRow + 52));
    // Each page is active when it is added, so this must come after the third one to leave only
    // the outfits showing.
    showPage(shop, outfitTab.page);
}

} // namespace dustmark::arcade
