/*
 * Builds the window shown after a win, hidden, as a child of the canvas, in one of two layouts.
 * The entry function makes the window and its VictoryUI, then the chosen layout adds the parts and
 * stores pointers to them in the VictoryUI and the MainUI, which drive them afterwards. Parts are
 * found again by name, in lookups here and in the animation clips, so a renamed child must be
 * renamed there too. Order matters: the reward cards must exist before anything reads them, and
 * `winWindows` must be set before the appearance is built.
 */
#include "content/lobby/canvas_parts.h"
#include "game/core/biom_setting.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/victory_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// Numbers the pictures as well: worlds/world_1 to worlds/world_5 must exist.
constexpr int worldCount = 5;
constexpr float appearSeconds = 0.9f;

// The rays are centred on the sheet's top edge: with centre 190 and height 960 that is 190 + 480 =
// 670, just above the middle of the ribbon at 655.
void addSheet(Object& window, float centre, float height) {
    rays(window, "Rays", at(0, centre + height / 2).sized(1100), ink::gold.withAlpha(0.55f));
    panel(window, "Sheet", Surface::Framed, at(0, centre).sized(960, height));
}

// ---- The rewards

/// A card with an "Image", a caption "Text" and the amount.
VictoryWindowReward& addReward(Object& rewards, std::string name, CurrencyType type, std::string_view icon,
                               std::string caption, std::string amountName) {
    Object& card = panel(rewards, std::move(name), Surface::Inset, sized(196, 270));
    image(card, "Image", icon, at(0, 14).sized(124));
    label(card, "Text", std::move(caption), TextStyle::Note, at(anchor::top, 0, -34).sized(188, 40)).wraps = false;
    auto& view = card.add<VictoryWindowReward>();
    view.type = type;
    view.rewardText =
        readout(card, std::move(amountName), "+0", TextStyle::Heading, at(anchor::bottom, 0, 46).sized(180, 66));
    // Comes after `readout`, because it replaces the size that the Heading style gave.
    view.rewardText->fontSize = 54;
    return view;
}

// Returned hidden and tilted by 10 degrees; the multiplier bar receives it among its `factorTags`.
// The icon ends at 28 + 44 / 2 = 50, so the text is inset by 52 to stay clear of it.
Object& addFactorTag(Object& card) {
    Object& tag = panel(card, "X", Surface::Plain, at(-44, 56).sized(116, 50));
    tag.get<ui::Image>().color = ink::gold;
    tag.setLocalAngles({0, 0, 10});
    image(tag, "Video", "icons/video", at(anchor::left, 28, 0).sized(44));
    readout(tag, "X", "x3", TextStyle::Small, filling({52, 2, 6, 2}));
    return hidden(tag);
}

/// Says that what the icon stands for is paid in money.
void addBanknote(Object& icon) {
    image(icon, "Coin", "icons/money", at(46, -34).sized(62));
}

void addRewards(VictoryUI& window) {
    // Four cards of 196 and three gaps of 14 take 826 of the 840. A fifth card would not fit at
    // this size.
    Object& rewards = row(window.object(), "Rewards", 14, at(0, -75).sized(840, 270));
    window.moneyReward = addReward(rewards, "reward", CurrencyType::Cash, "icons/money", "BOUNTY", "Reward_Text");
    window.bonusReward = addReward(rewards, "headShot", CurrencyType::Cash, "icons/money", "HEADSHOT", "Headshot_Text");
    window.goldReward = addReward(rewards, "gold", CurrencyType::Gold, "icons/gold", "GOLD", "Headshot_Text");
    window.cardReward = addReward(rewards, "cards", CurrencyType::CharCardAll, "icons/cards", "CARDS", "Headshot_Text");
    // Renamed only after the card is complete. From here on the path "cards/Image" finds nothing.
    rewards.child("cards/Image").name = "img";
    sameCaptionSize(rewards, {&rewards.child("reward"), &rewards.child("headShot"), &rewards.child("gold"),
                              &rewards.child("cards")});

    // The first picture stays in the card under another name, and the skull takes its spot at (0,
    // 14). The banknote hangs on the skull, so it moves, scales and hides with it.
    Object& headShot = rewards.child("headShot");
    headShot.child("Image").name = "oldImage";
    addBanknote(image(headShot, "newImage", "icons/skull", at(0, 14).sized(118)).object());
}

// ---- The reward box

std::shared_ptr<const AnimatorGraph> boxAnimation() {
    // Turns about z alone, so the box rocks within the plane of the screen.
    const auto tilt = [](float time, float roll) { return Keyframe<Vec3>{time, {0, 0, roll}}; };
    Clip fill{.name = "Fill", .length = 1};
    fill.uniformScale("Box", {{0, 1}, {0.5f, 1.14f}, {1, 1}}).event(1, "filled");
    fill.angles("Box", {tilt(0, 0), tilt(0.15f, 7), tilt(0.35f, -7), tilt(0.55f, 7), tilt(0.75f, -5), tilt(1, 0)});

    // The box shrinks to 0.8, then swells to 1.7 at 0.5 s; "exploded" follows at 0.55 s, just past
    // the peak. The flash has full alpha from the start but no size until 0.25 s, so nothing shows
    // before the box swells.
    Clip burst{.name = "Explosion", .length = 0.8f};
    burst.uniformScale("Box", {{0, 1}, {0.2f, 0.8f}, {0.5f, 1.7f, Ease::OutBack}, {0.8f, 1}});
    burst.uniformScale("Flash", {{0, 0}, {0.25f, 0}, {0.8f, 3, Ease::OutCubic}});
    burst.alpha("Flash", {{0, 1}, {0.5f, 1}, {0.8f, 0}}).event(0.55f, "exploded");

    // "Explosion" can be entered only from "Fill", and no transition leaves it. Fades of 0 make
    // each clip start from its own first key.
    return graphOf(
        {{.name = "Idle"}, {.name = fill.name, .clip = share(fill)}, {.name = burst.name, .clip = share(burst)}},
        {{.from = "Idle", .to = fill.name, .trigger = "isFill", .fade = 0},
         {.from = fill.name, .to = burst.name, .trigger = "isExplosive", .fade = 0}});
}

void addBoxBar(Object& top) {
    // The window looks for the fill and the percentage directly below the bar.
    ui::Image& fill = fillBar(top, "Fill_box_bar", ink::green, at(-50, 0).sized(700, 76));
    fill.object().name = "Progress_bar_2";
    Object& bar = *fill.object().parent();
    readout(bar, "PERCENT_Text", "0%", TextStyle::Label, filling());
    // Shared by the box and its flash. `sized` leaves this constant as it is, so the flash is 300
    // wide while the box keeps 170 around the same point.
    const Placement end = at(anchor::right, 30, 10).sized(170);
    ui::Image& flash = image(bar, "Flash", "skin/rays", end.sized(300));
    flash.color = ink::gold.withAlpha(0);
    image(bar, "Box", "icons/box", end);

    // The animator sits on the bar itself because the clips address "Box" and "Flash" as its
    // direct children.
    auto& relay = bar.add<FillBoxUI>();
    auto& animator = bar.add<Animator>();
    animator.graph = boxAnimation();
    animator.on("filled").bind(relay, &FillBoxUI::FilledAnimEnd);
    animator.on("exploded").bind(relay, &FillBoxUI::ExplosivAnimEnd);
}

// ---- The layouts

/// One cartridge for each level of the biome; the canvas shows those that are won.
Object& addLevelBar(Object& parent, Placement place) {
    constexpr int levels = BiomSettingScriptableObject::levelCount;
    constexpr float pitch = 50;
    Object& bar = panel(parent, "Levels_bar", Surface::Shade, place.sized(pitch * levels + 50, 112));
    Object& empty = node(bar, "Bullets_grey");
    Object& won = node(bar, "Bullets_yellow");
    // Places the cartridges evenly about the bar's centre. Five of them, for example, would stand
    // at -100, -50, 0, 50 and 100; the 2.f keeps the half step when the count is even. Both rows
    // use the same spot and order, so a yellow cartridge covers the grey one with its index.
    for (int level = 0; level < levels; ++level) {
        const Placement spot = at(pitch * (level - (levels - 1) / 2.f), 0).sized(pitch, 78);
        image(empty, "Bullet", "hud/cartridge", spot).color = rgb(0xA39A94, 0.55f);
        hidden(image(won, "Bullet", "hud/cartridge", spot).object());
    }
    return bar;
}

/// The indicators make way, and the parts pop in one after another. The event "animEnd" follows.
ClipPlayer& addAppearance(MainUI& canvas, std::initializer_list<const char*> parts) {
    Clip appear{.name = "Appear", .length = appearSeconds};
    float start = 0;
    // Part number k waits at zero size until 0.07 k seconds and then grows for 0.3. The sixth ends
    // at 0.42 + 0.3 = 0.72, the eighth at 0.86. A ninth would end at 0.93, past `appearSeconds`,
    // and needs a longer clip.
    for (const char* part : parts) {
        start += 0.07f;
        appear.uniformScale(part, {{0, 0}, {start, 0}, {start + 0.3f, 1, Ease::OutBack}});
    }
    appear.event(0, "begin").event(appearSeconds, "animEnd");
    // Both pointers are dereferenced while building, so `shotWindows` must have been set before
    // the victory window is added.
    auto& player = motion::play(*canvas.winWindows, appear).get<ClipPlayer>();
    player.on("begin").bind(*canvas.shotWindows, &Object::setActive, false);
    for (const char* indicator : {"OPTIONS_Button", "BackPack"})
        player.on("begin").bind(canvas, &MainUI::HideObject, indicator);
    return player;
}

void layOutLevelVictory(MainUI& canvas, VictoryUI& victory, int levelNumber) {
    Object& window = victory.object();
    addSheet(window, 190, 960);
    Object& worlds = node(window, "Worlds", at(0, 410).sized(820, 300));
    // All pictures start hidden and are stored in order, so index 0 of `worldCont` is world_1.
    for (int world = 1; world <= worldCount; ++world) {
        const std::string picture = fmt::format("worlds/world_{}", world);
        canvas.worldCont.push_back(hidden(image(worlds, fmt::format("World_{}", world), picture, filling()).object()));
    }
    ribbon(window, "Title", "VICTORY!", at(0, 655));
    addBoxBar(node(window, "Top", at(0, 160).sized(820, 170)));
    addRewards(victory);

    Object& claims = node(window, "Down_X", at(0, -570).sized(960, 500));
    Object& single = hidden(node(claims, "Free"));
    addLevelBar(single, at(0, 170));
    button(single, "CLAIM_Button", "CLAIM", Tone::Go, at(0, -20).sized(560, 170));
    // Reads the money and bonus cards, so `addRewards` has to run first.
    addMultiplierBar(claims, static_cast<float>(BiomSetting::rewardFactor(levelNumber))).factorTags = {
        addFactorTag(victory.moneyReward->object()), addFactorTag(victory.bonusReward->object())};

    addAppearance(canvas, {"Sheet", "Worlds", "Title", "Top", "Rewards", "Down_X"})
        .on("animEnd")
        .bind(victory, &VictoryUI::animEnd);
}

void layOutCurveVictory(MainUI& canvas, VictoryUI& victory) {
    Object& window = victory.object();
    addSheet(window, 190, 800);
    ribbon(window, "Title", "VICTORY!", at(0, 575));
    Object& header = row(window, "Header", 20, at(0, 410).sized(820, 130));
    image(header, "Icon", "icons/curve_bullet");
    label(header, "Text", "CONTRACT", TextStyle::Heading, sized(380, 90));
    readout(header, "Level_num_Text", "1", TextStyle::Title, sized(150, 120)).color = ink::gold;

    Object& rewards = node(window, "Rewards", at(-110, 185).sized(196, 270));
    victory.moneyReward = addReward(rewards, "reward", CurrencyType::Cash, "icons/money", "BOUNTY", "Reward_Text");
    Object& levels = addLevelBar(window, at(0, -55));
    victory.bonusReward =
        addReward(levels, "bulletBonus", CurrencyType::Cash, "icons/skull", "HEADSHOT", "Bullet_Text");
    // The card is a child of the bar, so it pops in with it. The bar is at y -55, and -55 + 240 =
    // 185 puts the card level with the bounty card, as far right of the centre as that one is
    // left.
    addBanknote(put(victory.bonusReward->object(), at(110, 240)).child("Image"));
    // This layout has no cards for gold or character cards. The three fields share one card, so
    // whatever is written through any of them lands on the bounty.
    victory.goldReward = victory.cardReward = victory.moneyReward;

    Object& multiplied = button(window, "CLAIM_AD_Button", "CLAIM", Tone::Advert, at(0, -360).sized(600, 170)).object();
    put(multiplied.child("Text"), filling({150, 26, 150, 8}));
    readout(multiplied, "X_Text", "x3", TextStyle::Heading, at(anchor::right, -90, 9).sized(120, 90));
    textButton(window, "CLAIM_NO_AD_Button", "NO, THANKS", at(0, -530)).onPress(canvas, &MainUI::claimOn);
    // The two claim buttons are not listed, so they stand at full size from the start.
    addAppearance(canvas, {"Sheet", "Title", "Header", "Rewards", "Levels_bar"});
}

} // namespace

// `levelNumber` matters only to the level layout, where it sets the multiplier bar's factor. Every
// type but SlowBullet gets that layout.
void addVictoryWindow(MainUI& canvas, GameTypes type, int levelNumber) {
    Object& window = hidden(node(canvas.object(), "WIN_window"));
    canvas.winWindows = window;
    dim(window);
    window.add<ui::Group>();
    auto& fadeOut = window.add<AlphaTween>();
    fadeOut.from = 1;
    fadeOut.to = 0;

    auto& victory = window.add<VictoryUI>();
    if (type == GameTypes::SlowBullet)
        layOutCurveVictory(canvas, victory);
    else
        layOutLevelVictory(canvas, victory, levelNumber);
}

} // namespace dustmark::lobby
