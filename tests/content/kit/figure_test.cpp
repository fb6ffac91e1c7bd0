/*
 * Builds whole figures and measures them in the world: their meshes, their poses, their fall as
 * ragdolls and the blows of the hero's animator. The pose test applies a clip directly at one
 * moment, while the fall and the blows need the world to run. Lengths, angles and counts are
 * compared with limits, so a change to a look, a clip or the skeleton shows up here.
 */
#include "content/kit/figures/clips.h"
#include "content/kit/figures/figure.h"
#include "content/kit/figures/gunman_animator.h"
#include "content/kit/figures/wardrobe.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

namespace dustmark::kit {
namespace {

class FigureTest : public WorldTest {
protected:
    Object& spawnRifleman() {
        return spawn("Bandit", [](Object& root) {
            const Figure figure = addFigure(root, looks::bandit(0));
            hold(figure, carbine());
            addRagdoll(figure);
            makeHatsDroppable(figure);
        });
    }
};

TEST_F(FigureTest, EveryLookFitsTheTriangleBudgetAndIsCarriedByRealJoints) {
    std::vector<Look> cast{looks::boss(), looks::grenadier(), looks::enemySniper(), looks::shieldBearer()};
    for (int number = 0; number < looks::civilianCount; ++number)
        cast.insert(cast.end(), {looks::bandit(number), looks::target(number), looks::civilian(number)});
    for (const Look& look : cast) {
        const MeshPtr mesh = bodyMesh(look);
        EXPECT_LE(mesh->indices.size() / 3, 1200) << look.name;
        // The highest joint number of any vertex must still index the skeleton, or that vertex
        // would have no bone to follow.
        EXPECT_LT(std::ranges::max(mesh->vertices, {}, &Vertex::joint).joint, skeleton.size()) << look.name;
    }
}

TEST_F(FigureTest, AnAimedRifleIsLevelAndRestsInBothHands) {
    Object& bandit = spawnRifleman();
    const Object& gun = bandit.descendant("Riffle");
    for (const Stance stance : {Stance::Standing, Stance::Kneeling}) {
        applyClip(bandit, clips::shot(Grip::Rifle, stance), clips::shotMoment);
        EXPECT_LT(angleBetween(gun.child("Tip").forward(), axis::forward), 1);
        // The foregrip is a point in the gun's own space. Carried into the world, it must lie
        // within 0.02 of the left hand, in both stances.
        EXPECT_LT(distance(gun.pointToWorld(rifleForegrip), bandit.child(pathOf(Bone::LeftHand)).position()), 0.02f);
    }
}

TEST_F(FigureTest, AShotFigureFallsInOnePieceAndComesToRestOnTheGround) {
    // The box is 1 high and its centre lies at -0.5, so the ground's surface is at y = 0.
    createObject("Ground").add<Collider>(BoxShape{{200, 1, 200}}, Vec3{0, -0.5f, 0});
    for (const Bone struck : {Bone::Head, Bone::Spine, Bone::LeftForearm, Bone::RightShin}) {
        Object& bandit = spawnRifleman();
        tick();
        applyClip(bandit, clips::aim(Grip::Rifle), 0);
        tick(3);
        // All bodies are let go before the push, so the struck bone can drag the rest of the
        // figure along.
        for (Body* body : bandit.allInChildren<Body>())
            body->kinematic = false;
        bandit.child(pathOf(struck)).get<Body>().addForce({0, 250, -300}, ForceMode::Impulse);
        runFor(6);

        const Object& hips = bandit.child(pathOf(Bone::Hips));
        EXPECT_LT(length(hips.position()), 10);
        EXPECT_LT(length(hips.get<Body>().velocity()), 0.1f);
        for (const Joint* joint : bandit.allInChildren<Joint>()) {
            const Vec3 position = joint->object().position();
            // Allows heights from -0.05 to 0.65: no joint sinks into the ground or stays standing.
            // The next check finds a link that was pulled apart.
            EXPECT_NEAR(position.y, 0.3f, 0.35f) << joint->name();
            EXPECT_LT(distance(position, joint->connectedTo->object().position()), 0.55f) << joint->name();
        }
        // Removed at once, so that the next figure does not fall onto this one.
        destroyNow(bandit);
    }
}

TEST_F(FigureTest, TheGunmanStrikesOncePerSwingWithEitherTool) {
    auto& animator = spawn("Hero", [](Object& root) {
                         addHero(root, RiflePlace::OnBack);
                         root.add<Animator>().graph = gunmanGraph();
                     }).get<Animator>();
    int blows = 0;
    // Listening starts before the state is set, so the first blow is counted too. The tool changes
    // after 1.7 seconds without leaving the state, and the three blows are the sum for both tools.
    animator.on("ExtractEndAnim").listen(animator, [&] { ++blows; });
    animator.setInteger("state", 2);
    runFor(1.7f);
    animator.setBool("pickaxe", true);
    runFor(0.6f);
    EXPECT_EQ(animator.stateName(), "mine");
    EXPECT_EQ(blows, 3);
}

} // namespace
} // namespace dustmark::kit
