#pragma once

#include "engine/scene/template.h"

namespace dustmark {

class Camera;
class CameraControll;
namespace ui {
class Rect;
class Text;
} // namespace ui

/// Flies the icons of one kind of loot to their counter. Its object fills the canvas.
class LootSystemUI : public Component {
public:
    /// Its parent is shown with the first icon, and swells with each.
    Ref<ui::Text> moneyCounterLabel;
    /// An icon that is anchored at the bottom left.
    Template canvasParticlePref;
    /// Where the icons go; to the label when empty.
    Ref<Object> _endPosition;

    void Init(Ref<CameraControll> aimRig);
    /// Takes over a piece that is at that point of the world.
    void SpawnParticle(Vec3 position, float reward);
    /// The listener is called for each icon that arrives.
    template <class Owner, class Handler>
    void AddOnDestinationListener(Owner& owner, Handler handler) {
        OnDestination.subscribe(owner, handler);
    }
    const Camera& viewer() const;
    /// Where `from` is in the space of `to`.
    static Vec2 ConvertLocalToLocal(const Object& from, const Object& to);

private:
    struct CanvasParticle {
        Ref<Object> Transform;
        double SpawnTime;
        float Speed;
        float RewardValue;
    };

    void onUpdate() override;
    /// True when it has arrived, and is gone.
    bool fly(const CanvasParticle& icon, Vec2 target);
    void count(float reward);
    Object& counter() const;

    Ref<CameraControll> camera;
    Ref<ui::Rect> canvasRect;
    std::vector<CanvasParticle> spawnedParticles;
    float rewardCounter = 0;
    bool _firstShow = true;
    Event<> OnDestination;
};

} // namespace dustmark
