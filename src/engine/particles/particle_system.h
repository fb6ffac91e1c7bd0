#pragma once

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

#include <optional>

namespace dustmark {

/// A value drawn anew for each particle.
struct Span {
    float low, high;

    constexpr Span(float value) : low(value), high(value) {}
    constexpr Span(float from, float to) : low(from), high(to) {}
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 angles;
    Vec3 spin;
    float size = 1;
    Color color;
    float startLifetime = 1;
    /// 0 removes the particle at once.
    float remainingLifetime = 1;
    /// Stays the same through the particle's life.
    std::uint32_t id = 0;
};

/// Emits, moves and draws particles. Playing, stopping and clearing also reach the systems below it.
/// The object's scale multiplies sizes, speeds and the emitter. Deactivating it removes the particles.
class ParticleSystem : public Component {
public:
    enum class Emitter { Point, Sphere, Hemisphere, Cone, Disc, Box };
    enum class WhenDone { Stay, Deactivate, Destroy };
    struct Burst {
        float time;
        int count;
    };

    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    /// Particles stay behind when the object moves. Otherwise their positions are in the object's space.
    bool worldSpace = true;
    /// What becomes of the object when this system and those below it have run out. Set before the system plays.
    WhenDone whenDone = WhenDone::Stay;
    int maxParticles = 500;

    float ratePerSecond = 0;
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    // The motion comes right after the emission, since both are read in every tick.
    /// A multiple of the physics' gravity.
    float gravity = 0;
    float drag = 0;
    /// Particles bounce on the plane through this object, across its y.
    Ref<Object> collisionPlane;
    float bounce = 0.4f;

    /// A cone and a hemisphere open along z; a disc lies across it.
    Emitter emitter = Emitter::Point;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize{1.f};
    /// The emitter's pose in the object's space.
    Vec3 emitterPosition, emitterAngles;
    /// Added to each particle's first velocity, and not turned with the object: a throw upwards, a breeze.
    Vec3 drift;

    Span lifetime = 1, speed = 1, size = 1, spin = 0;
    bool randomRotation = true;
    Color color;
    /// When set, each particle's colour lies between `color` and this.
    std::optional<Color> otherColor;
    /// When set, the colour that a particle has reached at its end.
    std::optional<Color> endColor;
    // Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}};
    /// Null draws squares that face the camera.
    MeshPtr mesh;
    /// Lengthens those squares along their way by this many seconds of travel: sparks.
    float stretch = 0;
    /// Draws them this much nearer to the camera, but no larger, so that the ground does not cut them off.
    float nearer = 0;
    Material material{.blend = Blend::Alpha, .lit = false};

    void play();
    /// Ends the emission; the particles live on.
    void stop();
    void clear();
    void emit(int count);
    void emitAt(Vec3 worldPosition, int count);
    /// Emitting, or with particles left.
    bool isPlaying() const;

    const std::vector<Particle>& particles() const { return _particles; }
    void setParticles(std::vector<Particle> particles);
    int particleCount() const { return static_cast<int>(_particles.size()); }

private:
    friend class ParticleClock;

    void onEnable() override;
    void onDisable() override;

    void begin();
    void advance(float delta);
    void emitOver(float delta);
    void addParticle(Vec3 worldOrigin);
    void move(Particle& particle, Vec3 pull, float delta) const;
    void bounceOffPlane();
    void finishIfDone();
    /// Puts an enabled system back on the clock's list.
    void wake();
    /// Emitting, with particles, freshly enabled, or yet to carry out `whenDone`: the clock visits only these.
    bool needsVisits() const;
    float draw(Span span) { return _random.range(span.low, span.high); }
    /// A particle's place and direction, in the emitter's space.
    Ray drawStart();

    std::vector<Particle> _particles;
    Random _random;
    std::uint32_t _lastId = 0;
    bool _emitting = false;
    /// It has played or emitted, and `whenDone` is yet to be carried out.
    bool _begun = false;
    /// `playOnEnable` is looked at only after the object's maker has had its say.
    bool _newlyEnabled = false;
    float _time = 0;
    float _particlesOwed = 0;
    std::optional<Vec3> _lastPosition;
    /// Counts up in the order in which systems are enabled; 0 while disabled.
    Transient<std::uint64_t> _enabledAt;
    /// It is on the clock's list of systems that need visits.
    Transient<bool> _awake;
};

} // namespace dustmark
