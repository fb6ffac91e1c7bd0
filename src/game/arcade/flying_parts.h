#pragma once

#include "engine/scene/object.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

// A part that only shows what was paid or handed out. At its end it clinks and goes back to its pool; `then` follows
// if `sender` is still there. Ask `ArcadeSetting::CanRespawnNewPart` first.
void throwPart(
    Component& sender, ResursTypeEnum type, Vec3 from, Vec3 to, std::function<void()> then = [] {});
void sendPartToHero(
    Component& sender, ResursTypeEnum type, Vec3 from, std::function<void()> then = [] {});

/// Carries its object along an arc to a target that may move.
class ResourceParticleMovingBeh : public Component {
public:
    void Init(const Object& start, Object& target, std::function<void()> arrived, bool accelerates);

private:
    void onUpdate() override;

    Vec3 from;
    Ref<Object> to;
    std::function<void()> onComplete;
    float speed = 7, completeRadius = 0.1f, height = 0.2f;
    float initialDistance = 0;
    double startTime = 0;
    bool withAcceleration = false;
};

/// A part that a node has dropped. It lies where it lands until the hero comes near with room for it.
class ResursPart : public Component {
public:
    void SetPos(Vec3 end, ResursTypeEnum type);

    void onTriggerEnter(Collider&) override { pickUp(); }
    void onTriggerStay(Collider&) override { pickUp(); }

private:
    void onStart() override { startRoutine(showWhetherThereIsRoom()); }
    void onDestroy() override { setTinted(false); }

    void pickUp();
    Routine flyToHero();
    Routine showWhetherThereIsRoom();
    void setTinted(bool tinted);

    ResursTypeEnum _resursType = ResursTypeEnum::none;
    bool _startToHero = false;
    float _speedToHero = 8;
};

} // namespace dustmark
