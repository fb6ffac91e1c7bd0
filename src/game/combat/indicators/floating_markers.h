#pragma once

#include "engine/scene/object.h"

// Small things that hang in the level, facing the camera.
namespace dustmark {

class Camera;
class Human;

/// The countdown over a grenadier: a mesh whose material's fill runs down.
class GrenadeWaitBar : public Component {
public:
    void Show(float curr, float max);
    void UpdateParams(float curr, float max);
    void Hide();
};

/// A plain mesh bar that shows a wounded bandit's health for two seconds.
class HealthBar : public Component {
public:
    void setEnemy(Human& enemy);
    /// Shows the bar for another two seconds.
    void hideBegin();

private:
    static constexpr float shownSeconds = 2;

    void onUpdate() override;

    Ref<Human> _enemy;
    float _timer = shownSeconds;
};

class CameraFacingBarBeh : public Component {
public:
    /// The main camera when empty.
    Ref<Camera> camera;

private:
    void onUpdate() override;
};

/// The number that drifts up from a hit.
class TextDamageUI : public Component {
private:
    void onStart() override;
    void onUpdate() override;
};

} // namespace dustmark
