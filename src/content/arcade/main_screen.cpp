// What lies over the town: counters, buttons, the quest and the floating panel.
#include "content/arcade/screen_parts.h"
#include "game/arcade/ui/dev_console_arcade.h"
#include "game/arcade/ui/money_spawn.h"
#include "game/arcade/ui/screen_buttons.h"

namespace dustmark::arcade {
namespace {

using namespace kit;

// Lays out what lies over the arcade town and leaves the parts that change during play in fields
// of ArcadeMainUi. addMainScreen makes the canvas and that component first, because the helpers
// either take the component and reach the root through it, or take the root itself. Objects are
// tied together by name: clips, lookups and the list in keepLabelsOutOfTheControls find children
// by the strings given here, so a renamed object must be renamed there too. The order of calls
// matters twice, since a name can be looked up only once its object exists, and later children
// show over earlier ones.
constexpr float topRow = -90;
constexpr float sideColumn = 100;
// The shop button sits at this height and the money offer 180 below it, at -650, so moving this
// moves both.
constexpr float firstSideRow = -470;

// The counters are made without numbers; their texts go into the screen's fields, through which
// they can be filled. The money counter is made apart, in addMoney.
void addCounters(ArcadeMainUi& screen) {
    Object& root = screen.object();
    screen._moneyCoinText =
        pill(root, "MoneyCoin", iconOf(ResursTypeEnum::MoneyCoin), at(anchor::topRight, -490, topRow).sized(220, 80));

    Object& backpack = panel(root, "Button_backpack", Surface::Shade, at(anchor::bottomLeft, 128, 150).sized(210, 170));
    image(backpack, "Icon", "icons/backpack", at(0, 34).sized(120));
    screen._backPackCapacityText = readout(backpack, "Text", "", TextStyle::Label, across(anchor::bottom, 36, 56, 14));
    makeButton(backpack).onPress(screen, &ArcadeMainUi::ShowSellBackPack);

    Object& stock = column(root, "Stock", 22, at(anchor::bottomLeft, 134, 460).sized(200, 400));
    // Four pills of 68 need 272 of the column's 400, so there is height to spare, and this gathers
    // the stack at the lower end, above the backpack.
    stock.get<ui::Layout>().alignment = anchor::bottom;
    // One argument decides the pill's name, its icon and its place in the stack, which follows the
    // order of the calls below.
    const auto counter = [&](ResursTypeEnum type) -> ui::Text& {
        return pill(stock, nameOf(type), iconOf(type), sized(200, 68));
    };
    screen._woodText = counter(ResursTypeEnum::wood);
    screen._rockText = counter(ResursTypeEnum::rock);
    screen._woodBoardText = counter(ResursTypeEnum::woodBoard);
    screen._arcadeMoneyText = counter(ResursTypeEnum::arcadeMoney);
}

/// Under the windows, which dim it with the rest of the town.
void addMoney(ArcadeMainUi& screen) {
    screen._moneyText =
        pill(screen.object(), "Money", "icons/money", at(anchor::topRight, -185, topRow).sized(300, 80));
    // What is stored is the pill's text, so the icon is reached by going up to the pill and down
    // again by name.
    Object& icon = screen._moneyText->object().parent()->child("Icon");
    // The rename has to follow the lookup above, and from here on the icon answers to the new name
    // alone.
    icon.name = "Image_end";
    icon.add<SettleBack>();
}

/// Last, so that the coins show over every window on their way to the money.
void addCoinFlight(ArcadeMainUi& screen) {
    auto& coins = node(screen.object(), "MoneySpawn").add<MoneySpawn>();
    // The coin is given as a name and a function that builds it, not as a finished object. The
    // function captures nothing, so it can run long after this one has returned.
    coins.coin = {"Coin",
                  [](Object& coin) { put(coin, sized(96)).add<ui::Image>().picture = loadPicture("icons/money"); }};
    coins.speed = 400;
    coins.speedMax = 800;
    coins.acceleration = 3600;
    coins.rotateSpeed = 6;
    coins.directionChangeSpeed = 10;
}

// It takes the bare root because its press goes to a component on the button itself and not to
// ArcadeMainUi.
void addMoneyOffer(Object& root) {
    ui::Button& button = roundButton(root, "Button_free_money", "icons/money", Tone::Advert,
                                     at(anchor::topLeft, sideColumn, firstSideRow - 180));
    Object& object = button.object();
    animate(image(object, "Mask_flash", "skin/ring", sized(150)).object(), {motion::shine()});
    readout(object, "Txt", "", TextStyle::Small, at(anchor::bottom, 0, 4).sized(180, 46));
    auto& offer = object.add<AdsBtnCheckNew>();
    // Both marks have the same corner and size, so they cover each other if shown together; the
    // component holds both and can tell them apart.
    offer._adsYes = image(object, "Ready", "icons/video", at(anchor::topRight, -14, -14).sized(60)).object();
    offer._adsNo = image(object, "Waiting", "icons/clock", at(anchor::topRight, -14, -14).sized(60)).object();
    button.onPress(offer, &AdsBtnCheckNew::TryShowAdsMoney);
}

void addButtons(ArcadeMainUi& screen) {
    Object& root = screen.object();
    roundButton(root, "Button_settings", "icons/gear", Tone::Wood, at(anchor::topLeft, 95, topRow).sized(124))
        .onPress(screen, &ArcadeMainUi::showSettingUI);
    Object& shop =
        roundButton(root, "Button_shop", "icons/shop", Tone::Wood, at(anchor::topLeft, sideColumn, firstSideRow))
            .onPress(screen, &ArcadeMainUi::openShop)
            .object();
    label(shop, "Text", "SHOP", TextStyle::Small, at(anchor::bottom, 0, 4).sized(180, 46));
    badge(shop, "Attention_shop");
    addMoneyOffer(root);

    // This button and the contract button below lead to the same method, so a change to leaving
    // the town reaches both.
    Object& fight =
        roundButton(root, "Button_fight", "icons/battle", Tone::Leave, at(anchor::bottomRight, -130, 150).sized(180))
            .onPress(screen, &ArcadeMainUi::leaveForContract)
            .object();
    label(fight, "Text", "FIGHT", TextStyle::Label, at(anchor::bottom, 0, 0).sized(220, 60));
    screen._fightBtn = fight;

    // The outer node is what is hidden and animated, and the face inside it takes the press. The
    // finger is a sibling of the face, so it appears and scales along with the button.
    Object& contract = hidden(node(root, "Button_contract", at(anchor::bottom, 6, 150).sized(560, 160)));
    Object& face = button(contract, "Image", "", Tone::Go, sized(560, 160))
                       .onPress(screen, &ArcadeMainUi::leaveForContract)
                       .object();
    image(face, "Icon", "icons/wanted", at(anchor::left, 84, 8).sized(104));
    readout(face, "Text_contract", "", TextStyle::Heading, filling({150, 26, 36, 8}));
    pointer(contract, "Finger", at(190, -20).sized(130));
    screen._toContractBtn = motion::play(contract, motion::popIn());
}

// The panel starts hidden. Words and bar share the widget's height of 184: the bar keeps 184 - 28
// - 108 = 48 and the words 184 - 82 - 20 = 82, which leaves a gap of 6 between them.
void addQuestPanel(Object& widget) {
    Object& quest = hidden(node(widget, "Quests"));
    makeButton(panel(quest, "Image", Surface::Parchment));
    image(slot(quest, "Frame", {}, at(anchor::left, 98, 0).sized(136)), "Icon", "icons/town", sized(108));
    ui::Text& words = readout(quest, "Text", "", TextStyle::Body, filling({186, 82, 30, 20}));
    words.alignment = anchor::left;
    words.wraps = false;
    // The object renamed here is a part inside the bar, not the bar itself, which is why the next
    // line can still find it as "Bar".
    fillBar(quest, "Bar", ink::green, filling({186, 28, 34, 108})).object().name = "BAR_Mask";
    readout(quest.child("Bar"), "Text_num", "", TextStyle::Small, filling());
}

// Goes through the whole subtree but marks just the objects that draw something, so the empty
// parts of a column or row don't push labels away. It looks at the tree once: children added
// afterwards are not marked.
void keepLabelsOutOfWhatShows(Object& object) {
    if (object.find<ui::Graphic>())
        object.add<ui::KeepsLabelsOut>();
    for (Object* child : object.childrenView())
        keepLabelsOutOfWhatShows(*child);
}

/// Every control and counter over the town, with its caption and badge, keeps the town's labels out, and so does a
/// band along the top edge: no price or name shows through them or peeps out around them, whatever the screen's size.
/// The stick may be pressed anywhere, and its hint only shows how, so they keep nothing out.
void keepLabelsOutOfTheControls(Object& root) {
    // Its centre is 95 below the edge and its height 190, so the band covers exactly the top 190
    // units.
    node(root, "TopBar", across(anchor::top, -95, 190)).add<ui::KeepsLabelsOut>();
    for (const char* name :
         {"Button_settings", "MoneyCoin", "Money", "Quest", "Button_shop", "Button_free_money", "Stock",
          "Button_backpack", "Button_contract", "Button_fight", "BuildPanel", "BackpackFull", "DevelopConsoleArcade"})
        keepLabelsOutOfWhatShows(root.child(name));
}

// The panel, the reward and the finger are separate hidden children of one widget, so each can be
// shown without the others. The caller passes the widget to the quest controller.
Object& addQuestWidget(Object& root) {
    Object& widget = node(root, "Quest", at(anchor::top, 0, -262).sized(900, 184));
    addQuestPanel(widget);

    Object& reward = hidden(node(widget, "Revard", sized(700, 170)));
    Object& face = button(reward, "Image", "", Tone::Go, sized(700, 170)).object();
    image(face, "Tick", "icons/tick", at(anchor::left, 92, 10).sized(100));
    label(face, "Caption", "CLAIM", TextStyle::Heading, at(-70, 10).sized(250, 100));
    amount(face, "Amount", "icons/money", "", at(190, 10).sized(260, 90));
    hidden(pointer(widget, "Finger", at(30, -56)));

    Clip slide{.name = "Quest_Start", .length = 0.45f};
    // The start at -1100 is further than the widget's width of 900, so the panel comes in from
    // wholly beside its resting place.
    slide.anchoredPosition("Quests", {{0, {-1100, 0}}, {0.45f, {}, Ease::OutBack}});
    // A reward that has waited since the last visit is shown anew every second, so it beats instead of popping in.
    Clip beat{.name = "Quest_Revard_In", .length = 0.6f};
    // It begins and ends at scale 1, so playing it again and again shows no jump.
    beat.uniformScale("Revard", {{0, 1}, {0.3f, 1.06f}, {0.6f, 1}});
    // The first clip has a name but no tracks, so playing it moves nothing.
    animate(widget, {{.name = "rest"}, slide, motion::popIn("Quest_finish", "Revard"), beat});
    return widget;
}

void addBuildingPanel(ArcadeMainUi& screen) {
    Object& floating = makeWindow(row(screen.object(), "BuildPanel", 24, sized(760, 140)));
    Object& upgrade =
        iconButton(floating, "UP_btn", "icons/arrow_up", "UPGRADE", Tone::Neutral, sized(330, 124)).object();
    badge(upgrade, "Attention_shop");
    pointer(upgrade, "Finger", at(60, -30));

    Object& offer = hidden(button(floating, "AD_btn_res", "", Tone::Advert, sized(310, 124)).object());
    // The icon moves aside to make a row of three: it spans -133 to -67, the resource's icon -62
    // to 10 and the number 14 to 134, all within the button's half width of 155.
    put(offer.child("Icon"), at(-100, 8).sized(66));
    image(offer, "Icon_res", "icons/wood", at(-26, 8).sized(72));
    readout(offer, "txt_res", "", TextStyle::Label, at(74, 8).sized(120, 70)).fontSize = 54;
    screen._updataBuildUi = floating;
}

void addHints(ArcadeMainUi& screen) {
    Object& hint = node(screen.object(), "Helper", at(anchor::bottom, 0, 330).sized(700, 400));
    image(hint, "Stick", "skin/stick", at(0, 50).sized(240));
    image(hint, "Hand", "icons/hand", sized(150));
    // Two lines where a language's words are too long for one, since the backpack's counter sits at its left.
    label(hint, "Text", "DRAG TO MOVE", TextStyle::Heading, at(0, -175).sized(560, 160)).wraps = true;
    Clip sweep{.name = "sweep", .length = 2, .loop = true};
    // The first and last keys are the same point, so the loop closes without a jump.
    sweep.anchoredPosition("Hand",
                           {{0, {-50, -20}}, {0.5f, {30, 60}}, {1, {110, -20}}, {1.5f, {30, -70}}, {2, {-50, -20}}});
    screen._arcadeHelper = motion::play(hint, sweep);

    Object& note = makeWindow(panel(screen.object(), "BackpackFull", Surface::Shade, at(0, 250).sized(600, 120)));
    image(note, "Icon", "icons/backpack", at(anchor::left, 70, 0).sized(96));
    label(note, "Text", "BACKPACK IS FULL", TextStyle::Label, filling({130, 10, 24, 10})).color = ink::red;
    screen._infoIsFullBack = note;
}

void addDevConsole(Object& root) {
    // Five buttons of 116 with four gaps of 6 take 604 of the 620, so a sixth needs a taller
    // column.
    Object& panel = column(root, "DevelopConsoleArcade", 6, at(anchor::topRight, -130, -700).sized(240, 620));
    auto& console = panel.add<DevConsoleArcade>();
    const auto add = [&](const char* name, void (DevConsoleArcade::*action)()) {
        readout(button(panel, name, "", Tone::Wood, sized(240, 116)).onPress(console, action).object(), "Text", name,
                TextStyle::Small, filling(20));
    };
    add("+100", &DevConsoleArcade::GetResurse);
    add("DROP", &DevConsoleArcade::DropAllResurse);
    add("CONTRACT", &DevConsoleArcade::ContractPlus1);
    add("QUEST", &DevConsoleArcade::ComplitedQuest);
    add("PRESET", &DevConsoleArcade::applyPreset);
}

} // namespace

// Gives an object the two fades that open and close it, 0.15 seconds in and 0.18 out, and returns
// it hidden. Whoever opens it must therefore show it, and must play the clips by these names.
Object& makeWindow(Object& window) {
    window.add<ui::Group>();
    window.add<ClipPlayer>().clips = {share(motion::fade("IN_window", 0, 1, 0.15f)),
                                      share(motion::fade("OUT_window", 1, 0, 0.18f))};
    return hidden(window);
}

void addMainScreen(Object& scene, ArcadeGameController& controller, QuestController& quests) {
    Object& root = canvas(scene, "Canvas");
    auto& screen = root.add<ArcadeMainUi>();
    joystick(root, "Joystick");
    addHints(screen);
    addBuildingPanel(screen);
    addCounters(screen);
    addMoney(screen);
    addButtons(screen);
    quests._questUiObject = addQuestWidget(root);
    addDevConsole(root);
    // This needs each control in its list to exist already, so it follows the console; the windows
    // added below are not in that list.
    keepLabelsOutOfTheControls(root);

    addBuildingDetails(screen);
    addSellWindow(screen);
    addHeroUpgradeWindow(screen);
    addShop(screen, scene);
    addSettings(screen, controller);
    addLootWindow(screen);
    addCoinFlight(screen);
}

} // namespace dustmark::arcade
