// The hero and the townsfolk.
#include "content/arcade/town_parts.h"
#include "content/kit/effects/effects.h"
#include "content/kit/figures/clips.h"
#include "content/kit/figures/figure.h"
#include "content/kit/figures/gunman_animator.h"
#include "content/kit/figures/horse.h"
#include "content/kit/figures/wardrobe.h"
#include "engine/physics/body.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_hero_face_controller.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/core/layers.h"

namespace dustmark::arcade {
namespace {

using namespace kit;

// Puts together the people of the town, and a horse, from the shared figure kit. The hero gets a
// body, a collider, an animator and a controller that holds references to his hat, rifle, tools
// and revolvers. The shop's copy of him, the townsfolk, the sheriff and the horse get none of
// these and repeat a single clip through keepPlaying. addHero also stocks the game controller with
// the looks for each skin and rifle id.
constexpr int sheriffSkin = 2;

// The clip is taken by value because it is made to loop here, whatever it was before, and then
// moved into the player.
Object& keepPlaying(Object& root, Clip clip) {
    clip.loop = true;
    auto& player = root.add<ClipPlayer>();
    player.clips = {share(std::move(clip))};
    player.playOnEnable = true;
    return root;
}

/// Whatever moves has its shadow drawn in every picture, and a bystander's hat and tool are not worth that.
Object& shadowOfBodyOnly(Object& figure) {
    // Parts with joints bend with the skeleton and keep their shadow; rigid ones, such as a held
    // tool, lose it. It sees just what is already attached, so it must run after the figure is
    // complete.
    for (MeshRenderer* part : figure.allInChildren<MeshRenderer>())
        part->castsShadow = !part->joints.empty();
    return figure;
}

// Hammering borrows the mining clip, which is why such a townsman is given a pickaxe. Idle leaves
// the switch for the return below it, which also catches any value not listed.
Clip clipOf(Pastime pastime) {
    switch (pastime) {
    case Pastime::Wave: return clips::wave();
    case Pastime::Talk: return clips::talk();
    case Pastime::Hammer: return clips::mine();
    case Pastime::Idle: break;
    }
    return clips::idle();
}

void addFace(const HeroFigure& figure) {
    // A face must look here as it does in the main game, which orders the atlas differently from the fourth on.
    auto& face = figure.face.object().add<ArcadeHeroFaceController>();
    // The first three faces stay as they are and five are appended, so the list ends with eight
    // and the new ones have indices 3 to 7.
    face.faces.resize(3);
    face.faces.insert(face.faces.end(), {{0.75f, 0.25f}, {0.5f, 0.25f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0, 0.25f}});
}

Object& addRevolver(const Figure& figure, Bone hand) {
    Object& gun = hold(figure, revolver(), hand);
    // The flash is a child of the gun, placed at its tip, so it is hidden and moved along with it.
    addEffect(gun, "Flash", Effect::PistolFlash, gun.child("Tip").localPosition());
    return hidden(gun);
}

// Both tools are put in the same hand and neither is hidden here; the ToolsType on each tells them
// apart.
Object& addTools(const Figure& figure) {
    Object& holder = figure.bone(Bone::RightHand).addChild("Tools");
    for (const auto& [tool, type] :
         {std::pair{axe(), ToolsType::ToolsTypes::axe}, {pickaxe(), ToolsType::ToolsTypes::pickAxe}}) {
        Object& model = holder.addChild(tool.name);
        buildWeapon(model, tool);
        model.setLocalScale(1.25f);
        model.add<ToolsType>().Type = type;
    }
    return holder;
}

// The lists are read by id, so each holds one entry more than its count, with entries 0 and 1
// alike. Entries are appended, so this should run once per controller.
void stockLooks(ArcadeGameController& controller) {
    // Ids begin at 1, and 0 counts as 1.
    for (int id = 0; id <= Save::skinCount; ++id) {
        controller.allHeroHadMaterial.push_back(heroHat(std::max(id, 1)));
        controller.allHeroCloathText.push_back(heroTexture(std::max(id, 1)));
    }
    for (int id = 0; id <= Save::rifleCount; ++id)
        controller.allHeroRiffle.push_back(heroRifle(std::max(id, 1)));
}

} // namespace

void addHero(Object& scene, ArcadeGameController& controller) {
    stockLooks(controller);
    Object& root = scene.addChild("Hero");
    root.tag = "Hero";
    root.setLocalAngles({0, 160, 0});
    const HeroFigure figure = kit::addHero(root, RiflePlace::OnBack);
    addFace(figure);
    root.add<Body>().upright = true;
    // The capsule's centre is raised by half its height, which puts its lower end at the hero's
    // feet. Without friction he slides along walls instead of sticking to them.
    root.add<Collider>(CapsuleShape{.radius = 0.35f, .height = figureHeight}, Vec3{0, figureHeight / 2, 0}).friction =
        0;

    auto& hero = root.add<HeroControllerArcade>();
    hero.Hat = figure.hat;
    hero.Riffle = figure.rifle;
    hero._toolsCont = addTools(figure);
    hero._revolverLeft = addRevolver(figure, Bone::LeftHand);
    hero._revolverRight = addRevolver(figure, Bone::RightHand);
    // The spawn point belongs to the scene and stays put when the hero walks, while the point on
    // the next line is his child and goes with him.
    hero._heroSpawm = scene.addChild("HeroSpawn", townPlan().spawn);
    hero.InOutPointResurs = root.addChild("InOutPoint", axis::up);

    auto& animator = root.add<Animator>();
    animator.graph = gunmanGraph();
    // The event is bound by name, so this string must match the one the animator sends.
    animator.on("ExtractEndAnim").bind(hero, &HeroControllerArcade::ExtractEndAnim);
}

std::array<Object*, 3> addShopModel(Object& stage) {
    Object& root = stage.addChild("ShopHero", {}, euler(0, -18, 0));
    const HeroFigure figure = kit::addHero(root);
    addFace(figure);
    // The layer is set last, so that it reaches the whole tree, face included.
    keepPlaying(root, clips::heroStand()).setLayerOfTree(layers::ShopPreview);
    return {&figure.hat.child("Hats"), &figure.body.object(), &figure.rifle};
}

Object& addTownsman(Object& parent, int number, Vec3 position, float yaw, Pastime pastime) {
    // The added 180 turns the figure round, so a yaw of -10 becomes an angle of 170.
    Object& root = parent.addChild("Townsman", position, euler(0, 180 + yaw, 0));
    const Figure figure = kit::addFigure(root, looks::civilian(number));
    if (pastime == Pastime::Hammer)
        hold(figure, pickaxe());
    root.setLocalScale(0.92f);
    return keepPlaying(shadowOfBodyOnly(root), clipOf(pastime));
}

Object& addSheriff(Object& parent, Vec3 position) {
    Object& root = parent.addChild("Sheriff", position, euler(0, 165, 0));
    kit::addFigure(root, looks::hero(sheriffSkin));
    root.setLocalScale(0.92f);
    return keepPlaying(shadowOfBodyOnly(root), clips::idle());
}

Object& addTetheredHorse(Object& parent, Vec3 position, float yaw) {
    Object& root = parent.addChild("Horse", position, euler(0, yaw, 0));
    addHorse(root, Coat::Palomino);
    root.setLocalScale(0.85f);
    return keepPlaying(root, horseStand());
}

} // namespace dustmark::arcade
