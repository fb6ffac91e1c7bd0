/*
 * Carries loot icons across the canvas to a counter and adds up what they are worth. SpawnParticle
 * places an icon over a world point, onUpdate moves every icon and drops those that fly reports as
 * arrived, and count updates the total, the label and the listeners. Init must run first, since
 * placing an icon needs the canvas size.
 */
#include "game/combat/loot/loot_system_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/combat/camera_controll.h"
#include "game/ui/back_pack_ui.h"

namespace dustmark {
namespace {

constexpr float acceleration = 1500;
constexpr float degreesPerSecond = 270;
constexpr float arrivalDistance = 10;

} // namespace

void LootSystemUI::Init(Ref<CameraControll> aimRig) {
    camera = aimRig;
    canvasRect = object().parent()->get<ui::Rect>();
    moneyCounterLabel->text = "+0";
}

const Camera& LootSystemUI::viewer() const {
    // Without an aiming rig the main camera is used, and it must exist.
    return camera ? camera->GetMainCamera() : *Camera::main();
}

Object& LootSystemUI::counter() const {
    return *moneyCounterLabel->object().parent();
}

void LootSystemUI::SpawnParticle(Vec3 position, float reward) {
    Object& icon = instantiate(canvasParticlePref, object());
    // The viewport runs from 0 to 1, so its middle on a canvas of 1920 by 1080 is {960, 540} from
    // the bottom left.
    icon.get<ui::Rect>().setAnchoredPosition(Vec2{viewer().worldToViewport(position)} * canvasRect->size());
    icon.setLocalScale(0.2f);
    tween::scale(icon, Vec3{1.f}, 0.15f);
    icon.setLocalAngles({0, 0, rng().range(0.f, 360.f)});
    spawnedParticles.push_back({icon, time().now, rng().range(650.f, 800.f), reward});
}

Vec2 LootSystemUI::ConvertLocalToLocal(const Object& from, const Object& to) {
    return to.pointToLocal(from.position());
}

void LootSystemUI::onUpdate() {
    // Worked out each frame in this object's space, where the icons live as its children, so they
    // follow a target that moves.
    const Vec2 target = ConvertLocalToLocal(_endPosition ? *_endPosition : moneyCounterLabel->object(), object());
    std::erase_if(spawnedParticles, [&](const CanvasParticle& icon) { return fly(icon, target); });
    // A swell of 1.2 shrinks by 1 per second and is gone after 0.2 s.
    if (const float size = counter().localScale().x; size > 1)
        counter().setLocalScale(std::max(size - time().delta, 1.f));
}

bool LootSystemUI::fly(const CanvasParticle& icon, Vec2 target) {
    Object& picture = *icon.Transform;
    const Vec2 place = picture.localPosition();
    // Tested before the move, so an icon that reaches the target is counted in the next frame.
    if (distance(place, target) < arrivalDistance) {
        count(icon.RewardValue);
        destroy(picture);
        return true;
    }
    // An icon that starts at 700 flies at 700 + 1500 * 0.5 = 1450 after half a second.
    const float speed = icon.Speed + acceleration * static_cast<float>(time().now - icon.SpawnTime);
    picture.setLocalPosition({moveTowards(place, target, speed * time().delta), 0});
    picture.rotate({0, 0, degreesPerSecond * time().delta});
    return false;
}

void LootSystemUI::count(float reward) {
    if (std::exchange(_firstShow, false)) {
        BackPackUI::Instance->object().setActive(true);
        counter().setActive(true);
    }
    // The sum keeps its fractions and only the label is rounded: three icons of 33.33 show +33,
    // +67 and +100.
    rewardCounter += reward;
    moneyCounterLabel->text = fmt::format("+{}", roundToInt(rewardCounter));
    // Set rather than multiplied, so icons that arrive close together do not swell it further.
    counter().setLocalScale(1.2f);
    OnDestination();
}

} // namespace dustmark
