#include "content/sniper/weapons/revolver_hands.h"

#include "content/kit/effects/effects.h"
#include "content/sniper/weapons/gunner.h"
#include "content/sniper/weapons/weapon_models.h"

namespace dustmark::sniper {
namespace {

/// Of the right hand, from the eye.
constexpr Vec3 handPlace{0.152f, -0.39f, 1.42f};
// Turned in and canted out further than a marksman would, which shows the gun's side.
constexpr Vec3 handAngles{-4.f, -6.f, -9.f};
constexpr Vec3 belowPicture{0.1f, -0.55f, -0.25f};
constexpr Vec3 hanging{50.f, 0.f, 0.f};
/// The finger about which the gun is twirled.
constexpr Vec3 triggerFinger{0.f, 0.035f, 0.065f};
constexpr float degreesPerChamber = 60;

constexpr const char* wrist = "Wrist";
constexpr const char* twirl = "Wrist/Grip/Twirl";
constexpr const char* cylinder = "Wrist/Grip/Twirl/Gun/Cylinder";

Vec3 placeOn(float side, Vec3 right) {
    return {right.x * side, right.y, right.z};
}

Vec3 anglesOn(float side, Vec3 right) {
    return {right.x, right.y * side, right.z * side};
}

} // namespace

RevolverHand addRevolverHand(Object& parent, float side) {
    Object& root = parent.addChild(side > 0 ? "R_hand" : "L_hand", placeOn(side, handPlace));
    Object& grip = addHeldPiece(root.addChild(wrist), "Grip", models::fist(side), {}, anglesOn(side, handAngles));
    Object& gun = addHeldPiece(grip.addChild("Twirl", triggerFinger), "Gun", models::sixShooter(), -triggerFinger);
    addHeldPiece(gun, "Cylinder", models::sixShooterCylinder(), models::sixShooterAxle);

    // Off the moving parts, so that a shot into the sky leaves along the line of sight.
    Object& muzzle = root.addChild("Muzzle", grip.localRotation() * models::sixShooterMuzzle);
    ParticleSystem& flash = kit::addEffect(gun, "Flash", kit::Effect::PistolFlash, models::sixShooterMuzzle);
    flash.object().setLocalScale(0.55f);
    // So near the eye, the usual smoke would hide a whole bandit.
    auto& smoke = flash.object().child("Puffs").get<ParticleSystem>();
    smoke.size = {0.04f, 0.09f};
    smoke.lifetime = {0.2f, 0.35f};
    return {root, muzzle, flash};
}

void HandMotions::hold(Clip& clip) const {
    const float end = clip.length;
    clip.position(path + wrist, {{0, {}}, {end * (0.5f + 0.08f * side), {0.003f * side, 0.008f, 0}}, {end, {}}});
    clip.angles(path + wrist, {{0, {}}}).angles(path + twirl, {{0, {}}});
}

void HandMotions::draw(Clip& clip) const {
    const float end = clip.length;
    clip.position(path + wrist, {{0, placeOn(side, belowPicture)}, {end, {}, Ease::OutCubic}});
    clip.angles(path + wrist, {{0, hanging}, {end, {}, Ease::OutBack}});
    clip.angles(path + twirl, {{0, {360, 0, 0}}, {end, {}, Ease::OutQuad}});
}

void HandMotions::drop(Clip& clip) const {
    clip.position(path + wrist, {{0, {}}, {clip.length, placeOn(side, belowPicture), Ease::InQuad}});
    clip.angles(path + wrist, {{0, {}}, {clip.length, hanging}}).angles(path + twirl, {{0, {}}});
}

void HandMotions::fire(Clip& clip, float moment) const {
    constexpr float rise = 0.05f;
    const float peak = moment + rise, back = moment + clip.length * 0.8f;
    // A kick that comes late in the clip is still settling at its beginning.
    const auto kicking = [&](Vec3 kick) {
        std::vector<Keyframe<Vec3>> keys;
        for (const float pass : {-clip.length, 0.f})
            keys.insert(keys.end(), {{pass + moment, {}}, {pass + peak, kick, Ease::OutQuad}, {pass + back, {}}});
        return keys;
    };
    clip.position(path + wrist, kicking(placeOn(side, {0.012f, 0.03f, -0.09f})));
    clip.angles(path + wrist, kicking(anglesOn(side, {-13, 1, -3}))).angles(path + twirl, {{0, {}}});
    clip.angles(path + cylinder, {{peak, {}}, {std::min(back, clip.length), {0, 0, degreesPerChamber * side}}});
}

// The muzzle goes up to shed the cases, the gun dips out of sight for new ones, and comes back with a twirl.
void HandMotions::reload(Clip& clip) const {
    const float end = clip.length;
    const Vec3 shedding = placeOn(side, {0.01f, -0.06f, 0.1f}), tilted = anglesOn(side, {-36, -10, 14});
    clip.position(path + wrist, {{0, {}},
                                 {0.14f * end, shedding},
                                 {0.24f * end, shedding - Vec3{0, 0.04f, 0}},
                                 {0.33f * end, shedding},
                                 {0.5f * end, placeOn(side, belowPicture)},
                                 {0.66f * end, placeOn(side, belowPicture)},
                                 {0.9f * end, {}, Ease::OutCubic}});
    clip.angles(path + wrist,
                {{0, {}}, {0.14f * end, tilted}, {0.35f * end, tilted}, {0.6f * end, hanging}, {0.9f * end, {}}});
    clip.angles(path + twirl, {{0.68f * end, {360, 0, 0}}, {end, {}, Ease::OutQuad}});
    clip.angles(path + cylinder, {{0, {}}, {0.5f * end, {0, 0, 720 * side}, Ease::OutQuad}});
}

} // namespace dustmark::sniper
