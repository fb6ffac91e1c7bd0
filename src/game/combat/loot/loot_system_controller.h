#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace dustmark {

class CameraControll;
class Human;
class LootSystemUI;

/// Throws one kind of loot out of the figures that die, and later hands each piece to the screen. It is only for the
/// eye: the level controller credits the rewards.
class LootSystemController : public Component {
public:
    /// A piece, with a body.
    Template worldParticlePref;
    Ref<LootSystemUI> UI;

    /// `aimRig` is empty in first person.
    void Init(Ref<CameraControll> aimRig, int levelReward, int enemiesCount, std::function<bool()> isLast,
              float lifeTimeMult);

    // Only the first of these for each figure drops anything. Without a hit, the loot starts at the body.
    void OnBodyDeath(const Human& h, const RayHit& hit) { EmitLoot(h, 1, hit, {}, noOverride); }
    void OnHeadshotDeath(const Human& h, const RayHit& hit) { EmitLoot(h, 3, hit, {}, noOverride); }
    void OnExplosiveDeath(const Human& h, std::optional<Vec3> fromPoint) { EmitLoot(h, 3, {}, fromPoint, noOverride); }
    void OnDeathCustom(const Human& from, int count, const RayHit& hit, std::optional<Vec3> explosionPoint,
                       int overrideParticleReward) {
        EmitLoot(from, count, hit, explosionPoint, overrideParticleReward);
    }

    void ForceCollectAllParticles() { collectDueBy(infinity); }

private:
    static constexpr int noOverride = -1;

    struct WorldParticle {
        Ref<Body> Rigidbody;
        double SpawnTime;
        float Lifetime;
        float RewardValue;
    };

    void onUpdate() override { collectDueBy(time().now); }
    void EmitLoot(const Human& from, int count, const RayHit& hit, std::optional<Vec3> explosionPoint, int reward);
    void throwPiece(Vec3 start, Vec3 velocity, float reward);
    void collectDueBy(double moment);

    std::vector<WorldParticle> spawnedParticles;
    float particleLifeTimeMult = 1;
    float rewardPerEnemy = 0;
    std::function<bool()> islastEnemy;
    Refs<const Human> alreadyEmited;
};

} // namespace dustmark
