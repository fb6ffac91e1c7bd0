/*
 * Emits particles, moves them and removes them when their lifetime ends. One clock per launch
 * visits the systems on its awake list in each particle phase: it advances them all, then lets
 * finished ones destroy or deactivate their objects, and last drops those that need no more
 * visits. Whatever gives an idle system work must therefore call wake(), or nothing will move.
 * play(), stop() and clear() act on all systems in the object's children as well.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace dustmark {
namespace {

// The share of its sliding speed and spin that a particle keeps at each bounce.
constexpr float groundGrip = 0.6f;
// A longer move within a tick is a jump, which leaves no trail.
constexpr float longestTrailStep = 10;

} // namespace

/// Advances the running particle systems of a launch, in the order in which they were enabled. Most of them have
/// nothing to do most of the time (each gun's muzzle flash waits for a shot), so only those that need visits are on
/// its list, and an idle system costs nothing.
class ParticleClock {
public:
    // The callback holds `this`, so the clock must not move while the world can still call it.
    ParticleClock() {
        world().onPhase(Phase::Particles, [this] { advance(); });
    }

    // The number is set before waking, because the list is sorted by it. Numbers start at 1; 0
    // marks a disabled system.
    void enable(ParticleSystem& system) {
        *system._enabledAt = ++_enablings;
        wake(system);
    }

    void disable(ParticleSystem& system) {
        if (std::exchange(*system._awake, false))
            std::erase(_awake, &system);
        *system._enabledAt = 0;
    }

    // The system must not be on the list yet, which ParticleSystem::wake() checks. With 2, 5 and 9
    // awake, number 7 goes in between 5 and 9.
    void wake(ParticleSystem& system) {
        *system._awake = true;
        const auto later = std::ranges::upper_bound(_awake, *system._enabledAt, {},
                                                    [](const ParticleSystem* other) { return *other->_enabledAt; });
        _awake.insert(later, &system);
    }

    /// Apart from the game's generator, so that an effect more or less changes nothing else.
    Random seeds;

private:
    void advance() {
        // Safe to walk directly: a system that emits here calls wake(), but it is already awake,
        // so the list stays as it is.
        for (ParticleSystem* system : _awake)
            system->advance(system->unscaledTime ? time().realDelta : time().delta);
        // Works on a copy, since finishing can switch objects off and so take systems out of
        // `_awake`; running() skips those stopped by an earlier one.
        for (ParticleSystem* system : std::vector{_awake})
            if (system->running())
                system->finishIfDone();
        std::erase_if(_awake, [](ParticleSystem* system) { return !(*system->_awake = system->needsVisits()); });
    }

    std::vector<ParticleSystem*> _awake;
    std::uint64_t _enablings = 0;
};

void ParticleSystem::onEnable() {
    ParticleClock& clock = perLaunch<ParticleClock>();
    _random = Random{clock.seeds.bits()};
    // Starting is left to the first advance(), so a stop() before it still prevents the play on
    // enable.
    _newlyEnabled = true;
    clock.enable(*this);
}

void ParticleSystem::onDisable() {
    perLaunch<ParticleClock>().disable(*this);
    _particles.clear();
    _emitting = _begun = _newlyEnabled = false;
}

void ParticleSystem::play() {
    // A loop that is still emitting is left alone; anything else starts over, with its living
    // particles kept.
    for (ParticleSystem* system : object().allInChildren<ParticleSystem>())
        if (system->running() && !(system->loop && system->_emitting))
            system->begin();
}

void ParticleSystem::begin() {
    wake();
    _emitting = _begun = true;
    _newlyEnabled = false;
    _time = _particlesOwed = 0;
    // Otherwise the first tick would lay a trail from where the system last emitted.
    _lastPosition.reset();
}

void ParticleSystem::stop() {
    // Living particles run out their time; only new ones cease.
    for (ParticleSystem* system : object().allInChildren<ParticleSystem>())
        system->_emitting = system->_newlyEnabled = false;
}

void ParticleSystem::clear() {
    for (ParticleSystem* system : object().allInChildren<ParticleSystem>())
        system->_particles.clear();
}

void ParticleSystem::emit(int count) {
    emitAt(object().position(), count);
}

void ParticleSystem::emitAt(Vec3 worldPosition, int count) {
    for (; count > 0 && running() && particleCount() < maxParticles; --count)
        addParticle(worldPosition);
}

bool ParticleSystem::isPlaying() const {
    return _emitting || (_newlyEnabled && playOnEnable) || !_particles.empty();
}

void ParticleSystem::setParticles(std::vector<Particle> particles) {
    _particles = std::move(particles);
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    wake();
}

void ParticleSystem::advance(float delta) {
    // The flag is spent even in a tick without time, so a paused game still begins the system.
    if (std::exchange(_newlyEnabled, false) && playOnEnable)
        begin();
    if (delta <= 0 || !isPlaying())
        return;
    Vec3 pull = physics::gravity() * gravity;
    // Local particles move in the object's axes, so the world's gravity is turned into them.
    if (!worldSpace)
        pull = inverse(object().rotation()) * pull;
    for (Particle& particle : _particles)
        move(particle, pull, delta);
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (collisionPlane)
        bounceOffPlane();
    // Comes last, so new particles are neither moved nor aged in the tick that makes them.
    if (_emitting)
        emitOver(delta);
}

void ParticleSystem::move(Particle& particle, Vec3 pull, float delta) const {
    particle.remainingLifetime -= delta;
    // The clamp keeps strong drag from reversing the motion: drag 20 over 0.1 s would give a
    // factor of -1, and gives 0 instead.
    particle.velocity = (particle.velocity + pull * delta) * clamp01(1 - drag * delta);
    particle.position += particle.velocity * delta;
    particle.angles += particle.spin * delta;
}

void ParticleSystem::bounceOffPlane() {
    Vec3 origin = collisionPlane->position(), normal = collisionPlane->up();
    if (!worldSpace) {
        origin = object().pointToLocal(origin);
        normal = inverse(object().rotation()) * normal;
    }
    for (Particle& particle : _particles) {
        const float height = dot(particle.position - origin, normal), rise = dot(particle.velocity, normal);
        // Particles already on their way out are left alone, or their speed would be turned back
        // into the plane.
        if (height >= 0 || rise >= 0)
            continue;
        particle.position -= normal * height;
        // With an upward normal and a bounce of 0.5, a velocity of (2, -4, 0) becomes (1.2, 2, 0).
        particle.velocity = (particle.velocity - normal * rise) * groundGrip - normal * rise * bounce;
        particle.spin *= groundGrip;
    }
}

void ParticleSystem::emitOver(float delta) {
    const float end = _time + delta;
    // The second case catches bursts after a loop wraps: with a duration of 2, a tick from 1.9 to
    // 2.1 also fires those before 0.1.
    for (const Burst& burst : bursts)
        if ((burst.time >= _time && burst.time < end) || (loop && burst.time < end - duration))
            emit(burst.count);

    const Vec3 to = object().position();
    const Vec3 from = _lastPosition && distance(*_lastPosition, to) < longestTrailStep ? *_lastPosition : to;
    _lastPosition = to;
    // Fractions carry over: 25 per second at 0.1 s owes 2.5, so 2 are made now and 3 in the next
    // tick. Those refused at `maxParticles` are not owed again.
    _particlesOwed += ratePerSecond * delta + ratePerDistance * distance(from, to);
    const int count = floorToInt(_particlesOwed);
    _particlesOwed -= static_cast<float>(count);
    for (int made = 1; made <= count && particleCount() < maxParticles; ++made)
        addParticle(lerp(from, to, static_cast<float>(made) / static_cast<float>(count)));

    _time = end < duration ? end : end - duration;
    _emitting = loop || end < duration;
}

Ray ParticleSystem::drawStart() {
    switch (emitter) {
    case Emitter::Point: return {{}, _random.onSphere()};
    case Emitter::Sphere:
    case Emitter::Hemisphere: {
        Vec3 direction = _random.onSphere();
        if (emitter == Emitter::Hemisphere)
            direction.z = std::abs(direction.z);
        // The cube root spreads particles evenly through the volume; a plain random radius would
        // crowd them at the centre.
        return {direction * radius * std::cbrt(_random.value()), direction};
    }
    case Emitter::Cone: {
        const Vec2 spot = _random.insideCircle();
        // The tilt grows from 0 in the middle to `coneAngle` at the rim, so at half the radius a
        // cone of 30 degrees leans 15.
        const float tilt = radians(coneAngle) * length(spot);
        return {Vec3{spot * radius, 0}, Vec3{normalized(spot) * std::sin(tilt), std::cos(tilt)}};
    }
    case Emitter::Disc: {
        const Vec2 spot = _random.insideCircle();
        return {Vec3{spot * radius, 0}, Vec3{normalized(spot), 0}};
    }
    case Emitter::Box: break;
    }
    return {Vec3{_random.value(), _random.value(), _random.value()} * boxSize - boxSize * 0.5f, axis::forward};
}

void ParticleSystem::addParticle(Vec3 worldOrigin) {
    const Ray start = drawStart();
    const Quat aim = euler(emitterAngles);
    Particle particle{.position = emitterPosition + aim * start.origin,
                      .velocity = aim * start.direction * draw(speed) + inverse(object().rotation()) * drift,
                      .size = draw(size)};
    particle.startLifetime = particle.remainingLifetime = draw(lifetime);
    particle.color = otherColor ? lerp(color, *otherColor, _random.value()) : color;
    const float spinSpeed = draw(spin);
    particle.spin = (mesh ? _random.onSphere() : axis::forward) * spinSpeed;
    if (randomRotation)
        particle.angles = mesh ? eulerAngles(_random.rotation()) : axis::forward * _random.range(0.f, 360.f);
    particle.id = ++_lastId;
    if (worldSpace) {
        const float scale = std::abs(object().worldScale().x);
        particle.position = worldOrigin + object().rotation() * particle.position * scale;
        particle.velocity = object().rotation() * particle.velocity * scale;
        particle.size *= scale;
    } else {
        particle.position += object().pointToLocal(worldOrigin);
    }
    _particles.push_back(particle);
    // Set here too, so that particles from emit() without play() also lead to `whenDone`.
    _begun = true;
    wake();
}

void ParticleSystem::wake() {
    // Disabled systems stay off the list, and awake ones must not be entered twice.
    if (*_enabledAt != 0 && !*_awake)
        perLaunch<ParticleClock>().wake(*this);
}

bool ParticleSystem::needsVisits() const {
    // The last case keeps a system that has run out on the list until finishIfDone() has acted,
    // which may have to wait for its children.
    return _newlyEnabled || isPlaying() || (_begun && whenDone != WhenDone::Stay);
}

void ParticleSystem::finishIfDone() {
    if (whenDone == WhenDone::Stay || !_begun || isPlaying() ||
        std::ranges::any_of(object().allInChildren<ParticleSystem>(), &ParticleSystem::isPlaying))
        return;
    // Cleared first, so that one run ends only once.
    _begun = false;
    if (whenDone == WhenDone::Destroy)
        destroy(object());
    else
        object().setActive(false);
}

} // namespace dustmark
