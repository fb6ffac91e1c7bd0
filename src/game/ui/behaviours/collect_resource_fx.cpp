/*
 * Sends bursts of particles from one object to another and reports each arrival by its running
 * number. A spawn takes an idle system, emits from the source and starts a routine, which calls
 * advance once a frame until no particle is left or the target is gone. The systems list is shared
 * by both kinds of flight.
 */
#include "game/ui/behaviours/collect_resource_fx.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace dustmark {
namespace {

constexpr Vec3 upwards{-90, 0, 0};
constexpr float swapDelay = 0.33f, swapSpeed = 25, swapRadius = 0.1f;
constexpr Vec3 swapLift{0, 2, 0};

} // namespace

ParticleSystem& CollectResourceFx::takeSystem() {
    if (systems.empty())
        systems.push_back(originalPs);
    // A system without living particles is free again, so the pool grows only when all of its
    // systems are in use.
    for (const auto& system : systems)
        if (system->particleCount() == 0)
            return *system;
    auto& copy = clone(originalPs->object(), originalPs->object().parent()).get<ParticleSystem>();
    copy.clear();
    systems.push_back(copy);
    return copy;
}

void CollectResourceFx::SpawnParticlesSwap(int count, const Object& from, Object& to,
                                           std::function<void(int)> onDestination) {
    ParticleSystem& system = takeSystem();
    system.object().setPose(from.position(), euler(upwards));
    system.emit(count);
    startRoutine(flySwap({system, to, std::move(onDestination)}));
}

void CollectResourceFx::SpawnParticlesBlast2(int count, const Object& from, Object& to,
                                             std::function<void(int, const std::string&)> onDestination) {
    ParticleSystem& system = takeSystem();
    system.object().setPosition(from.position());
    system.emit(count);
    // advance calls its callback untested, so an empty one is caught here. The name is copied
    // because the source may be gone on arrival.
    const auto report = [onDestination, source = from.name](int arrived) {
        if (onDestination)
            onDestination(arrived, source);
    };
    startRoutine(flyBlast({system, to, report}));
}

void CollectResourceFx::Flight::advance(Vec3 goal, float step, float radius, float keptVelocity) {
    std::vector<Particle> particles = system->particles();
    const int arrivedBefore = arrived;
    for (Particle& particle : particles) {
        particle.velocity *= keptVelocity;
        particle.position = moveTowards(particle.position, goal, step);
        if (distance(particle.position, goal) < radius) {
            particle.remainingLifetime = 0;
            ++arrived;
        }
    }
    system->setParticles(std::move(particles));
    // If 3 had arrived and 2 more do now, the callback gets 4 and then 5, after the particles are
    // stored.
    for (int number = arrivedBefore + 1; number <= arrived; ++number)
        onDestination(number);
}

Routine CollectResourceFx::flySwap(Flight flight) {
    co_await seconds(swapDelay);
    for (float flown = 0; flight.system->particleCount() > 0 && flight.to;) {
        flown += time().delta;
        // The speed grows with the square of the time: about 25 at the start, 29 after 2 seconds
        // of flight.
        flight.advance(flight.to->position() + swapLift, (flown * flown + swapSpeed) * time().delta, swapRadius, 1);
        co_await endOfFrame();
    }
}

Routine CollectResourceFx::flyBlast(Flight flight) {
    for (float flown = 0; flight.system->particleCount() > 0 && flight.to;) {
        const float delta = time().delta;
        flown += delta;
        flight.advance(flight.to->position(), speedCurve.at(flown) * speedMult * delta, destRadius, 1 - delta);
        co_await endOfFrame();
    }
    // Particles without a goal are removed, which also frees the system for the next spawn.
    if (!flight.to)
        flight.system->clear();
}

} // namespace dustmark
