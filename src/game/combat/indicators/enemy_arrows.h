#pragma once

#include "engine/scene/object.h"

// Arrows at the screen's edge that point to enemies. The template "UI/Arrow" is drawn pointing right, with a
// `ui::Group` on its root and a `ui::Image` below.
namespace dustmark {

class Camera;
class Human;
class SlowmoBulletFlyController;

/// Keeps one arrow for each enemy.
class EnemyArrows : public Component {
public:
    Ref<Camera> mainCamera;

    void AddEnemy(Human& enemy);
    void RemoveEnemy(Human& enemy);

protected:
    struct HumanArrow {
        Ref<Human> enemy;
        Ref<Object> arrow;
        float alpha = 0;

        void setAlpha(float value);
    };

    /// From the camera to the enemy's chest.
    Vec3 lineTo(const HumanArrow& entry) const;
    void turn(HumanArrow& entry, bool smoothly) const;
    void hideAll();

    std::vector<HumanArrow> enemys;
    bool isArrowShown = false;
};

/// While the hero aims: towards the alarmed bandits outside the scope.
class ArrowUISniperMod : public EnemyArrows {
private:
    void onStart() override;
    void onUpdate() override;
};

/// While the curve bullet flies: towards every bandit well off its course.
class ArrowsUI : public EnemyArrows {
public:
    void SetCamera(Camera& bulletCamera, SlowmoBulletFlyController& controller);

private:
    void onUpdate() override;

    Ref<SlowmoBulletFlyController> slowmoBulletFlyController;
};

} // namespace dustmark
