/*
 * Makes the models, colliders, ground pads, clips and floating signs from which the town's scene
 * and templates are put together. Meshes come from a cache under names that begin with "Town/", so
 * objects that use the same name share one mesh. A pad is built in steps: addSolid makes the box,
 * addTrigger turns it into a trigger, and addPad lays the visible mark on it. Signs grow the same
 * way from addSign, and throbbing or fading then gives them motion through animate, which adds an
 * Animator on each call.
 */
#include "content/arcade/town_parts.h"

#include "content/kit/effects/effects.h"
#include "content/kit/widgets/widgets.h"
#include "game/arcade/ui/prompts.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark::arcade {
namespace {

using namespace kit;

constexpr float metresPerUnit = 0.01f;
constexpr Vec2 padSize{2.3f, 2};
constexpr Vec2 tagSize{230, 90};

// Drawn upright in x and y, then laid down by the turn of 90 degrees. After that turn -z points
// up, so the dirt lies 0.012 above the cream and the two faces do not flicker.
void modelPad(Model& m) {
    m.pen.variation = 0;
    const auto flatOnGround = m.at({0, 0.05f, 0}, {90, 0, 0});
    // Takes half the size and cuts 0.22 off each corner, so both halves must be larger than that.
    // The pad's half is {1.15, 1}, which puts the first point at {-0.93, -1}.
    const auto rounded = [](Vec2 half) {
        constexpr float cut = 0.22f;
        return Outline{{-half.x + cut, -half.y}, {half.x - cut, -half.y}, {half.x, -half.y + cut},
                       {half.x, half.y - cut},   {half.x - cut, half.y},  {-half.x + cut, half.y},
                       {-half.x, half.y - cut},  {-half.x, -half.y + cut}};
    };
    m.extrude({}, rounded(padSize / 2.f), 0.02f, palette::cream);
    m.extrude({0, 0, -0.012f}, rounded(padSize / 2.f - 0.11f), 0.02f, palette::dirt.shaded(0.8f));
}

} // namespace

const Climate& townClimate() {
    return climateNamed("ranch");
}

// The icons stand in the order of the enum's values, so a new resource needs its entry at the same
// index. A value past the end makes at() throw std::out_of_range.
const char* iconOf(ResursTypeEnum type) {
    static constexpr std::array icons{
        "", "icons/wood", "icons/stone", "icons/plank", "icons/town_coin", "icons/money", "icons/star"};
    return icons.at(static_cast<std::size_t>(type));
}

Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

// The modelling runs only when the cache has no mesh for this name and language. Two different
// models must therefore not share a `meshName`, or the second would get the mesh of the first.
Object& addModel(Object& parent, std::string name, const std::string& meshName, const Modelling& model, Vec3 position) {
    // Their signs are painted in the player's language.
    const MeshPtr mesh = cachedMesh("Town/" + meshName, LocalisationNoAds::playerLanguage(), [&](Model& finished) {
        Site site(townClimate(), finished.random.bits());
        model(site, site.model);
        finished.add(site.model.mesh());
    });
    Object& object = parent.addChild(std::move(name), position);
    object.add<MeshRenderer>(mesh).isStatic = true;
    return object;
}

// The root's name becomes the mesh's name, so it must be set before this call. The dust hangs on
// the root and not on "Build", so the squashing of the clip does not reach it.
Object& addRisingModel(Object& root, const Modelling& model) {
    Object& build = root.addChild("Build");
    addModel(build, "Model", root.name, model);
    ParticleSystem& dust = addEffect(root, "Dust", Effect::BuildDust);
    dust.object().setLocalScale(1.7f);
    Clip rise{.name = "play", .length = 0.7f};
    // Starts at 0.05 of the height, shoots up to 1.15 at 0.3 s, sinks to 0.94 at 0.5 s and rests
    // at full size at 0.7 s. The sides narrow while it is tall and widen while it is low.
    rise.scale("", {{0, {0.8f, 0.05f, 0.8f}},
                    {0.3f, {0.94f, 1.15f, 0.94f}, Ease::OutQuad},
                    {0.5f, {1.04f, 0.94f, 1.04f}},
                    {0.7f, Vec3{1.f}}});
    // "stand" has no keys and comes first, so a building stays at full size until "play" is asked
    // for.
    animate(build, {{.name = "stand"}, rise}).onEnter("play").bind(dust, &ParticleSystem::play);
    return build;
}

Object& addSolid(Object& parent, Vec3 base, Vec3 size) {
    Object& wall = parent.addChild("Wall", base);
    // The box is centred on its offset, so it is raised by half its height: one of height 3 has
    // its middle at 1.5 and its foot on `base`.
    wall.add<Collider>(BoxShape{size}, Vec3{0, size.y / 2, 0});
    return wall;
}

Object& addTrigger(Object& parent, std::string name, Vec3 base, Vec3 size) {
    Object& trigger = addSolid(parent, base, size);
    trigger.name = std::move(name);
    trigger.get<Collider>().isTrigger = true;
    return trigger;
}

Object& addPadMark(Object& parent, std::string name, Vec3 position, std::string_view icon) {
    Object& mark = parent.addChild(std::move(name), position);
    mark.add<MeshRenderer>(cachedMesh("Town/Pad", modelPad)).castsShadow = false;
    // One square serves all icons; only the texture in the material differs.
    const MeshPtr square = cachedMesh("Town/PadIcon", [](Model& m) { m.picture({}, Vec2{1.4f}); });
    const Material paint{.texture = loadPicture(icon), .blend = Blend::Alpha, .lit = false};
    mark.addChild("Icon", {0, 0.085f, 0}, euler(90, 0, 0)).add<MeshRenderer>(square, paint).castsShadow = false;
    return mark;
}

Object& addPad(Object& parent, std::string name, Vec3 position, std::string_view icon) {
    // The hero is on it when his middle is, not when his elbow is.
    Object& pad = addTrigger(parent, std::move(name), position, {padSize.x - 0.3f, 2, padSize.y - 0.3f});
    addPadMark(pad, "Mark", {}, icon);
    return pad;
}

Animator& animate(Object& object, std::vector<Clip> clips) {
    AnimatorGraph::Layer layer;
    for (Clip& clip : clips) {
        const ClipPtr shared = share(std::move(clip));
        // The name is read from the shared clip because `clip` has been moved from by now.
        layer.states.push_back({shared->name, shared});
    }
    auto& animator = object.add<Animator>();
    animator.graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
    return animator;
}

Object& addSign(Object& parent, std::string name, Vec3 position, Vec2 size) {
    Object& sign = worldCanvas(parent, std::move(name), size, size.x * metresPerUnit);
    sign.setLocalPosition(position);
    sign.get<ui::Canvas>().onTop = true;
    sign.add<LookAdCamera>();
    return sign;
}

// The keys hold absolute scales, taken from the sign as it is now, so it must have its final scale
// before this call.
Object& throbbing(Object& sign) {
    const float size = sign.localScale().x;
    Clip throb{.name = "play", .length = 0.24f, .loop = true};
    animate(sign, {throb.uniformScale("", {{0, size}, {0.12f, size * 1.07f}, {0.24f, size}})}).setEnabled(false);
    return sign;
}

Object& fading(Object& sign, Object& face) {
    face.add<ui::Group>();
    // The clip finds the face by its name, so a face other than the sign itself must be its direct
    // child and keep that name.
    const std::string path = &face == &sign ? "" : face.name;
    animate(sign,
            {motion::fade("Resourses_alpha", 0, 1, 0.3f, path), motion::fade("Resourses_alpha_out", 1, 0, 0.3f, path)});
    return sign;
}

void addIconAndNumber(Object& row, std::string iconName, std::string textName, std::string_view icon) {
    image(row, std::move(iconName), icon, at(anchor::left, 46, 0).sized(72));
    readout(row, std::move(textName), "0", TextStyle::Label, filling({86, 6, 12, 4})).fontSize = 52;
}

Object& addTag(Object& parent, std::string name, Vec3 position, std::string iconName, std::string textName) {
    Object& tag = addSign(parent, std::move(name), position, tagSize);
    cover(tag, Surface::Shade);
    addIconAndNumber(tag, std::move(iconName), std::move(textName));
    return tag;
}

// Icon and number sit on the child "Offer" and not on the canvas, so that the face can be faded
// apart from the sign.
Object& addOfferSign(Object& parent, std::string name, Vec3 position) {
    Object& sign = addSign(parent, std::move(name), position, tagSize);
    Object& face = panel(sign, "Offer", Surface::Shade);
    addIconAndNumber(face, "ikon", "Text_count");
    image(face, "Video", "icons/video", at(anchor::topRight, -6, 6).sized(60));
    return sign;
}

} // namespace dustmark::arcade
