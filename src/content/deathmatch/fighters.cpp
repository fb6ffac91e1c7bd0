/*
 * Assembles the hero, the bots, their bullets and the wardrobe by attaching components to objects
 * and filling in the references between them. The hero is built straight into the scene, while
 * bots, bullets, rifles and the hero's corpse are templates whose functions run when a copy is
 * made. Hero and bots go through the same helpers for shield, name plate and dressing, which read
 * the root's layer or the fighter's fields, so the root has to be prepared before they are called.
 */
#include "content/topdown/fighters.h"

#include "content/deathmatch/parts.h"
#include "content/kit/figures/faces.h"
#include "content/kit/figures/gunman_animator.h"
#include "content/kit/figures/wardrobe.h"
#include "content/kit/modelling/model.h"
#include "content/kit/widgets/widgets.h"
#include "game/core/layers.h"
#include "game/deathmatch/bullets.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/face_and_cloth.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/score_panels.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/tags.h"

namespace dustmark::Deathmatch {

using namespace kit;

namespace {

// Local to the fighter: under a bot's scale of 0.9 the shield measures 1.25 * 0.9 = 1.125.
constexpr float shieldRadius = 1.25f;
constexpr float botScale = 0.9f;
/// What the bots that have the player's hat wear with it.
constexpr int undertakerSkin = 8;

/// How a bot carries itself.
struct Temper {
    float walkSpeed, waitTimeout, fireRate, damage;
};

// fireRate times damage is nearly equal in the three rows: 2.2 * 14 = 30.8, 2.8 * 11 = 30.8 and
// 1.6 * 19 = 30.4. Changing one of the two alone makes that bot stronger or weaker than the
// others.
constexpr Temper tempers[] = {{3.4f, 1.4f, 2.2f, 14}, {4.2f, 0.9f, 2.8f, 11}, {2.8f, 2, 1.6f, 19}};

/// A ball of radius 1 with the texture wrapped round it several times.
Mesh bubbleMesh() {
    // The grid has 17 by 11 vertices, because the first column is repeated at the end. The seam
    // then has uv 0 on one side and 6 on the other, and the texture does not run backwards across
    // the last strip.
    constexpr std::uint32_t sides = 16, bands = 10;
    constexpr Vec2 tiles{6, 3};
    Mesh ball;
    for (std::uint32_t band = 0; band <= bands; ++band)
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const Vec2 share = Vec2{side, band} / Vec2{sides, bands};
            // The pitch runs from 90 to -90 degrees, pole to pole, and the yaw once round. The
            // result has length 1, so it serves as position and as normal.
            const Vec3 point = euler(90 - share.y * 180, share.x * -360, 0) * axis::forward;
            ball.vertices.push_back({.position = point, .normal = point, .uv = share * tiles});
            // Two triangles for each cell. Band 1, side 2 gives low = 1 * 17 + 2 = 19 and high =
            // 36, hence 19, 36, 37 and 19, 37, 20. The last row and column add vertices but start
            // no cell.
            if (const std::uint32_t low = band * (sides + 1) + side, high = low + sides + 1;
                band < bands && side < sides)
                ball.indices.insert(ball.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    return ball;
}

/// It stops the bots' bullets.
Object& addShield(Object& root, Gunslinger& fighter) {
    // Built on the first call and shared by the shields made after it.
    static const auto bubble = std::make_shared<const Mesh>(bubbleMesh());
    Object& shield = root.addChild(ForceShield::objectName, axis::up);
    shield.setLocalScale(shieldRadius);
    // Copied once, so the root must already have its final layer.
    shield.layer = root.layer;
    const Material glowing{.texture = loadPicture("effects/honeycomb"), .blend = Blend::Additive, .lit = false};
    shield.add<MeshRenderer>(bubble, glowing).castsShadow = false;
    // Mesh and collider both have radius 1 and leave the size to the object's scale.
    shield.add<Collider>(SphereShape{1}).isTrigger = true;
    fighter.shield = shield.add<ForceShield>();
    shield.setActive(false);
    return shield;
}

/// A health bar with his name above it, and the charges of his power-up beside it.
HealthBarGr& addNamePlate(Object& root, Gunslinger& fighter) {
    HealthBarGr& bar = topdown::buildHealthBar(root.addChild("Health bar"));
    // Relies on the bar having its container as first child.
    Object& container = bar.object().child(0);
    fighter.nameText = readout(container, "Name", "", TextStyle::Heading, at(0, 68).sized(520, 90));
    fighter.nameText->readsTags = false;

    Object& charges = node(container, "Charges", at(185, -8).sized(160, 90));
    fighter.powerUpCountText = readout(charges, "Count", "", TextStyle::Heading, at(62, 0).sized(100, 90));
    fighter.powerUpCountText->alignment = anchor::left;
    // Both icons lie on the same spot, so showing the charges calls for one of them to be switched
    // off.
    image(charges, "MachineGun", "icons/gatling", at(-35, 0).sized(88));
    image(charges, "Shotgun", "icons/shells", at(-35, 0).sized(88));
    charges.setActive(false);
    // Comes last, so that the name and the charges added above get the layer too.
    bar.object().setLayerOfTree(layers::NotPhisiks);
    return bar;
}

/// On his back, its shadow would be lost in his own.
Template slungRifle(int id) {
    // The id is captured by value because the function runs later, when the rifle is made. Parts
    // that are switched off are included, or they would cast a shadow once switched on.
    return {"Slung rifle", [id](Object& root) {
                for (MeshRenderer* part :
                     instantiate(heroRifle(id), root).allInChildren<MeshRenderer>(Inactive::Include))
                    part->castsShadow = false;
            }};
}

// Gives the looks controller the parts it changes. The hat object must already have a child named
// "Hats".
void makeDressable(const HeroFigure& figure) {
    auto& looks = figure.root.add<FaceAndClothController>();
    looks.face = figure.face;
    looks.skinnedMeshRenderer = figure.body;
    looks.hatContainer = figure.hat.child("Hats");
    looks.riffleContainer = figure.rifle;
}

// Some bots wear the player's own outfit, so he needs something to be told by.
void addGroundMark(Object& hero) {
    const MeshPtr mesh = cachedMesh("Hero mark", [](Model& m) {
        m.pen.variation = 0;
        m.ring({}, 0.85f, 0.72f, 0.02f, ink::green, 24);
    });
    Object& mark = hero.addChild("Mark", axis::up * 0.1f);
    mark.layer = layers::NotPhisiks;
    mark.add<MeshRenderer>(mesh, Material{.lit = false}).castsShadow = false;
}

// The order matters. The ragdoll comes before the head and spine bodies are fetched from the
// bones, and the layer is set on the whole tree before the name plate is added, which would
// otherwise lose its own layer.
void buildBot(Object& root, const Temper& temper) {
    const HeroFigure figure = kit::addHero(root, RiflePlace::OnBack);
    auto& bot = root.add<EnemyBot>();
    bot.enemyParts.shootPointLeft = topdown::holdRevolver(figure, Bone::LeftHand).shootPoint;
    bot.enemyParts.shootPointRight = topdown::holdRevolver(figure, Bone::RightHand).shootPoint;
    addRagdoll(figure, "", layers::Human);
    bot.enemyParts.headRB = figure.bone(Bone::Head).get<Body>();
    bot.enemyParts.bodyRB = figure.bone(Bone::Spine).get<Body>();
    bot.enemyParts.healthPackPrefab = healthPack();
    root.setLayerOfTree(layers::Human);
    root.setLocalScale(botScale);
    topdown::addWalkingBody(root, tags::Enemy, layers::Human);
    root.add<Animator>().graph = gunmanGraph();
    makeDressable(figure);
    // Tagged here and not in addShield, since the hero's shield is made by the same helper and
    // keeps its tag.
    addShield(root, bot).tag = tags::Enemy;
    bot.healthBar = addNamePlate(root, bot);

    bot.walkSpeed = temper.walkSpeed;
    bot.waitTimeout = temper.waitTimeout;
    bot.fireRate = temper.fireRate;
    bot.damage = temper.damage;
    bot.health = 85;
    bot.bulletSpeed = 15;
    bot.minMoveRadius = 3;
    bot.shootSqr = 8;
    bot.sensSqr = 9;
}

template <class Bullet>
void registerBullet(Color color) {
    // The inner function copies colour and width, as it is called long after registerBullet has
    // returned. Both templates carry the same Bullet component and differ in width: 0.15 for the
    // bullet, 0.12 for the pellet.
    const auto ofWidth = [color](float width) {
        return [=](Object& root) {
            topdown::buildBullet(root, color, width);
            root.add<Bullet>();
        };
    };
    registerTemplate(Bullet::templatePath, ofWidth(0.15f));
    registerTemplate(Bullet::pelletPath, ofWidth(0.12f));
}

} // namespace

void addHero(Object& sceneTop, Object& startPoint) {
    Object& root = sceneTop.addChild("Hero");
    auto& hero = root.add<HeroController>();
    makeDressable(topdown::outfitHero(hero));
    // The corpse gets a looks controller of its own, so it can be dressed like the living hero.
    hero.shootingParts.heroRagdollPrefab = {"Hero ragdoll",
                                            [](Object& corpse) { makeDressable(topdown::buildHeroRagdoll(corpse)); }};
    hero.healthBar = addNamePlate(root, hero);
    hero.healthBar->_red->get<ui::Image>().color = ink::green;
    hero.nameText->color = heroNameColor;
    addShield(root, hero);
    addGroundMark(root);

    Object& hitTrigger = root.addChild(HeroController::hitTriggerName);
    hitTrigger.layer = root.layer;
    hitTrigger.add<Collider>(CapsuleShape{0.38f, 1.8f}, Vec3{0, 0.95f, 0}).isTrigger = true;

    hero._heroSpawm = startPoint;
    // Five hits of 17 add up to exactly the 85 health of a bot; one point less would make it six.
    hero.damage = 17;
    hero.fireRate = 2.5f;
    hero.bulletSpeed = 20;
}

void addWardrobe(Object& sceneTop) {
    auto& wardrobe = sceneTop.addChild("FaceAndClothManager").add<FaceAndClothManager>();
    // Skins and rifles are numbered from 1; the first stands in for number 0 too.
    for (int skin = 0; skin <= looks::heroCount; ++skin) {
        // The lists hold one entry more than there are skins, so a skin's number is its index.
        // Textures and hats are pushed together and have to stay in step.
        wardrobe.allHeroCloathTexture.push_back(heroTexture(std::max(skin, 1)));
        wardrobe.allHeroHadMaterial.push_back(heroHat(std::max(skin, 1)));
    }
    for (int id = 0; id <= rifleCount; ++id)
        wardrobe.allHeroRiffles.push_back(slungRifle(std::max(id, 1)));
    wardrobe.faceMaterial = {.texture = faceAtlas()};
    wardrobe.clothMaterial = {.texture = heroTexture(undertakerSkin)};
}

std::vector<Template> botTemplates() {
    std::vector<Template> bots;
    // Each template copies its temper, so the three bots share buildBot and a name but not their
    // numbers.
    for (const Temper& temper : tempers)
        bots.emplace_back("EnemyBot", [temper](Object& root) { buildBot(root, temper); });
    return bots;
}

void registerBullets() {
    registerBullet<HeroBullet>(rgb(0xFFE45E));
    registerBullet<EnemyBullet>(rgb(0xFF3B2A));
}

} // namespace dustmark::Deathmatch
