/*
 * Moves resource parts through the town in three ways. throwPart and sendPartToHero take one from
 * the pool only for show, and the callback from arrivalOf returns it at the end.
 * ResourceParticleMovingBeh steers its object frame by frame to a target that may move. A
 * ResursPart is real loot: SetPos throws it to the ground, landing enables its collider, the
 * trigger starts flyToHero, and that credits the resource and pools the object.
 */
#include "game/arcade/flying_parts.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/pools.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"

namespace dustmark {
namespace {

Object& partAt(ResursTypeEnum type, Vec3 position) {
    Object& part = *Ref<Object>{ResursPartPools::Instance->GetPoolPart(type)};
    part.setPosition(position);
    part.setActive(true);
    return part;
}

// The part goes back to the pool even when the sender is gone; only the call to then is skipped.
// The part is captured by reference and must outlive its flight.
std::function<void()> arrivalOf(Object& part, ResursTypeEnum type, Ref<Component> sender, std::function<void()> then) {
    return [&part, type, sender, then = std::move(then)] {
        ResursPartPools::Instance->SetToPool(type, part);
        townSound::play(townSound::collect);
        if (sender)
            then();
    };
}

} // namespace

void throwPart(Component& sender, ResursTypeEnum type, Vec3 from, Vec3 to, std::function<void()> then) {
    Object& part = partAt(type, from);
    ArcadeSetting::Instanse->MyDoJump(part, to, arrivalOf(part, type, sender, std::move(then)));
}

void sendPartToHero(Component& sender, ResursTypeEnum type, Vec3 from, std::function<void()> then) {
    Object& part = partAt(type, from);
    ArcadeSetting::MyDoJump(part, *HeroControllerArcade::instance->InOutPointResurs,
                            arrivalOf(part, type, sender, std::move(then)));
}

void ResourceParticleMovingBeh::Init(const Object& start, Object& target, std::function<void()> arrived,
                                     bool accelerates) {
    from = start.position();
    to = target;
    onComplete = std::move(arrived);
    withAcceleration = accelerates;
    const ArcadeSetting& setting = *ArcadeSetting::Instanse;
    speed = setting.PartToHeroSpeed;
    completeRadius = setting.PartToHeroComplRad;
    height = setting.PartToHeroHeight;
    initialDistance = distance(from, target.position());
    startTime = time().now;
    object().setPosition(from);
    setEnabled(true);
}

void ResourceParticleMovingBeh::onUpdate() {
    const Vec3 target = to->position();
    // The factor is the age of the flight in seconds, but at least 1: plain speed for the first
    // second, three times that after three.
    const float haste = withAcceleration ? std::max(static_cast<float>(time().now - startTime), 1.f) : 1;
    const Vec3 ground = moveTowards(flat(object().position()), flat(target), time().delta * speed * haste);
    const float wholeWay = distance(flat(from), flat(target));
    const float progress = wholeWay > 0 ? distance(flat(from), ground) / wholeWay : 1;
    // The parabola is 0 at both ends and 1 halfway: a height of 0.2 over 10 units lifts the part
    // by 2 in the middle. Progress can pass 1 when the target moves closer to the start, and the
    // clamp then keeps the arc from turning negative.
    const float arc = clamp01(4 * progress * (1 - progress)) * height * initialDistance;
    object().setPosition(withY(ground, lerp(from.y, target.y, progress) + arc));
    if (distance(object().position(), target) >= completeRadius)
        return;
    // Disabled and emptied before the call, so that the callback may call Init again without its
    // new settings being undone.
    setEnabled(false);
    if (const auto arrived = std::exchange(onComplete, {}))
        arrived();
}

void ResursPart::SetPos(Vec3 end, ResursTypeEnum type) {
    _resursType = type;
    _startToHero = false;
    ArcadeSetting::Instanse->MyDoJump(object(), end, [this] { object().get<Collider>().setEnabled(true); });
}

void ResursPart::pickUp() {
    // The trigger keeps calling while contact lasts, so _startToHero must keep a second flight
    // from starting.
    if (_startToHero || !HeroControllerArcade::instance || HeroControllerArcade::instance->BackPackIsFull(_resursType))
        return;
    _startToHero = true;
    startRoutine(flyToHero());
}

Routine ResursPart::flyToHero() {
    constexpr float gainPerFrame = 0.03f;
    const ArcadeSetting& setting = *ArcadeSetting::Instanse;
    const Object& hero = HeroControllerArcade::instance->object();
    Object& part = object();
    _speedToHero = setting.SpeedToHeroResursPart;
    do {
        co_await nextFrame();
        part.setPosition(lerp(part.position(), hero.position(), time().delta * _speedToHero));
        // Adds 1.8 over 60 frames, so the part closes in faster the longer it flies.
        _speedToHero += gainPerFrame;
    } while (distance(part.position(), hero.position()) >= setting.DistancToPickResursPart);

    townSound::play(townSound::collect);
    part.get<Collider>().setEnabled(false);
    town().SetResurse(_resursType, 1, true);
    town().TryShowAdsInterstitial();
    QuestController::Instance->TrySetValue(QuestTypeEnum::EXTRACT_RESURS, "", 1);
    ResursPartPools::Instance->SetToPool(_resursType, part);
    // Only the component goes; the object stays with the pool, and onDestroy takes the tint off
    // it.
    destroyComponent(*this);
}

Routine ResursPart::showWhetherThereIsRoom() {
    while (true) {
        // Asks the town directly, because the hero's BackPackIsFull would also switch the
        // on-screen notice.
        setTinted(town().BackPackIsFull());
        co_await seconds(ArcadeSetting::Instanse->TimeToCheckFullBackPack);
    }
}

// The upper half of a part's texture is its tinted look.
void ResursPart::setTinted(bool tinted) {
    if (auto* mesh = object().findInChildren<MeshRenderer>(Inactive::Include))
        mesh->material().textureOffset = {0, tinted ? 0.5f : 0};
}

} // namespace dustmark
