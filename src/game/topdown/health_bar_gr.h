#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <optional>

namespace dustmark {

class Camera;

/// The bar that floats over a fighter: a red fraction, and an orange trail that catches up with it.
/// Child 0 is the visible part. It begins hidden.
class HealthBarGr : public Component {
public:
    static constexpr const char* templatePath = "prebaf/Shooter/prefabs/Health bar Gradual";

    /// The x scale of each is the fraction that it shows.
    Ref<Object> _red, _orange;

    /// On a bar that is shown, it only cancels the hide time.
    void Show();
    /// Does not show the bar. A `showTime` other than 0 hides it that long after the trail has run out.
    void UpdateHealthBar(float health, float startHealth, float showTime = 0);
    void HideNow();
    void SetHideTimer(float timer);

    bool IsHealthBarOn() const { return isHealthBarOn; }
    bool IsTimerSet() const { return hideTimer.has_value(); }

private:
    void onCreate() override;
    void onLateUpdate() override;
    Tween resize(float from, float to);

    Ref<Object> container;
    Ref<Camera> mainCamera;
    bool isHealthBarOn = false;
    std::optional<double> hideTimer;
    Tween healthSequence;
};

} // namespace dustmark
