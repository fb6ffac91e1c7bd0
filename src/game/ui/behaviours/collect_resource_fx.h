#pragma once

#include "engine/base/curve.h"
#include "engine/scene/object.h"
#include "game/ui/waiting_effect.h"

namespace dustmark {

class ParticleSystem;

/// Flies particles from one object of the world to another, and reports how many have arrived.
class CollectResourceFx : public WaitingEffect {
public:
    // ---- Set on the scene object.

    /// Simulated in world space. It is copied whenever every system is busy.
    Ref<ParticleSystem> originalPs;
    float speedMult = 1;
    float destRadius = 0.1f;
    /// Of a blast, over its seconds.
    Curve speedCurve{{0, 1}};

    /// Throws the particles up, then draws them to a point above `to`.
    void SpawnParticlesSwap(int count, const Object& from, Object& to, std::function<void(int)> onDestination);
    /// Scatters the particles and draws them in at once. The callback also gets the name of `from`.
    void SpawnParticlesBlast2(int count, const Object& from, Object& to,
                              std::function<void(int, const std::string&)> onDestination);

private:
    struct Flight {
        Ref<ParticleSystem> system;
        Ref<Object> to;
        std::function<void(int)> onDestination;
        int arrived = 0;

        void advance(Vec3 goal, float step, float radius, float keptVelocity);
    };

    ParticleSystem& takeSystem();
    Routine flySwap(Flight flight);
    Routine flyBlast(Flight flight);

    Refs<ParticleSystem> systems;
};

} // namespace dustmark
