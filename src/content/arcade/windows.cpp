/*
 * Builds the pop-up windows of the town's screen: selling, hero upgrades, building details,
 * settings and the loot shown on return. Each public function hangs its window under the screen's
 * object, fills a dialog sheet with widgets, and stores the window or its component in a field of
 * the screen, except that the loot window keeps its texts and buttons in its own component.
 * Numbers are mostly left empty here, to be filled at run time. Presses lead to methods of the
 * window, the screen, the game controller or a slot's own component.
 */
#include "content/arcade/screen_parts.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/hero_upgrade_windows_ui.h"
#include "game/arcade/ui/loot_start_windows_ui.h"
#include "game/arcade/ui/prompts.h"
#include "game/arcade/ui/screen_buttons.h"
#include "game/arcade/ui/sell_resurs_windows_ui.h"

namespace dustmark::arcade {
namespace {

using namespace kit;

// Shared by the filled and the empty slot, so that both take the same room in the list.
constexpr Vec2 sellSlotSize{840, 150};

void buildEmptySellSlot(Object& root) {
    cover(put(root, sized(sellSlotSize.x, sellSlotSize.y)), Surface::Inset).color = colors::white.withAlpha(0.45f);
}

// Passed to the sell window as a builder, so it may run many times and must depend on nothing but
// the root it is given.
void buildSellSlot(Object& root) {
    cover(put(root, sized(sellSlotSize.x, sellSlotSize.y)), Surface::Inset);
    image(root, "Icon", "icons/wood", at(anchor::left, 80, 12).sized(104));
    readout(root, "Text_res", "", TextStyle::Label, at(anchor::left, 80, -44).sized(140, 54));
    readout(root, "Text_toMoney", "", TextStyle::Label, at(-180, 40).sized(110, 54));
    image(root, "Arrow", "icons/arrow_right", at(-95, 40).sized(44));
    image(root, "Icon_money", "icons/money", at(-25, 40).sized(60));
    readout(root, "Text_money", "", TextStyle::Label, at(95, 40).sized(170, 54)).alignment = anchor::left;
    ui::Slider& amount = slider(root, "Slider", at(-35, -30).sized(390, 40));
    // Goods are counted in whole pieces, so the slider must not stop between two numbers.
    amount.wholeNumbers = true;
    // At 76 the handle is almost twice as high as the slider's 40, which makes it easier to catch
    // with a finger.
    amount.handleRect->setSize(Vec2{76});
    button(root, "SELL_btn", "SELL", Tone::Go, at(anchor::right, -112, 0).sized(196, 120))
        .onPress(root.add<SellSlotUi>(), &SellSlotUi::SellResurs);
}

// Hung under the sell window's own object, so it belongs to that window. SellAll is reached only
// through "Yes" here; "No" just closes the question.
Object& addSellAllQuestion(SellResursWindowsUi& window) {
    Object& question = makeWindow(node(window.object(), "SellAllConfirm"));
    Object& sheet = dialog(question, "Panel", "SELL ALL", {860, 0});
    image(sheet, "Icon", "icons/backpack", sized(190));
    label(sheet, "Question", "Sell everything that you carry?", TextStyle::Body, sized(700, 110));
    Object& answers = row(sheet, "Answers", 24, sized(720, 150));
    button(answers, "No", "NO", Tone::Leave, sized(340, 150)).onPress(window, &SellResursWindowsUi::HideSellAllConfirm);
    button(answers, "Yes", "SELL", Tone::Go, sized(340, 150)).onPress(window, &SellResursWindowsUi::SellAll);
    return question;
}

/// "Text_param", an arrow and "Text_nextParam".
void addBeforeAndAfter(Object& slot, std::string arrowName, Placement place) {
    // The two numbers sit 105 to either side of the arrow. The arrow's name is left to the caller:
    // an upgrade slot calls it "Img", while the building details call it "Arrow", since "Img" is
    // already the picture of the goods there.
    Object& line = node(slot, "Values", place.sized(330, 60));
    readout(line, "Text_param", "", TextStyle::Label, at(-105, 0).sized(130, 60));
    image(line, std::move(arrowName), "icons/arrow_right", sized(54));
    readout(line, "Text_nextParam", "", TextStyle::Label, at(105, 0).sized(130, 60)).color = ink::green;
}

/// Its price is the text "Txt".
ui::Button& addBuyButton(Object& slot, std::string name, Placement place) {
    ui::Button& buy = priceButton(slot, std::move(name), "", "icons/money", "0", Tone::Go, place);
    // Renames the text that priceButton made. The button itself is returned, so that the caller
    // can attach what a press does.
    priceOf(buy).object().name = "Txt";
    return buy;
}

// The number becomes part of the slot's name, so 2 gives "Slot_Upgrade_2".
Object& addUpgradeSlot(Object& sheet, int number, std::string_view icon, std::string caption) {
    Object& slot = panel(sheet, "Slot_Upgrade_" + std::to_string(number), Surface::Inset, sized(820, 190));
    image(slot, "Icon", icon, at(anchor::left, 100, 0).sized(140));
    label(slot, "Caption", std::move(caption), TextStyle::Body, at(-55, 40).sized(330, 60)).wraps = false;
    addBeforeAndAfter(slot, "Img", at(-55, -32));
    // Each slot carries a HeroUpdateSlotUi of its own, so a press concerns that slot and needs no
    // number passed along.
    addBuyButton(slot, "Btn_upgrade", at(anchor::right, -150, 0).sized(260, 130))
        .onPress(slot.add<HeroUpdateSlotUi>(), &HeroUpdateSlotUi::Upgrade);
    return slot;
}

// The whole line is the button, not just the switch face. The method to call comes as a member
// pointer, which lets sound and vibration share this code.
void addSwitch(Object& sheet, std::string name, std::string_view icon, std::string caption,
               ArcadeGameController& controller, void (ArcadeGameController::*toggle)()) {
    Object& line = panel(sheet, std::move(name), Surface::Inset, sized(740, 150));
    image(line, "Icon", icon, at(anchor::left, 90, 0).sized(100));
    label(line, "Caption", std::move(caption), TextStyle::Body, at(-40, 0).sized(320, 90)).alignment = anchor::left;
    auto& look = line.add<ArcadeSettingBtnUI>();
    // Both faces lie on the same spot, so only one of them should be visible at a time;
    // showSetting is there to refresh them.
    look.enable = switchFace(line, "On", true, at(anchor::right, -130, 0));
    look.disable = switchFace(line, "Off", false, at(anchor::right, -130, 0));
    // The controller's method is attached ahead of showSetting, so that the faces are refreshed
    // after the setting has changed. In the reverse order they could show the old one.
    makeButton(line).onPress(controller, toggle).onPress(look, &ArcadeSettingBtnUI::showSetting);
}

} // namespace

void addSellWindow(ArcadeMainUi& screen) {
    Object& root = makeWindow(node(screen.object(), "SellWindow"));
    auto& window = root.add<SellResursWindowsUi>();
    Object& sheet = dialog(root, "Image", "SELL", {980, 1180});
    closeButton(sheet, "Close").onPress(window, &SellResursWindowsUi::HideWindows);

    // The inset of 260 keeps the rows clear of the SELL ALL button, which is centred 155 above the
    // sheet's bottom and 150 high, and so reaches up to 230.
    ui::ScrollView& list = scrollList(sheet, "List", 1, 12, filling({60, 260, 60, 130}));
    list.content->setPivot(anchor::center);
    auto& layout = list.content->object().get<ui::Layout>();
    // The layout is kept from sizing the content to its rows, and the padding is cleared. The
    // window gets both the scroll view and the content below, to place the rows itself.
    layout.fitsContent = false;
    layout.padding = {};
    window._scrolRect = list;
    window._slotsParent = list.content;
    // A name and a builder, not a finished object: the window can make as many rows as it needs.
    window._slotObject = {"Slot", buildSellSlot};
    window._slotEmpty = {"Slot_empty", buildEmptySellSlot};

    // A press sells nothing yet, it only opens the question. The object is kept because the badge
    // and the check are attached to the button itself.
    Object& all =
        iconButton(sheet, "SellAll", "icons/money", "SELL ALL", Tone::Go, at(anchor::bottom, 0, 155).sized(520, 150))
            .onPress(window, &SellResursWindowsUi::OpenSellAllConfirm)
            .object();
    badge(all, "Attention_shop");
    auto& watch = all.add<CheckAttempt>();
    watch.AttempType = CheckAttempt::AttempTypeEnum::resurs;
    watch.NeedDisableBtn = true;
    window._sellAllConfirmObj = addSellAllQuestion(window);
    screen._sellResursWindows = window;
}

void addHeroUpgradeWindow(ArcadeMainUi& screen) {
    Object& root = makeWindow(node(screen.object(), "HeroUpgradeWindow"));
    screen._heroUpdateWindows = root.add<HeroUpgradeWindowsUI>();
    Object& sheet = dialog(root, "Panel", "OUTFITTER", {960, 0});
    closeButton(sheet, "Close").onPress(screen, &ArcadeMainUi::HideUpgradeHeroUi);
    // In the order of the save's list.
    addUpgradeSlot(sheet, 1, "icons/revolvers", "WEAPON");
    // The finger lies over the right part of the buy button: that is centred 260 right of the
    // slot's middle and 260 wide, so it spans 130 to 390, and the finger sits at 345.
    pointer(addUpgradeSlot(sheet, 2, "icons/backpack", "BACKPACK"), "FingerBackPack", at(345, 24).sized(112));
    addUpgradeSlot(sheet, 3, "icons/boot", "SPEED");
    pointer(addUpgradeSlot(sheet, 4, "icons/axe", "TOOLS"), "FingerTools", at(345, 24).sized(112));
}

// One window serves for different buildings, so its level, title and values start empty and the
// stone picture is only what it begins with.
void addBuildingDetails(ArcadeMainUi& screen) {
    Object& root = makeWindow(node(screen.object(), "BuildDetails"));
    Object& sheet = dialog(root, "Panel", "UPGRADE", {860, 0});
    closeButton(sheet, "Close").onPress(screen, &ArcadeMainUi::HideUpdateUiBtn);
    Object& details = node(sheet, "Slot_Upgrade", sized(720, 560));
    // Spans -355 to -95, while the texts beside it begin at -60, so the two columns do not touch.
    Object& goods = slot(details, "Frame", {}, at(-225, 120).sized(260));
    image(goods, "Img", "icons/stone", at(0, 14).sized(180));
    readout(goods, "Text_lvl", "", TextStyle::Label, at(anchor::bottom, 0, 30).sized(220, 60));
    readout(details, "Text_upgr", "", TextStyle::Heading, at(150, 205).sized(420, 80));
    label(details, "Caption", "STORAGE", TextStyle::Body, at(150, 115).sized(420, 60));
    addBeforeAndAfter(details, "Arrow", at(150, 45));
    addBuyButton(details, "Upgrade_btn", at(0, -170).sized(460, 150));
    pointer(details, "Finger", at(150, -180).sized(160));
    screen._updataBuildInfoUi = root;
}

void addSettings(ArcadeMainUi& screen, ArcadeGameController& controller) {
    Object& root = hidden(node(screen.object(), "Settings"));
    Object& sheet = dialog(root, "Panel", "OPTIONS");
    closeButton(sheet, "Close").onPress(screen, &ArcadeMainUi::hideSettingUI);
    addSwitch(sheet, "SOUND_Btn", "icons/sound", "SOUND", controller, &ArcadeGameController::setMusic);
    addSwitch(sheet, "VIBRO_Btn", "icons/vibration", "VIBRATION", controller, &ArcadeGameController::setVibro);
    Object& links = row(sheet, "Links", 20, sized(740, 120));
    button(links, "Privacy", "PRIVACY", Tone::Neutral, sized(360, 120)).onPress(screen, &ArcadeMainUi::goToGDPR);
    button(links, "Terms", "TERMS", Tone::Neutral, sized(360, 120)).onPress(screen, &ArcadeMainUi::goToGDPTerm);
    // Has to follow both buttons, because it looks them up by name.
    sameCaptionSize(links, {&links.child("Privacy"), &links.child("Terms")});
    // Without it, a player who has spent the price of the sheriff's office could not leave to earn it again.
    iconButton(sheet, "Leave", "icons/home", "LEAVE TOWN", Tone::Leave, sized(660, 140))
        .onPress(screen, &ArcadeMainUi::leaveForContract);
    screen.settingWindows = root;
}

void addLootWindow(ArcadeMainUi& screen) {
    Object& root = hidden(node(screen.object(), "LootStartWindows"));
    auto& window = root.add<LootStartWindowsUi>();
    Object& sheet = dialog(root, "Panel", "WELCOME BACK", {940, 0});
    window._win_text = readout(sheet, "Text_win", "", TextStyle::Heading, sized(780, 90));
    Object& loot = row(sheet, "Loot", 24, sized(780, 300));
    // Makes one card and returns its empty text for the window to fill. The card is named after
    // its resource, so each type should be used once.
    const auto prize = [&](ResursTypeEnum type, Color color) -> ui::Text& {
        Object& shown = card(loot, nameOf(type), color, {}, sized(240, 300));
        image(shown, "Icon", iconOf(type), at(0, 40).sized(160));
        return readout(shown, "Text", "", TextStyle::Heading, at(0, -84).sized(190, 80));
    };
    // The calls also set the order of the cards in the row, so the field numbers match the places
    // from first to third.
    window._reward_1_text = prize(ResursTypeEnum::arcadeMoney, ink::blue);
    window._reward_2_text = prize(ResursTypeEnum::mainMoney, ink::gold);
    window._reward_3_text = prize(ResursTypeEnum::MoneyCoin, ink::purple);
    // No press handler is attached here; the window component receives both buttons instead.
    window._adsBtn = button(sheet, "Triple", "CLAIM x3", Tone::Advert, sized(540, 150));
    window._freeBtn = button(sheet, "Claim", "CLAIM", Tone::Go, sized(540, 150));
}

} // namespace dustmark::arcade
