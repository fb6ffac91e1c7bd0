/*
 * Runs particle systems through emission, idling, rewriting and collision, mostly by counting live
 * particles after a stretch of ticks. Systems draw random numbers without touching the game's
 * generator, and one that has gone idle must wake whenever something gives it particles again.
 */
#include "engine/particles/particle_system.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using Particles = WorldTest;

TEST_F(Particles, BurstsAndRatesEmitOncePerPassAndLeaveTheGamesGeneratorAlone) {
    Random before = rng();
    auto& system = createObject("effect").add<ParticleSystem>();
    system.lifetime = 100;
    system.bursts = {{0, 100}, {0.5f, 10}};
    system.ratePerSecond = 4;
    system.loop = true;
    runFor(2.4f);
    // Passes begin at 0, 1 and 2 s, so the first burst fires three times and the one at 0.5 twice.
    // The rate adds 4 * 2.4 = 9.6, of which 9 are whole. None expires within its lifetime of 100.
    EXPECT_EQ(system.particleCount(), 3 * 100 + 2 * 10 + 9);
    system.stop();
    runFor(1);
    EXPECT_EQ(system.particleCount(), 329);
    EXPECT_EQ(rng().bits(), before.bits());
}

TEST_F(Particles, PlayingReachesChildrenAndTheObjectGoesWhenTheLastHasRunOut) {
    const Ref<Object> root = createObject("effect");
    auto &flash = root->add<ParticleSystem>(), &smoke = root->addChild("smoke").add<ParticleSystem>();
    for (ParticleSystem* system : {&flash, &smoke}) {
        system->playOnEnable = false;
        system->duration = 0.1f;
        system->bursts = {{0, 3}};
    }
    smoke.lifetime = 2;
    flash.whenDone = ParticleSystem::WhenDone::Destroy;
    // A system that has not played yet does not count as done, so the object survives the wait.
    runFor(3);
    ASSERT_TRUE(root);
    flash.play();
    runFor(1.5f);
    EXPECT_EQ(flash.particleCount(), 0);
    EXPECT_EQ(smoke.particleCount(), 3);
    // At 2.1 s the smoke has outlived its 2 s. Both references are dead from here, and only the
    // Ref may still be asked.
    runFor(0.6f);
    EXPECT_FALSE(root);
}

TEST_F(Particles, AnIdleSystemWakesToEmittingRewritingAndEnabling) {
    auto& system = createObject("flash").add<ParticleSystem>();
    system.playOnEnable = false;
    system.lifetime = 0.5f;
    system.bursts = {{0, 3}};
    runFor(1);
    system.emit(2);
    runFor(1);
    EXPECT_EQ(system.particleCount(), 0);
    system.setParticles({{.remainingLifetime = 0.5f}});
    runFor(1);
    EXPECT_EQ(system.particleCount(), 0);
    system.playOnEnable = true;
    // Switching the object off and on counts as enabling, which starts the burst.
    system.object().setActive(false);
    system.object().setActive(true);
    runFor(0.25f);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(Particles, CanBeRewrittenAndComeToRestOnAPlane) {
    auto& system = createObject("chips").add<ParticleSystem>();
    system.lifetime = 10;
    system.gravity = 1;
    system.collisionPlane = createObject("floor");
    system.emitAt({0, 2, 0}, 3);
    std::vector<Particle> particles = system.particles();
    // A particle without lifetime left is dropped when the list is set, and the third moves up to
    // index 1, recognised by its id.
    particles[1].remainingLifetime = 0;
    system.setParticles(particles);
    ASSERT_EQ(system.particleCount(), 2);
    EXPECT_EQ(system.particles()[1].id, particles[2].id);
    runFor(4);
    for (const Particle& particle : system.particles())
        EXPECT_NEAR(particle.position.y, 0, 0.01f);
}

} // namespace
} // namespace dustmark
