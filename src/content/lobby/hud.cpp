// What the canvas shows while a level is played, but for the scope and the reticles.
#include "content/lobby/canvas_parts.h"
#include "content/sniper/weapons/weapon_rigs.h"
#include "game/combat/indicators/button_to_shot_ui.h"
#include "game/combat/indicators/enemy_arrows.h"
#include "game/combat/indicators/hero_indicators.h"
#include "game/combat/weapons/pistols_weapon.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

/// From the bottom, which leaves room for the footer.
constexpr float fireButtonHeight = 450;
constexpr int curveBullets = 4;

// Only the image is switched off, not its object, so the tick stays active in the tree and is
// shown by enabling the image.
void addTick(Object& mark, std::string name) {
    image(mark, std::move(name), "icons/tick", at(anchor::topRight, -18, -18).sized(76)).setEnabled(false);
}

// The two panels fill the holder from both ends: 124 on the left and 266 on the right leave 20 of
// the 410 between them. An `at` offset of half the width, 62 or 133, sets a panel flush with its
// side.
void addContractMarks(Object& hud) {
    Object& marks = node(hud, "Targets_icons", at(anchor::topRight, -235, topRow).sized(410, 124));
    Object& target = panel(marks, "Target_icon", Surface::Shade, at(anchor::left, 62, 0).sized(124));
    image(target, "Icon", "icons/wanted", sized(96));
    hidden(image(target, "Boss", "icons/boss", sized(104)).object());
    addTick(target, "Done_1");

    Object& bandits = panel(marks, "Bandits_icon", Surface::Shade, at(anchor::right, -133, 0).sized(266, 124));
    image(bandits, "Icon", "icons/skull", at(anchor::left, 62, 0).sized(88));
    // The left inset of 112 clears the skull, whose right edge is at 62 + 44 = 106.
    readout(bandits, "Bandits_num", "0/0", TextStyle::Heading, filling({112, 20, 20, 20})).fontSize = 56;
    addTick(bandits, "Done_2");
}

void addHealth(Object& hud) {
    constexpr Vec2 fullBar{500, 40};
    // The backing is larger than the bars by 12 at each side and 11 above and below.
    Object& health =
        panel(hud, "Health", Surface::Shade, at(anchor::top, 20, -215).sized(fullBar.x + 24, fullBar.y + 22));
    health.add<HeroHealBar>();
    const auto addBar = [&](std::string name, Color color) -> ui::Image& {
        auto& bar = panel(health, std::move(name), Surface::Plain, sized(fullBar.x, fullBar.y)).get<ui::Image>();
        bar.color = color;
        return bar;
    };
    // Same size and place as `bar_base`. Being added first it lies beneath, so once enabled it
    // shows only where the bar above has shrunk.
    addBar("bar_kill", rgb(0x4A1410)).setEnabled(false);
    wash(addBar("bar_base", ink::red).object(), "Gloss", colors::white.withAlpha(0.22f), filling({16, 24, 16, 6}));
    image(health, "Icon", "icons/health", at(anchor::left, -16, 0).sized(96));
}

Object& addLastChance(Object& canvas) {
    Object& warning = node(canvas, "LastChance");
    warning.add<ui::Group>();
    ui::Image& glow = image(warning, "Glow", "skin/vignette", filling());
    // Lets the vignette stretch to the shape of any screen.
    glow.keepsAspect = false;
    glow.color = ink::red.withAlpha(0.7f);
    label(warning, "Text", "LAST CHANCE!", TextStyle::Heading, at(anchor::top, 0, -300)).color = ink::gold;
    return hidden(motion::play(warning, motion::shine()));
}

Object& addReloadBar(Object& canvas, GameTypes type) {
    Object& holder = node(canvas, "ReloadBar", at(anchor::bottom, 0, fireButtonHeight).sized(520, 170));
    label(holder, "Text", "RELOADING", TextStyle::Label, at(0, 48));
    fillBar(holder, "Bar", ink::gold, at(0, -26).sized(480, 56));
    image(holder, "Icon", "icons/reload", at(-256, -26).sized(100));

    // As long as the hero takes at speed 1; revolvers always take the same.
    const bool revolvers = type == GameTypes::Pistol || type == GameTypes::Bonus;
    // Has a value for every type, but is used only when `revolvers` is true.
    const float revolverSeconds =
        type == GameTypes::Bonus ? sniper::firstPersonReloadSeconds : PistolsWeapon::reloadSeconds;
    // The other types scale the clip by the "speed" parameter: at speed 2 the 2 seconds pass in 1.
    // Revolvers name no parameter, so their clip has to have the true length.
    const float seconds = revolvers ? revolverSeconds : 2;
    Clip reload{.name = "reload", .length = seconds};
    // The path is looked up from the holder, which carries the animator, so it depends on the name
    // "Bar" given above. Linear easing keeps the bar in step with the time left.
    reload.fill("Bar/Fill", {{0, 0}, {seconds, 1, Ease::Linear}});
    holder.add<Animator>().graph =
        graphOf({{.name = "reload", .clip = share(reload), .speedParameter = revolvers ? "" : "speed"}});
    return holder;
}

// Which arrow component goes on the node depends on the type; the hit bar and the edge hints are
// the same for all.
void addEnemyPointers(MainUI& canvas, GameTypes type) {
    canvas.arrows = node(canvas.object(), "Arrows");
    if (type == GameTypes::SlowBullet)
        canvas.arrows->add<ArrowsUI>();
    else
        canvas.arrows->add<ArrowUISniperMod>();

    Object& hitBar = node(canvas.object(), "HitBar");
    canvas.hitBar = hitBar.add<HitBarUI>();
    // The image sits 330 to the right of this node's centre, so turning the node carries it round
    // a circle of that radius. It starts with alpha 0, active but unseen.
    Object& arc = node(hitBar, "Arrow", sized(100));
    arc.add<ui::Group>().alpha = 0;
    image(arc, "Image", "hud/hit_arc", at(330, 0));

    // The motion is attached first and the object hidden after, so the hint is ready to shine when
    // it is activated.
    const auto edgeHint = [&](std::string name, std::string_view icon, Placement place) -> Object& {
        return hidden(motion::play(image(canvas.object(), std::move(name), icon, place).object(), motion::shine()));
    };
    canvas.leftArrow = edgeHint("LeftArrow", "icons/arrow_left", at(anchor::left, 70, 0));
    canvas.RightArrow = edgeHint("RightArrow", "icons/arrow_right", at(anchor::right, -70, 0));
}

void addCurveBulletMarks(Object& hint) {
    Object& marks = panel(hint, "Bullets_cont", Surface::Shade, at(0, 400).sized(300, 116));
    // Steps of 62 less 155 give -93, -31, 31 and 93, which is centred for four marks. The 155 is
    // 62 * (4 + 1) / 2, so it has to change along with `curveBullets`.
    for (int number = 1; number <= curveBullets; ++number)
        image(marks, fmt::format("b{}", number), "hud/cartridge", at(static_cast<float>(number) * 62 - 155, 0));
}

/// A hand that swings to and fro.
void addSteeringHint(Object& canvas) {
    Object& hint = node(canvas, "HELPER_curve", at(anchor::bottom, 0, 330).sized(760, 300));
    image(hint, "Left", "icons/arrow_left", at(-290, 50).sized(110));
    image(hint, "Right", "icons/arrow_right", at(290, 50).sized(110));
    image(hint, "Hand", "icons/hand", sized(170));
    label(hint, "Text", "DRAG TO STEER", TextStyle::Heading, at(0, -130).sized(760, 90));
    Clip swing{.name = "swing", .length = 1.6f, .loop = true};
    // The last key equals the first, so the loop closes without a jump. The hand travels 300 each
    // way, from -130 to 170.
    swing.anchoredPosition("Hand", {{0, {-130, 10}}, {0.8f, {170, 10}}, {1.6f, {-130, 10}}});
    hidden(motion::play(hint, std::move(swing)));
}

} // namespace

void addHud(MainUI& canvas, GameTypes type) {
    Object& root = canvas.object();
    // Children added later are drawn over earlier ones, so the order of these calls is the order
    // of the layers, with the warning at the back.
    canvas.lastChance = addLastChance(root);
    addEnemyPointers(canvas, type);
    // The contract marks and the health bar are children of this node and appear with it. The
    // reload bar and the arrows hang from the canvas and do not depend on it.
    canvas.shotWindows = hidden(node(root, "SHOT_window"));
    addContractMarks(*canvas.shotWindows);
    addHealth(*canvas.shotWindows);
    canvas.reloadBar = addReloadBar(root, type);
    if (type == GameTypes::SlowBullet)
        addSteeringHint(root);
    addKillBanners(root);
}

void addFireButton(MainUI& canvas, GameTypes type) {
    Object& place = node(canvas.object(), "HelperPlace", at(anchor::bottom, 0, fireButtonHeight).sized(300));
    Object& helper = node(place, "HELPER", sized(300));
    ui::Image& button = image(helper, "button", "hud/fire_button", sized(280));
    button.object().add<ButtonToShotUI>();
    // In first person any touch aims, and one that begins on a control does not.
    button.takesTouches = type != GameTypes::Bonus;
    button.touchMargin = Vec2{40};
    motion::play(image(helper, "Cross", "hud/fire_cross", at(0, 6).sized(160)).object(), motion::pulse());
    Object& hand = pointer(helper, "Hand", at(62, -30).sized(140));

    Object& hint = node(helper, "Helper", at(0, -180).sized(700, 60));
    label(hint, "Text", type == GameTypes::SlowBullet ? "TAP TO FIRE" : "HOLD TO AIM", TextStyle::Label, filling());
    // The hand and the hint each get a group and a `StepHint` of their own, so one can fade
    // without the other. The list holds pointers because it cannot hold references.
    for (Object* part : {&hand, &hint}) {
        part->add<ui::Group>();
        part->add<StepHint>();
    }
    // The marks stand 400 above the hint, which is 180 below the button's centre, so they come out
    // 220 above it and clear of the button. As children of the hint they fade with it.
    if (type == GameTypes::SlowBullet)
        addCurveBulletMarks(hint);
}

void registerEnemyArrow() {
    // Built like the hit arc: the picture stands 430 from the centre, so turning the root moves it
    // round a circle outside the arc's 330. Alpha 0 keeps a new arrow unseen until it is raised.
    registerTemplate("UI/Arrow", [](Object& root) {
        put(root, sized(100)).add<ui::Group>().alpha = 0;
        image(root, "Image", "hud/enemy_arrow", at(430, 0));
    });
}

} // namespace dustmark::lobby
