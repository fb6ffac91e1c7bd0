/*
 * Turns a death into loot pieces with physics, and each piece into a screen icon when its time is
 * up. The death calls all end in EmitLoot, which throws the pieces and records them in
 * spawnedParticles; collectDueBy empties that list each frame, or at once after the last enemy.
 * Init must come before the first death, because EmitLoot calls islastEnemy and uses the reward
 * share.
 */
#include "game/combat/loot/loot_system_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/combat/human.h"
#include "game/combat/loot/loot_system_ui.h"

namespace dustmark {

void LootSystemController::Init(Ref<CameraControll> aimRig, int levelReward, int enemiesCount,
                                std::function<bool()> isLast, float lifeTimeMult) {
    islastEnemy = std::move(isLast);
    particleLifeTimeMult = lifeTimeMult;
    // Divided as floats so that fractions survive: 100 for 3 enemies is 33.33 each.
    rewardPerEnemy = static_cast<float>(levelReward) / static_cast<float>(enemiesCount);
    UI->Init(aimRig);
}

void LootSystemController::EmitLoot(const Human& from, int count, const RayHit& hit, std::optional<Vec3> explosionPoint,
                                    int reward) {
    // A count of zero or less returns before the figure is recorded, so it does not use up its one
    // drop.
    if (count <= 0 || std::ranges::find(alreadyEmited, Ref{from}) != alreadyEmited.end())
        return;
    alreadyEmited.emplace_back(from);

    Vec3 start = from.object().position() + 0.5f * axis::up;
    // Starts 0.6 beyond the hit as the viewer sees it, and a little lower.
    if (hit.collider)
        start = hit.point + 0.6f * normalized(hit.point - UI->viewer().object().position()) - 0.2f * axis::up;
    // A blast level with the start throws the loot at 45 degrees, up and away from it.
    const Vec3 way = explosionPoint ? normalized(axis::up + normalized(start - *explosionPoint)) : axis::up;
    // A share of 30 over 3 pieces is 10 each, but an override of 50 is given whole to every piece.
    // Zero is a valid override.
    const float worth = reward >= 0 ? static_cast<float>(reward) : rewardPerEnemy / static_cast<float>(count);
    // Three pieces leave at speeds 5, 6 and 7, which pulls them apart.
    for (int piece = 0; piece < count; ++piece)
        throwPiece(start, way * static_cast<float>(piece + 5), worth);

    UI->object().setActive(true);
    if (islastEnemy())
        ForceCollectAllParticles();
}

void LootSystemController::throwPiece(Vec3 start, Vec3 velocity, float reward) {
    auto& body = instantiate(worldParticlePref, start, rng().rotation()).get<Body>();
    body.setVelocity(velocity + 1.5f * flat(rng().onSphere()));
    body.setAngularVelocity(100.f * rng().insideSphere());
    spawnedParticles.push_back({body, time().now, rng().range(1.98f, 2.42f) * particleLifeTimeMult, reward});
}

void LootSystemController::collectDueBy(double moment) {
    // The position is read before the piece is destroyed, and its entry goes with it, so no piece
    // is paid out twice.
    std::erase_if(spawnedParticles, [&](const WorldParticle& piece) {
        if (piece.SpawnTime + piece.Lifetime > moment)
            return false;
        UI->SpawnParticle(piece.Rigidbody->object().position(), piece.RewardValue);
        destroy(piece.Rigidbody->object());
        return true;
    });
}

} // namespace dustmark
