// What the player aims through: the rifle's scope, and the reticles of the other weapons.
#include "content/lobby/canvas_parts.h"
#include "game/combat/cam_shake.h"
#include "game/combat/camera_controll.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/indicators/hero_indicators.h"
#include "game/combat/indicators/timer_hero_hit_bar.h"
#include "game/core/static_setting.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// The side of the square that holds the lens. The surround and the ammo strip are measured from
// it, so they follow when it changes.
constexpr float lensSide = 1080;
/// That of the corners of "hud/scope".
constexpr Color surround = rgb(0x120A06, 0.9f);
/// On the rim, and to the side: on a tablet the health bar covers the top of the lens.
constexpr Vec2 eyePlace{-400, 326};
constexpr Vec2 cartridge{60, 85};

// Placements go by the centre, hence the half step: cartridge 0 stands at 30, cartridge 1 at 90,
// cartridge 2 at 150, edge to edge without a gap.
Placement nthCartridge(int index) {
    return at(anchor::left, cartridge.x * (static_cast<float>(index) + 0.5f), 0).sized(cartridge.x, cartridge.y);
}

/// "b1" shows as many cartridges as its width has room for.
Object& addAmmoStrip(Object& parent, Placement place) {
    // As wide as a full load, whatever "b1" shows at the moment.
    Object& holder =
        node(parent, "Bullets_cont", place.sized(cartridge.x * StaticSetting::MaxBulletLevel, cartridge.y));
    // Starts one cartridge wide. All the cartridges are there from the beginning and the mask cuts
    // off the rest, so a width of 180 shows three.
    Object& strip = node(holder, "b1", sized(cartridge.x, cartridge.y));
    strip.add<ui::Mask>();
    for (int index = 0; index < StaticSetting::MaxBulletLevel; ++index)
        image(strip, "Bullet", "hud/cartridge", nthCartridge(index));
    return holder;
}

// The graph has no transitions: it rests in "Whole", its first state, until "Glass_hole" is played
// by name. The crack then springs from half size to full in 0.06 s, stays for a second and fades
// out by 1.6 s.
void addCrack(Object& lens) {
    Object& crack = node(lens, "Hole", sized(340));
    image(crack, "Image", "hud/crack", filling()).color.a = 0;
    crack.add<HoleShot>();
    Clip appear{.name = "Glass_hole", .length = 1.6f};
    appear.alpha("Image", {{0, 1}, {1, 1}, {1.6f, 0}}).uniformScale("Image", {{0, 0.5f}, {0.06f, 1}});
    Clip whole{.name = "Whole"};
    whole.alpha("Image", {{0, 0}});
    crack.add<Animator>().graph =
        graphOf({{.name = whole.name, .clip = share(whole)}, {.name = appear.name, .clip = share(appear)}});
}

void addLens(Object& scope) {
    // Large enough for any screen, however far the lens is shaken.
    constexpr float reach = 1500;
    // The strips are centred (1080 + 1500) / 2 = 1290 from the middle, so their inner edges fall
    // at 1290 - 750 = 540, right on the edge of the lens. The span of 4080 takes in the corners as
    // well.
    constexpr float beyond = (lensSide + reach) / 2, span = lensSide + 2 * reach;
    // The shaker sits on the parent of the crack, the flash and the tube, so these move as one.
    Object& lens = node(scope, "Scope", sized(lensSide));
    lens.add<ObjectShaker>();
    addCrack(lens);
    // Wider than the lens, but added before the tube, so the scope's picture and the dark surround
    // are drawn over it.
    Object& flash = image(lens, "flash", "skin/glow", sized(1500)).object();
    flash.get<ui::Image>().color = rgb(0xFFE9A8, 0.8f);
    hidden(flash).add<ui::Group>();

    // A node of its own, so that the "Raise" clip in `addScope` can scale the glass and the
    // surround without the crack and the flash. The clip finds it by the path "Scope/Tube", so
    // both names must stay.
    Object& tube = node(lens, "Tube");
    image(tube, "Lens", "hud/scope", filling());
    for (const float side : {-1.f, 1.f}) {
        // The strips above and below are the long ones and cover the corners. Those at the sides
        // are just as high as the lens; if they were longer, the half-transparent washes would
        // overlap and show darker patches.
        wash(tube, "Surround", surround, at(0, side * beyond).sized(span, reach));
        wash(tube, "Surround", surround, at(side * beyond, 0).sized(reach, lensSide));
    }
}

// The eye fills while the hero shows himself; when it is full the bandits' fire hurts.
void addExposureEye(Object& scope) {
    // About 516 from the middle of the lens, whose half side is 540.
    Object& holder = node(scope, "Exposure", at(eyePlace.x, eyePlace.y).sized(170, 110));
    auto& timer = holder.add<TimerHeroHitBarNew>();
    timer._isEnable = true;
    ui::Image& glow = image(holder, "Ray", "skin/glow", sized(320));
    glow.color = ink::red;
    timer._ray = hidden(glow.object());

    Object& eye = image(holder, "Eye", "hud/eye", filling()).object();
    // The same picture again, in red, on top of the plain one. Filled from the bottom and starting
    // at 0, it rises through the eye's outline.
    timer._image = image(eye, "Fill", "hud/eye", filling());
    timer._image->color = ink::red;
    timer._image->fill = ui::Image::Fill::FromBottom;
    timer._image->fillAmount = 0;

    Clip alarm{.name = "Hit_att", .length = 0.4f, .loop = true};
    // Begins and ends at scale 1, so the loop has no jump. "Fill" is a child of "Eye" and swells
    // with it, while the glow beside it keeps its size.
    alarm.uniformScale("Eye", {{0, 1}, {0.2f, 1.2f}, {0.4f, 1}});
    timer._anim = holder.add<ClipPlayer>();
    timer._anim->clips = {share(alarm)};
}

// Over the eye, from the first shot on: the time that is left before it is full.
void addTimeLeft(Object& scope) {
    // Starts with no width, so nothing is seen before the timer stretches it. Its lower edge, 62
    // above the eye's centre, clears the eye's upper edge at 55.
    Object& bar = panel(scope, "TimeLeft", Surface::Plain, at(eyePlace.x, eyePlace.y + 72).sized(0, 20));
    auto& timer = bar.add<TimerHeroHitBar>();
    timer.rectTransform = bar.get<ui::Rect>();
    timer.barImage = bar.get<ui::Image>();
    timer.goodColor = ink::cream;
    timer.badColor = ink::red;
    timer.maxSize = 180;
}

void addExitButton(Object& scope, Object& scene) {
    Object& exit = image(scope, "EXIT_btn", "skin/round_leave", at(anchor::bottomRight, -130, 170).sized(170)).object();
    // The trigger below gets its touches through this picture, so the picture has to take them.
    exit.get<ui::Image>().takesTouches = true;
    image(exit, "Icon", "icons/arrow_down", at(0, 6).sized(96));
    label(exit, "Text", "COVER", TextStyle::Small, at(anchor::bottom, 0, 0).sized(220, 46));
    auto& trigger = exit.add<ui::PointerTrigger>();
    // The rig may be switched off while the lobby is built, hence the search among inactive
    // objects. Without a rig the button is still made but does nothing. It answers to the finger
    // going down, not to a full click.
    if (auto* rig = scene.findInChildren<CameraControll>(Inactive::Include))
        trigger.down.bind(*rig, &CameraControll::gunGoToPlace);
}

Object& addReticle(Object& parent, std::string name, std::string_view picture, float kick) {
    Object& reticle = image(parent, std::move(name), picture).object();
    reticle.add<ui::Group>();
    Clip shot{.name = "Shot", .length = 0.16f};
    shot.uniformScale("", {{0, kick}, {0.16f, 1}});
    reticle.add<Animator>().graph = graphOf({{.name = "Idle"}, {.name = shot.name, .clip = share(shot)}},
                                            {{.to = shot.name, .trigger = "Shot", .fade = 0}});
    return hidden(reticle);
}

void addFirstPersonSights(MainUI& canvas) {
    image(canvas.object(), "CROSS_PISTOL", "hud/reticle_pistol");
    Object& counter = row(canvas.object(), "Pistol_bullets", 0, across(anchor::bottom, 130, cartridge.y));
    // Here the cartridges are kept one by one, in the order they stand in the row, so the canvas
    // can reach a single one. The strip made by `addAmmoStrip` is changed by its width instead.
    for (int index = 0; index < StaticSetting::MaxBulletLevel; ++index)
        canvas._bulletCont.push_back(image(counter, "Bullet", "hud/cartridge").object());
    canvas._pistolBullCount = hidden(counter);
}

} // namespace

void addScope(MainUI& canvas, Object& scene) {
    Object& scope = node(canvas.object(), "SCOPE");
    canvas.scope = hidden(scope);
    addLens(scope);
    addExposureEye(scope);
    addTimeLeft(scope);
    // The strip's centre is at -540 - 70 = -610, so with a height of 85 it starts about 27 below
    // the lens.
    addAmmoStrip(scope, at(0, -lensSide / 2 - 70));
    addExitButton(scope, scene);

    Clip raise{.name = "Raise", .length = 0.22f};
    // The tube shrinks from 1.7 to its true size, quickly at first and then slowing, as if the
    // scope came up to the eye.
    raise.uniformScale("Scope/Tube", {{0, 1.7f}, {0.22f, 1, Ease::OutCubic}});
    scope.add<Animator>().graph = graphOf({{.name = "Lowered"}, {.name = raise.name, .clip = share(raise)}},
                                          {{.from = "Lowered", .to = raise.name, .whenTrue = "ToShot", .fade = 0}});
}

void addReticles(MainUI& canvas, GameTypes type) {
    Object& holder = node(canvas.object(), "MainAim");
    auto& aim = hidden(holder).add<AimUI>();
    canvas.mainAim = aim;
    // All three reticles lie in the same place and start hidden, as does their holder, so nothing
    // shows until the holder and one of them are switched on.
    aim.aimGatling = addReticle(holder, "Gatling", "hud/reticle_gatling", 1.15f);
    aim.aimCannon = addReticle(holder, "Cannon", "hud/reticle_cannon", 1.5f);
    aim.aimPistol = addReticle(holder, "Pistol", "hud/reticle_pistol", 1.35f);
    aim.bulletsContainer = hidden(addAmmoStrip(holder, at(anchor::bottom, 0, 130)));

    // A bonus level gets the pistol's cross and a row of cartridges in place of the plain cross.
    if (type == GameTypes::Bonus)
        addFirstPersonSights(canvas);
    else
        image(canvas.object(), "CROSS", "hud/cross");
}

} // namespace dustmark::lobby
