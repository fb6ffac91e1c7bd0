/*
 * Builds the place that a target flees to: a trigger with a turning ring, a horse or other getaway
 * behind it, and the target's way there. It also registers the arrow template. The hero and the
 * target must be in the stage before addEscape runs, because it reads the hero's position and
 * searches the figures for the target.
 */
#include "content/sniper/props.h"

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/sniper/horseman.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/human.h"
#include "game/combat/traps/escape_zone.h"
#include "game/combat/traps/twist_object.h"
#include "game/core/game_controller.h"

namespace dustmark::sniper {
namespace {

using namespace kit::palette;

constexpr float zoneRadius = 1.3f;

void modelRing(kit::Model& m) {
    constexpr int dashes = 12;
    const auto bright = m.glowing();
    for (int dash = 0; dash < dashes; ++dash) {
        // Twelve dashes stand 30 degrees apart. At radius 1.3 that is about 0.68 between centres,
        // so dashes of 0.5 leave gaps. An even count lets the two colours alternate all the way
        // round.
        const auto turned = m.at({}, {0, 360.f * dash / dashes, 0});
        m.block({0, 0, zoneRadius}, {0.5f, 0.16f, 0.2f}, dash % 2 ? cream : red);
    }
}

// The outline's point is at the origin, so the arrow points down at whatever its object's position
// marks.
void modelArrow(kit::Model& m) {
    const kit::Outline arrow{{0, 0},          {0.42f, 0.48f},  {0.17f, 0.48f}, {0.17f, 0.85f},
                             {-0.17f, 0.85f}, {-0.17f, 0.48f}, {-0.42f, 0.48f}};
    const auto bright = m.glowing();
    m.extrude({}, arrow, 0.14f, rgb(0xF2382A));
    // The cream copy is larger and lowered by 0.11, so it reaches from -0.11 to 0.91 around the
    // red's 0 to 0.85. Being thinner, 0.08 against 0.14, it shows as a rim and does not cover the
    // red.
    const auto outline = m.at({0, -0.11f, 0}, {}, {1.3f, 1.2f, 1});
    m.extrude({}, arrow, 0.08f, cream);
}

Human& targetOf(const Stage& stage) {
    // Inactive figures count too, so a target that is not yet switched on is still found. The
    // first one is taken.
    for (Human* human : stage.figures.allInChildren<Human>(Inactive::Include))
        if (human->humanBanditType == Human::HumanBanditType::target)
            return *human;
    fail("only a target can escape, and the level has none");
}

void sendTargetTo(Stage& stage, Vec3 goal) {
    Human& target = targetOf(stage);
    // Health set by hand in the level is left alone.
    if (target.RandomizerHPSystem != Human::RandomizerHPSystemEnum::byHand)
        target.TypeLevelHpSystem = EnemyDataLevelHpSystem::EnemyType::escape;
    // Added at the end, so the target first walks the points it already has.
    target.wayPointsBandit.emplace_back(stage.addWayPoint(goal, "escape", target.object()));
}

/// It stands beyond the zone and shows the hero its side.
void addGetaway(Stage& stage, Entry& entry, const Object& zone) {
    const auto kind = entry.get<std::string>("getaway", "horse");
    if (kind == "none")
        return;
    Object& getaway = stage.stuff.addChild("Getaway", zone.pointToWorld({0, 0, zoneRadius + 1.3f}),
                                           zone.rotation() * euler(0, -90, 0));
    if (kind == "horse")
        makeHorse(getaway, entry);
    else
        kit::buildPieces(getaway, stage.climate, {{.kind = kind}});
}

} // namespace

void addEscape(Stage& stage, Entry& entry) {
    Object& zone = placeProp(stage, entry, "Escape_Zone");
    zone.add<EscapeZone>();
    // Its radius is 1, which is 0.3 inside the ring, so whoever sets it off is clearly within the
    // marked circle.
    zone.add<Collider>(CapsuleShape{zoneRadius - 0.3f, 4}, axis::up).isTrigger = true;
    // Flattened first, so a hero on a roof does not tilt the direction. The point then lies 3
    // towards him and 2 up in world space, however the zone is turned.
    const Vec3 towardsHero = normalized(flat(stage.controller.hero->position() - zone.position()));
    zone.addChild("pointToGo").setPosition(zone.position() + 3.f * towardsHero + 2.f * axis::up);

    Object& ring = zone.addChild("Ring");
    ring.add<MeshRenderer>(kit::cachedMesh("Escape ring", modelRing)).castsShadow = false;
    ring.add<TwistObject>()._speedRotation = 0.8f;

    sendTargetTo(stage, zone.position());
    addGetaway(stage, entry, zone);
}

void registerEscapeArrow() {
    registerTemplate("prebaf/VFX/arrow_pitboss", [](Object& root) {
        // Above the health bar and its star.
        root.setLocalPosition({0, 3.6f, 0});
        root.add<MeshRenderer>(kit::cachedMesh("Escape arrow", modelArrow)).castsShadow = false;
        root.add<PitBossArrowBeh>();
    });
}

} // namespace dustmark::sniper
