/*
 * Supplies the parts the shop windows share, among them a live hero stage, sparkle bursts, advert
 * buttons, stat lines, padlocks and clips played on demand. The builders use fixed child names,
 * attach the components that drive the tree, and return the piece a caller goes on to bind or
 * fill. Several parts start inactive or transparent and have to be brought up later. Clip paths
 * are relative to the object that carries the player, which is why an empty path means that object
 * itself.
 */
#include "content/lobby/shop/shop_parts.h"

#include "content/kit/figures/clips.h"
#include "content/kit/figures/figure.h"
#include "content/kit/modelling/model.h"
#include "engine/render/camera.h"
#include "game/combat/hero_face_controller.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

/// Keeps a burst that was cut short from hanging in the air when its page shows again.
class StartsUnseen : public Component {
    // Needs the Group that addBurst adds just before this component. The burst's clip sets the
    // alpha back to 1 with its first key.
    void onEnable() override { object().get<ui::Group>().alpha = 0; }
};

std::shared_ptr<const AnimatorGraph> heroGraph() {
    // Built once and shared by all hero stages. Both gestures lead back to "Stand" when they end,
    // so a caller starts a gesture and need not restore the idle clip.
    static const auto graph = graphOf({{.name = "Stand", .clip = share(clips::heroStand())},
                                       {.name = "Hero_inventory_select", .clip = share(clips::heroShowOff())},
                                       {.name = "Hero_inventory_up", .clip = share(clips::heroRejoice())}},
                                      {{.from = "Hero_inventory_select", .to = "Stand", .atEnd = true},
                                       {.from = "Hero_inventory_up", .to = "Stand", .atEnd = true}});
    return graph;
}

MeshPtr platformMesh() {
    return cachedMesh("shop platform", [](Model& model) {
        model.cylinder({0, -0.13f, 0}, 0.66f, 0.08f, rgb(0x5E3518), 20);
        model.ring({0, -0.03f, 0}, 0.63f, 0.55f, 0.065f, rgb(0xE8B43A), 20);
        model.cylinder({0, -0.06f, 0}, 0.57f, 0.06f, rgb(0xB4402F), 20);
    });
}

} // namespace

HeroStage addHeroStage(Object& parent, Object& stageParent, Placement place, int layer) {
    const Preview picture = preview(parent, "Model", stageParent, {0, 0.96f, 0}, 2.36f, place);
    // The platform and the hero both hang from the turntable, so turning it turns them together
    // while the camera stays still.
    Object& turntable = picture.stage.addChild("Turntable");
    turntable.addChild("Platform").add<MeshRenderer>(platformMesh());
    const HeroFigure hero = addHero(turntable.addChild("Hero_model"));
    hero.face.object().add<HeroFaceController>();
    auto& animator = hero.root.add<Animator>();
    animator.graph = heroGraph();

    // Has to follow the building of the platform and the hero, so that they take the layer too.
    picture.stage.setLayerOfTree(layer);
    picture.camera.cullingMask = layerBit(layer);
    return {picture, turntable, animator, {hero.hat.child("Hats"), hero.rifle, hero.body}};
}

void sway(Object& object, float heading, float reach) {
    constexpr float period = 6;
    const Vec3 left{0, heading - reach, 0}, right{0, heading + reach, 0};
    // The keys are absolute angles, so any earlier rotation of the object is replaced. A heading
    // of -90 with a reach of 30 swings from -120 to -60 in three seconds and back in three. The
    // first and last keys agree, so the loop has no jump.
    Clip clip{.name = "sway", .length = period, .loop = true};
    motion::play(object, clip.angles("", {{0, left}, {period / 2, right}, {period, left}}));
}

ClipPlayer& addBurst(Object& parent, std::string name, Placement place) {
    constexpr int sparkles = 10;
    constexpr float length = 0.8f;
    Object& burst = node(parent, std::move(name), place);
    burst.add<ui::Group>();
    burst.add<StartsUnseen>();
    // Only the width of the placement counts: the glow's size and the sparkles' reach are both
    // measured from it.
    const float side = place.size.x;
    image(burst, "Glow", "skin/glow", sized(side)).color = ink::gold;
    Clip clip{.name = "burst", .length = length};
    // Fades the whole burst through its Group, on top of the glow's own fade in the next line.
    clip.alpha("", {{0, 1}, {0.45f, 1}, {length, 0}});
    clip.uniformScale("Glow", {{0, 0.3f}, {0.25f, 1.2f, Ease::OutCubic}}).alpha("Glow", {{0.1f, 0.9f}, {0.5f, 0}});
    for (int index = 0; index < sparkles; ++index) {
        const std::string sparkle = fmt::format("Sparkle_{}", index);
        // Steps of 36 degrees, clockwise from straight up, since x takes the sine and y the
        // cosine. With a side of 420 the large sparkles, at even indices, travel 231 units and the
        // small ones 168.
        const float angle = radians(360.f * static_cast<float>(index) / sparkles);
        const bool large = index % 2 == 0;
        const Vec2 end = Vec2{std::sin(angle), std::cos(angle)} * side * (large ? 0.55f : 0.4f);
        image(burst, sparkle, "skin/sparkle", sized(large ? 96 : 64)).color = large ? ink::gold : ink::cream;
        clip.anchoredPosition(sparkle, {{0, {}}, {length, end, Ease::OutCubic}});
    }
    auto& player = burst.add<ClipPlayer>();
    // Moves the clip away, so it must come after the loop has added the last sparkle's track.
    player.clips = {share(std::move(clip))};
    return player;
}

Object& addGleam(Object& button) {
    Object& gleam = image(button, "Mask_flash", "skin/sparkle", at(anchor::topRight, -22, -18).sized(64)).object();
    return motion::play(gleam, motion::shine());
}

AdsCheckerOnButton& runsAdvert(ui::Button& button, std::string placement) {
    Object& face = button.object();
    addGleam(face);
    // The button must already have a child "Icon". The clock is a copy of it with another picture,
    // so the two share one look and place.
    Object& video = face.child("Icon");
    Object& waiting = hidden(clone(video, face));
    waiting.name = "Waiting";
    waiting.get<ui::Image>().picture = loadPicture("icons/clock");

    auto& checker = face.add<AdsCheckerOnButton>();
    checker._enentName = std::move(placement);
    checker._adsYes = video;
    checker._adsNo = waiting;
    return checker;
}

Object& addLockCover(Object& parent, Placement place) {
    Object& lock = hidden(node(parent, "LOCK", place));
    ui::Image& plate = cover(lock, Surface::Plain);
    plate.color = rgb(0x5A4E46);
    plate.takesTouches = true;
    // The icon and the countdown are sized from the placement's height, which must therefore be
    // given: 96 makes each about 53 across.
    const float side = place.size.y * 0.55f;
    image(lock, "Icon", "icons/clock", at(-side * 0.5f, 0).sized(side));
    readout(lock, "Text", "3", TextStyle::Heading, at(side * 0.55f, 0).sized(side));
    return lock;
}

Object& addBalance(Object& window, std::string name, std::string_view icon, MoneyTextChecker::MonetTypeEnum type,
                   float x) {
    ui::Text& number = pill(window, std::move(name), icon, at(anchor::topRight, x, topRow).sized(270, 80));
    auto& follower = number.object().add<MoneyTextChecker>();
    follower._moneyType = type;
    follower._textUI = number;
    // pill hands back the number, so the icon beside it is reached through their common parent.
    return number.object().parent()->child("Icon");
}

Object& addStatLine(Object& parent, std::string name, std::string_view icon, std::string caption, Vec2 size) {
    Object& line = node(parent, std::move(name), sized(size.x, size.y));
    // The parts scale with the line: 380 by 62 gives a value 114 wide, an icon 57 across and 194
    // units between them for the name.
    const float valueWidth = size.x * 0.3f;
    image(line, "Icon", icon, at(anchor::left, size.y / 2, 0).sized(size.y * 0.92f));
    const Placement between = filling({size.y + 10, 4, valueWidth, 4});
    // An empty caption means the name is filled in later, as for the perks, so it becomes a
    // readout instead of a fixed label.
    ui::Text& words = caption.empty() ? readout(line, "Text_name", "", TextStyle::Small, between)
                                      : label(line, "Text_name", std::move(caption), TextStyle::Small, between);
    words.alignment = anchor::left;
    words.fontSize = size.y * 0.48f;
    ui::Text& value = readout(line, "Text_value", "0", TextStyle::Label,
                              at(anchor::right, -valueWidth / 2, 0).sized(valueWidth, size.y));
    value.alignment = anchor::right;
    value.fontSize = size.y * 0.58f;
    return line;
}

Object& addPadlock(Object& parent, std::string name, Placement lock) {
    Object& closed = hidden(node(parent, std::move(name), filling(3)));
    cover(closed, Surface::Plain).color = ink::dark.withAlpha(0.62f);
    image(closed, "Lock", "icons/lock", lock);
    return closed;
}

Animator& playsOnDemand(Object& object, Clip clip) {
    auto& animator = object.add<Animator>();
    // Copied first, because the next line moves the clip away while the state still needs its
    // name.
    const std::string state = clip.name;
    animator.graph = graphOf({{.name = "Rest"}, {.name = state, .clip = share(std::move(clip))}});
    return animator;
}

} // namespace dustmark::lobby
