#pragma once

#include "content/kit/modelling/palette.h"
#include "engine/particles/particle_system.h"

#include <string_view>

namespace dustmark::kit::effects {

/// How one layer's particles set out. A count of 0 is for a layer that `stream` keeps going.
struct Spray {
    int count = 0;
    Span lifetime = 1, speed = 0, size = 1;
    Color color;
    std::optional<Color> otherColor;
};

enum class Piece { Chunk, Splinter, Shard, Paper, Coin };

/// The particle systems of one effect: the first goes on the effect's object, each later one on a child of it.
/// Each method adds one in a style of its own, which the recipe then adjusts.
class Layers {
public:
    explicit Layers(Object& object) : _object(object) {}

    /// Faceted balls of smoke or dust, which swell, slow down and shrink away.
    ParticleSystem& puffs(const Spray& spray);
    /// The same, shining in their own colours and cooling to red.
    ParticleSystem& flames(const Spray& spray);
    /// Solid bits that tumble and fall.
    ParticleSystem& pieces(Piece piece, const Spray& spray);
    /// Bright streaks along their way.
    ParticleSystem& sparks(const Spray& spray);
    /// Pictures of assets/pictures/effects that pop up and shrink away.
    ParticleSystem& sprites(std::string_view picture, const Spray& spray);
    /// One picture that grows as it fades: a shock wave, a glow.
    ParticleSystem& wave(std::string_view picture, float size, float lifetime, Color color);
    /// The tongue of fire in front of a barrel.
    ParticleSystem& blaze(float length, float lifetime);

    ParticleSystem& first() const { return *_first; }

private:
    ParticleSystem& add(std::string name, const Spray& spray);

    Object& _object;
    ParticleSystem* _first = nullptr;
};

/// Sends the particles along the object's z, within that many degrees of it.
ParticleSystem& forwards(ParticleSystem& system, float spread, float radius = 0);
/// Lets them start anywhere in a ball, and throws them up at that speed.
ParticleSystem& scattered(ParticleSystem& system, float radius, float lift = 0);
/// Sends them outwards along the ground.
ParticleSystem& outwards(ParticleSystem& system, float radius, float lift = 0);
/// Makes a layer run from the moment it is enabled, without end.
ParticleSystem& stream(ParticleSystem& system, float perSecond);

} // namespace dustmark::kit::effects
