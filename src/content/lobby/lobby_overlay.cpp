// What lies over the level until the first aim, and the counters.
#include "content/kit/figures/figure.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/offers/offers.h"
#include "content/lobby/store/store.h"
#include "game/core/entities_locator.h"
#include "game/ui/behaviours/button_aids.h"
#include "game/ui/behaviours/entrances.h"
#include "game/ui/behaviours/screen_fitting.h"
#include "game/ui/currency_widgets.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/offers/chalange_windows_ui.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/town_button.h"
#include "game/ui/victory_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

/// Far enough in that the captions, as wide as a long word needs, keep clear of the screen's sides.
constexpr float sideColumn = 134;
// Between the centres of neighbouring side buttons, on the left as well as on the right.
constexpr float sideSpacing = 180;

// The level controller dresses this figure as the level's target.
void addPortrait(Object& frame, Object& scene, GameController& controller) {
    const Preview portrait = preview(frame, "Portrait", scene, {0, 1.7f, 0}, 0.82f, sized(170, 170));
    // The figure stands on the preview's own stage, turned a little to the side, and not among the
    // objects of the level.
    Object& sitter = portrait.stage.addChild("TargetForWindows", {}, euler(0, -14, 0));
    // The horned hat goes before the target hats, so target hat 0 is at index 1 of the rack.
    // Whoever picks a hat by index depends on this order.
    std::vector<Hat> hats{Hat::Horned};
    hats.insert(hats.end(), std::begin(targetHats), std::end(targetHats));
    controller.TargetForWindows = sitter;
    controller.HatConteiner = addHatRack(addFigure(sitter, looks::target(0)), hats);
}

/// Holding the poster says what it is for.
void addPosterHint(Object& window, Object& poster) {
    const Placement below = at(anchor::left, 250, -250).sized(450, 160);
    // The bubble gives its text, whose parent is the balloon with the tail. It hangs on the window
    // and not on the poster, so it does not take over the poster's tilt.
    Object& hint = *bubble(window, "Hint", "Take out this outlaw and all his men.", below).object().parent();
    put(hint.child("Tail"), at(anchor::topLeft, 110, 10)).setLocalAngles({0, 0, 180});
    // It hangs over the shop and town buttons, which are made after the poster.
    hint.add<ui::Canvas>().sortOrder = sorting::hint;
    auto& holding = window.add<ButtonHoldAndShowInfo>();
    // The whole poster becomes the button, while the component that watches it sits on the window.
    holding.targetButton = makeButton(poster);
    holding._info = hidden(hint);
}

void addContract(Object& canvas, Object& scene, GameController& controller) {
    Object& window = node(canvas, "WANTED_window", across(anchor::top, -330, 300));
    auto& onTallPhones = window.add<PosAdjustFromScreenRatio>();
    // Applies to screens narrower than half their height: 1080 by 2340 gives 0.46 and is moved
    // down by 30, 1080 by 1920 gives 0.56 and stays.
    onTallPhones.enableCase = PosAdjustFromScreenRatio::EnableCase::Less;
    onTallPhones.keyRatio = 0.5f;
    onTallPhones.offset = {0, -30};

    Object& poster = panel(window, "WANTED", Surface::Parchment, at(anchor::left, 136, 0).sized(216, 276));
    addPosterHint(window, poster);
    poster.setLocalAngles({0, 0, 4});
    // Written small enough for the longer words of other languages.
    ui::Text& wanted = label(poster, "Title", "WANTED", TextStyle::Body, at(anchor::top, 0, -46).sized(200, 52));
    wanted.wraps = false;
    wanted.fontSize = 38;
    // The portrait is a child of the frame and so tilts with the poster.
    addPortrait(panel(poster, "Frame", Surface::Inset, at(0, -26).sized(176, 176)), scene, controller);
    // Made in every level and hidden; it is shown when the level calls for it.
    hidden(image(poster, "Boss", "icons/boss", at(anchor::bottomRight, -14, 22).sized(104)).object());

    // The curve bullet's title is written in brown, which would be lost on wood.
    const bool curve = controller.gameType == GameTypes::SlowBullet;
    Object& title =
        panel(window, "LEVELS_window", curve ? Surface::Parchment : Surface::Wood, at(0, 76).sized(540, 128));
    // The panel is wide and lies over the level, so it must let touches through to what is behind
    // it.
    title.get<ui::Image>().takesTouches = false;
    // The two styles differ in more than size, so the size is set apart to keep the title equally
    // large in both.
    readout(title, "Contract_text_mesh", "CONTRACT", curve ? TextStyle::Body : TextStyle::Heading,
            filling({36, 20, 36, 14}))
        .fontSize = fontSizeOf(TextStyle::Heading);
    // The strip is left out in the curve bullet's levels.
    if (!curve)
        addWantedStrip(window);
}

/// A round button with a caption across its foot.
ui::Button& sideButton(Object& parent, std::string name, std::string_view icon, std::string caption, Tone tone,
                       Placement place) {
    // The caption is named "Text", and `addLobbyOverlay` looks it up by that name to give the
    // captions one size.
    ui::Button& made = roundButton(parent, std::move(name), icon, tone, place);
    label(made.object(), "Text", std::move(caption), TextStyle::Small, at(anchor::bottom, 0, 4).sized(220, 46));
    return made;
}

// The parameter is there to fit the handler's form. A level may have no footer, and then the press
// does nothing here.
void selectShopTab(MainUI&) {
    if (const Ref<FooterBtnController> footer = EntitiesLocator::Instance().footerController)
        footer->select(FooterBtnController::TypeBtnEnum::shop);
}

// Makes the "Buttons" node, which `addRightButtons` looks up, so this has to run first.
void addLeftButtons(MainUI& canvas) {
    Object& root = canvas.object();
    constexpr float top = -590;
    // The press has two handlers: one opens the shop, the other moves the footer's selection to
    // match it.
    Object& shop = sideButton(node(root, "Buttons"), "Button_shop", "icons/hero", "SHOP", Tone::Wood,
                              at(anchor::topLeft, sideColumn, top))
                       .onPress(canvas, &MainUI::openShop)
                       .onPress(canvas, selectShopTab)
                       .object();
    // Made after the icon and the caption, and moved to the front of the children so that it is
    // drawn beneath them.
    motion::play(image(shop, "Mask_flash", "skin/ring", sized(150)).object(), motion::shine()).moveToFirstSibling();
    badge(shop, "Attention_shop");
    canvas.ShopButton = shop;

    hidden(sideButton(root, "Button_arcade", "icons/town", "TOWN", Tone::Wood,
                      at(anchor::topLeft, sideColumn, top - sideSpacing))
               .object());
    // One step below the shop, at -770. No press is bound here; the component added to it takes
    // care of the button.
    sideButton(root.child("Buttons"), "Button_town", "icons/town", "TOWN", Tone::Wood,
               at(anchor::topLeft, sideColumn, top - sideSpacing))
        .object()
        .add<TownButton>();
}

// The component gets references to the button, its flash and its badge, since it decides by itself
// what they show. The place comes from the caller, as another button can take this row.
void addChallengesButton(Object& column, Placement place) {
    ui::Button& button = sideButton(column, "Button_challenges", "icons/challenges", "CHALLENGES", Tone::Wood, place);
    Object& object = button.object();
    auto& opener = object.add<SlowBulletBtnUi>();
    opener._clickBtn = button;
    opener._maskFlash = motion::play(image(object, "Mask_flash", "skin/ring", sized(150)).object(), motion::shine());
    opener._maskFlash->moveToFirstSibling();
    // Low enough to stay clear of the caption above, also while the button jumps.
    opener._attempt = badge(object, "Attention_shop", "!", at(anchor::topRight, -10, -40));
    object.add<LobbyBtnAppearanceTween>();
}

void addRightButtons(MainUI& canvas, GameController& controller) {
    Object& root = canvas.object();
    // Rows count down from the top: row 0 is at -260, row 1 at -440 and row 3 at -800.
    const auto inRow = [](float row) { return at(anchor::topRight, -sideColumn, -260 - row * sideSpacing); };
    // The column groups the buttons that come and go together. Those put on the root instead, the
    // exit and the no-ads button, share its rows but not its movement.
    Object& column = node(root.child("Buttons"), "RightButtons");
    column.add<LobbyTweenBtnGroop>().Types = LobbyTweenBtnGroop::TypeEnum::RIGHT;

    ui::Button& gift = sideButton(column, "Button_free_money", "icons/money", "+300", Tone::Advert, inRow(0))
                           .onPress(canvas, &MainUI::showAdsFreeMoney);
    image(gift.object(), "Video", "icons/video", at(anchor::topRight, -14, -14).sized(60));
    // Just the icon moves, so the caption stays readable and the touch area stays in place.
    motion::play(gift.object().child("Icon"), motion::wiggle());

    // Both take row 1, and a level has one or the other. Without the challenges button its path is
    // missing, which `addLobbyOverlay` allows for.
    if (controller.gameType == GameTypes::SlowBullet)
        roundButton(root, "Button_exit", "icons/home", Tone::Leave, inRow(1)).object().add<SlowBulletExitBtn>();
    else
        addChallengesButton(column, inRow(1));
    sideButton(root, "Button_noads", "icons/no_ads", "NO ADS", Tone::Wood, inRow(2))
        .onPress(canvas, &MainUI::showPopap_no_ads);
    addPromoSlot(column, inRow(3));
    addConnectionNotice(root.child("Buttons"), at(0, -60));
}

/// `slot` counts from the right.
Placement counterPlace(int slot) {
    // Slots 0, 1 and 2 are centred 180, 496 and 812 from the right edge; with a width of 270 this
    // leaves 46 between them.
    return at(anchor::topRight, -180 - 316 * static_cast<float>(slot), topRow).sized(270, 80);
}

/// In the lobby, a press on a counter opens the store.
void addStoreShortcuts(MainUI& canvas) {
    // Not the column of the same name under "Buttons": this one is a direct child of the canvas.
    // The touch areas use the places of the counters themselves, so both move together when
    // `counterPlace` changes.
    Object& shortcuts = node(canvas.object(), "RightButtons");
    touchArea(shortcuts, "Button_more_money", counterPlace(0)).onPress(canvas, &MainUI::ShowInAppShop);
    touchArea(shortcuts, "Button_more_gold", counterPlace(1)).onPress(canvas, &MainUI::ShowInAppShop);
}

Object& addCounter(Object& canvas, std::string name, std::string_view icon, int slot) {
    // The pill gives its number, so the counter as a whole is the number's parent.
    Object& number = pill(canvas, std::move(name), icon, counterPlace(slot)).object();
    number.name = "Money_count_Text";
    Object& counter = *number.parent();
    // From here on the icon answers to the new name only, which is how `addCounters` finds it.
    counter.child("Icon").name = "Image_end";
    // Or the pulses of arriving rewards would keep it over its neighbours.
    counter.add<MoneyUISetTextAndScale>();
    return counter;
}

} // namespace

// The left buttons come before the right ones and the captions, which both look for nodes made
// there. The controller must have its game type by now, as the title and the right column are
// chosen by it.
void addLobbyOverlay(MainUI& canvas, Object& scene, GameController& controller) {
    Object& root = canvas.object();
    addContract(root, scene, controller);
    addLeftButtons(canvas);
    addRightButtons(canvas, controller);
    addStoreShortcuts(canvas);
    // The captions at the sides are read as one column.
    auto& captions = root.add<ui::SameTextSize>();
    // A path that is not found is skipped, as happens to the challenges button in the curve
    // bullet's levels. A button that is renamed or moved drops out without a message and keeps its
    // own text size.
    for (const char* side :
         {"Buttons/Button_shop", "Buttons/Button_town", "Buttons/RightButtons/Button_challenges", "Button_noads"})
        if (const Object* button = root.findChild(side))
            captions.texts.push_back(button->child("Text").get<ui::Text>());

    // Built with its press already bound, but hidden, so that showing it is enough to make it
    // work.
    hidden(button(root, "SkipLevel", "SKIP LEVEL", Tone::Advert, at(anchor::bottomRight, -190, 440).sized(340, 124))
               .onPress(canvas, &MainUI::btnSkipLevelStart)
               .object());
    roundButton(root, "OPTIONS_Button", "icons/gear", Tone::Wood, at(anchor::topLeft, 95, topRow).sized(124))
        .onPress(canvas, &MainUI::showSettingUI);
    // Centred 145 from the options button; both are 124 wide, so 21 stay free between them.
    roundButton(root, "RELOAD_Button", "icons/restart", Tone::Wood, at(anchor::topLeft, 240, topRow).sized(124))
        .onPress(canvas, &MainUI::showRestartWindows);
}

// The canvas keeps the money and gold counters, while the one for cards goes to the victory
// window's component and stays hidden until it is wanted. `winWindows` must therefore be set
// before this is called.
void addCounters(MainUI& canvas) {
    Object& root = canvas.object();
    canvas.moneyContainer = addCounter(root, "MONEY_count", "icons/money", 0);
    // Added to the icon alone, so that a pulse does not scale the number beside it.
    canvas.moneyContainer->child("Image_end").add<ScaleTween>();
    canvas.moneyGoldContainer = addCounter(root, "MONEY_2_count", "icons/gold", 1);
    canvas.winWindows->get<VictoryUI>().CardMoneyForVictory =
        hidden(addCounter(root, "CARD_win_count", "icons/cards", 2));
}

} // namespace dustmark::lobby
