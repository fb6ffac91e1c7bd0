#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

#include <array>

namespace dustmark {

class Camera;
namespace ui {
class Graphic;
class Text;
} // namespace ui

/// The level label and health bar that float over a bandit.
class HealthBar2 : public Component {
public:
    /// For none, one, and two or more hits to kill.
    std::array<Color, 3> levelLabelColors;
    Ref<ui::Graphic> levelLabel;
    Ref<ui::Text> levelLabelText;
    Ref<Object> maxLvlLabel;
    /// Each 1.2 long, from x = 0 when it is full.
    Ref<Object> barMain, barShadow;
    Ref<Object> body, progressBarBody;
    float addZOffset = 0;
    bool forceActive = false;
    /// With both at 1 the bar's size does not depend on its distance.
    float minScreenSize = 1;
    float maxScreenSize = 1;

    /// The bar leaves its parent and follows `root` from then on.
    void Init(Camera& camera, Object& root, int level, bool isMaxLevel, int hitsToKill);
    void SetHealthAmount(float v, bool withAnim);
    void SetActive(bool v, bool withAnim);

private:
    void onLateUpdate() override;
    void popIn();
    void shrinkAway();
    Routine drainShadow(float delay);

    Ref<Camera> mainCamera;
    Ref<Object> humanRoot;
    Vec3 rootOffset;
    Vec3 defaultScale{1.f};
    float healthAmount = 1;
    float shadowHealthAmount = 1;
    RoutineHandle startedAnim;
    bool deactivAnimStarted = false;
};

} // namespace dustmark
