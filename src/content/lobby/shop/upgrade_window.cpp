/*
 * Builds the upgrade window of the lobby as a tree of objects and hands the parts that change
 * later to an `UpdateUI` on its root. The sheet carries a preview of the hero beside a column of
 * stats, and under them four rows of offers. Presses on the money and advertisement buttons go to
 * the `UpdateUI`, except for the extra bullet, which asks the canvas. Order matters here: the
 * opening clip has to exist before the hero's preview binds to it, and the damage offer before the
 * tutorial points at it. The window, the money popup and the bullet's burst are built hidden.
 */
#include "content/lobby/shop/shop_parts.h"
#include "content/lobby/shop/shop_windows.h"
#include "content/lobby/tutorial_overlay.h"
#include "game/core/layers.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/upgrades/update_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

constexpr Vec2 offerSize{880, 186};
// Rows are placed by their centres, which run 34, -162, -358 and -554. A pitch of 196 leaves 10
// between offers 186 high, and the last one ends at -647, inside the 720 of the sheet's lower
// half.
constexpr float firstOffer = 34, offerPitch = 196;
constexpr float statsColumn = 245, statsLevel = 386, statPitch = 94;

// The button, the tick under it and the lock cover over it take their place from here, so moving
// the button moves all three.
Placement buttonPlace() {
    return at(anchor::right, -150, 0).sized(264, 136);
}

/// Its caption takes the whole face and the sign of the advertisement sits on its corner, so that a long word for
/// "free" still reads large.
ui::Button& advertButton(Object& offer, std::string name) {
    ui::Button& made = button(offer, std::move(name), "FREE", Tone::Advert, buttonPlace());
    const Vec2 size = buttonPlace().size;
    // A fifth of the height of 136 is 27.2, so the cap of 30 has no effect yet; it would from a
    // height of 150 up.
    const float side = std::min(30.f, size.y / 5);
    put(made.object().child("Text"), filling({side, size.y * 0.16f, side, 8}));
    put(made.object().child("Icon"), at(anchor::topLeft, 10, -8).sized(64));
    return made;
}

/// A row of the sheet. Its tick shows once the button over it has gone.
Object& addOffer(Object& sheet, std::string name, int row, std::string_view icon) {
    const float height = firstOffer - offerPitch * static_cast<float>(row);
    Object& offer = panel(sheet, std::move(name), Surface::Parchment, at(0, height).sized(offerSize.x, offerSize.y));
    image(offer, "Up_icon", icon, at(anchor::left, 96, 0).sized(132));
    // Keeps the button's anchor and offset and changes the size alone, so the tick is centred
    // under the button. It is added here, before the button, because later children are drawn on
    // top.
    image(offer, "Done", "icons/tick", buttonPlace().sized(92));
    return offer;
}

// The title runs from -257 to 153: it starts just right of the icon, which ends at -278, and stops
// just short of the button, which begins at 158. With wrapping off, a longer title would run under
// the button.
void makeTitle(ui::Text& title, float height) {
    put(title.object(), at(-52, height).sized(410, 50));
    title.alignment = anchor::left;
    title.wraps = false;
    title.fontSize = 38;
}

void addLevelUp(Object& offer) {
    Object& star = node(offer, "Level_UP", at(anchor::left, 96, 0).sized(176));
    // "Rest" has no clip and so writes no scale. This zero is what keeps the star out of sight
    // until the first "levelUp".
    star.setLocalScale(0);
    image(star, "Star", "icons/star", filling());
    readout(star, "LVEL_Text", "", TextStyle::Small, at(0, -8).sized(110, 96));
    Clip pop{.name = "LevelUp", .length = 1.5f};
    // Grows to full size in 0.3 s, holds until 1.25 s and is back at zero at 1.5 s. Because it
    // ends on zero, nothing has to hide the star afterwards.
    pop.uniformScale("", {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.25f, 1}, {1.5f, 0, Ease::InBack}});
    star.add<Animator>().graph = graphOf({{.name = "Rest"}, {.name = pop.name, .clip = share(pop)}},
                                         {{.to = pop.name, .trigger = "levelUp", .fade = 0}});
}

Object& addStatOffer(Object& sheet, std::string name, int row, std::string_view icon) {
    Object& offer = addOffer(sheet, std::move(name), row, icon);
    makeTitle(readout(offer, "UPGRADE_Text", "", TextStyle::Body), 52);
    // Its left edge, -187 - 70 = -257, is that of the title above it.
    readout(offer, "UPGRADE_NUM_Text", "", TextStyle::Label, at(-187, 0).sized(140, 56)).alignment = anchor::left;
    ui::Text& gain = readout(offer, "UPGRADE_TO_Text", "", TextStyle::Label, at(70, 0).sized(140, 56));
    gain.alignment = anchor::right;
    gain.color = ink::green;

    // The window looks for the fill directly below the row.
    const Placement bar = at(-58, -50);
    Object& fill = fillBar(offer, "Progress_bar_1", ink::green, bar.sized(404, 38)).object();
    // Measured while the fill still sits in its bar. Below it moves up to the row and gets this
    // size written back, so that it covers the bar as before.
    const Vec2 size = fill.get<ui::Rect>().size();
    fill.name = "Progress_bar_2";
    fill.setParent(offer);
    put(fill, bar.sized(size.x, size.y));
    // Added after the bar and the texts, so that the star pops up in front of them.
    addLevelUp(offer);
    return offer;
}

// Both offers made with this take row 0, so health and damage lie in the same place, damage over
// health because it is added later.
Object& addMoneyOffer(UpdateUI& window, Object& sheet, std::string name, std::string_view icon,
                      void (UpdateUI::*buy)()) {
    Object& offer = addStatOffer(sheet, std::move(name), 0, icon);
    Object& face =
        iconButton(offer, "UP_Button", "icons/money", "", Tone::Go, buttonPlace()).onPress(window, buy).object();
    // The icon spans 21 to 95 from the left edge, and the price below starts at 98, so the two do
    // not touch.
    put(face.child("Icon"), at(anchor::left, 58, 8).sized(74));
    readout(face, "MONEY_Text", "500", TextStyle::Label, filling({98, 28, 20, 12})).fontSize = 52;
    return offer;
}

Object& addAdvertOffer(UpdateUI& window, Object& sheet, std::string name, int row, std::string_view icon,
                       void (UpdateUI::*watch)()) {
    Object& offer = addStatOffer(sheet, std::move(name), row, icon);
    advertButton(offer, "FREE_Button").onPress(window, watch);
    // Comes after the button and takes the same place, so it covers the button exactly.
    addLockCover(offer, buttonPlace());
    return offer;
}

// Unlike the stat offers, this row has no level text, bar or star; it shows a fixed gain of "+1".
void addBulletOffer(UpdateUI& window, MainUI& canvas, Object& sheet) {
    Object& offer = addOffer(sheet, "Update_bullet", 3, "icons/perk_4");
    makeTitle(label(offer, "Title", "EXTRA BULLET", TextStyle::Body), 30);
    ui::Text& gain = readout(offer, "Gain", "+1", TextStyle::Label, at(-187, -28).sized(140, 56));
    gain.alignment = anchor::left;
    gain.color = ink::green;

    // The press goes to the canvas and not to the window, as in the other rows. The window keeps
    // the button's object.
    window.bulletButton = advertButton(offer, "BULLET_Button").onPress(canvas, &MainUI::showAdsBullet).object();
    image(*window.bulletButton, "bulet", "icons/bullet", at(anchor::topRight, -12, -10).sized(76));
    addLockCover(offer, buttonPlace());

    // Two pitches below the middle of the stats is 386 - 188 = 198, the height of the fifth pill,
    // "bullet". With `playOnEnable` the burst runs when it is switched on, and it is hidden until
    // then.
    ClipPlayer& burst = addBurst(sheet, "Bullet_FX", at(statsColumn - 120, statsLevel - 2 * statPitch).sized(260));
    burst.playOnEnable = true;
    window.bulletFX = hidden(burst.object());
}

void addHeroAndStats(UpdateUI& window, Object& sheet, Object& scene) {
    // Shared by the backdrop and the hero's preview, so that the hero stands exactly in front of
    // it.
    const Placement picture = at(-210, statsLevel).sized(460, 480);
    image(sheet, "Back", "portraits/Back_icon_1", picture).keepsAspect = false;
    const HeroStage stage = addHeroStage(sheet, scene, picture, layers::ShopPreview);
    window.model = stage.model;
    sway(stage.turntable, -10, 22);
    // The model costs nothing until the window opens.
    window.object().get<ClipPlayer>().on("begin").bind(hidden(stage.preview.stage), &Object::setActive, true);

    // The gap is the pitch less a pill's height, 94 - 72 = 22. Five pills need 5 * 72 + 4 * 22 =
    // 448 of the 490.
    window.stats = column(sheet, "Stats", statPitch - 72, at(statsColumn, statsLevel).sized(360, 490));
    // "bullet" has to stay the fifth of five, since `addBulletOffer` works out the place of its
    // burst from that.
    constexpr std::pair<const char*, const char*> stats[] = {{"heal", "icons/health"},
                                                             {"damage", "icons/damage"},
                                                             {"reload", "icons/reload"},
                                                             {"aim", "icons/aim"},
                                                             {"bullet", "icons/bullet"}};
    for (const auto& [name, icon] : stats)
        pill(*window.stats, name, icon, sized(340, 72));
}

void addNotEnoughMoney(UpdateUI& window) {
    Object& popup = hidden(node(window.object(), "Not_money"));
    window.notMoneyWindows = popup;
    popup.add<ui::Group>();
    popup.add<AlphaTween>();
    Object& sheet = dialog(popup, "Prize_bar", "NOT ENOUGH MONEY", {900, 900});
    closeButton(sheet, "Close_not_money").onPress(window, &UpdateUI::closeNotMoney);
    rays(sheet, "Rays", at(0, 170).sized(420));
    // Both icons fill the same square, so with both switched on the damage icon covers the other.
    Object& icons = node(sheet, "Skills_icon", at(0, 170).sized(230));
    image(icons, "heal", "icons/health", filling());
    image(icons, "damage", "icons/damage", filling());
    readout(sheet, "SKILL_NAME_text", "", TextStyle::Heading, at(0, -10));
    readout(sheet, "SKILL_NAME_from", "", TextStyle::Heading, at(-170, -110).sized(220, 90));
    image(sheet, "Arrow", "icons/arrow_right", at(0, -110).sized(84));
    readout(sheet, "SKILL_NAME_to", "", TextStyle::Heading, at(170, -110).sized(220, 90)).color = ink::green;

    // The button hangs on the sheet and the cover on the popup. One placement fits both as long as
    // the two share a centre.
    const Placement answer = at(0, -280).sized(520, 160);
    button(sheet, "FREE_Button", "FREE", Tone::Advert, answer).onPress(window, &UpdateUI::showAdsHealOrDamge);
    addLockCover(popup, answer);
}

} // namespace

void addUpgradeWindow(MainUI& canvas, Object& scene) {
    Object& root = hidden(node(canvas.object(), "UPDATE_window"));
    canvas.updateWindows = root;
    auto& window = root.add<UpdateUI>();
    // Must come before `addHeroAndStats`, which fetches the root's `ClipPlayer` and binds the
    // preview's stage to "begin". That event sits at time 0, so the stage wakes as the window
    // starts to appear.
    motion::play(root, motion::popIn("Appear", "Sheet").event(0, "begin"));
    dim(root, 0.85f);

    Object& sheet = panel(root, "Sheet", Surface::Framed, at(0, 0).sized(1000, 1440));
    ribbon(sheet, "Title", "UPGRADES", at(anchor::top, 0, 0));
    addHeroAndStats(window, sheet, scene);
    window.updateHeal = addMoneyOffer(window, sheet, "Update_heal", "icons/health", &UpdateUI::updateHealBtn);
    window.updateDamge = addMoneyOffer(window, sheet, "Update_damage", "icons/damage", &UpdateUI::updateDamageBtn);
    window.updateReload = addAdvertOffer(window, sheet, "Update_reload", 1, "icons/reload", &UpdateUI::showAdsReload);
    window.updateAim = addAdvertOffer(window, sheet, "Update_aim", 2, "icons/aim", &UpdateUI::showAdsAim);
    addBulletOffer(window, canvas, sheet);

    // Stands under the sheet: its upper edge is at -745, 25 below the sheet's at -720.
    ui::Button& leave = button(root, "Leave_upgrades", "CONTINUE", Tone::Go, at(0, -825).sized(560, 160));
    // The button stops taking presses with the first one, so a quick second tap cannot ask the
    // canvas to close again.
    leave.onPress(leave, [](ui::Button& pressed) { pressed.interactable = false; });
    leave.onPress(canvas, &MainUI::closeUpdateWindows);
    addNotEnoughMoney(window);

    window.tutorBuyDamage = addTutorialOverlay(root, "TutorBuyDamage", "Spend your bounty to hit harder!");
    // Needs `updateDamge` to be set already, and its button to be named "UP_Button", as
    // `addMoneyOffer` names it.
    window.tutorBuyDamage->objToClone = window.updateDamge->get<ui::Rect>();
    window.tutorBuyDamage->buttonToPress = window.updateDamge->child("UP_Button").get<ui::Button>();
}

} // namespace dustmark::lobby
