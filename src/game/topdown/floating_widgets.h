#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dustmark {

class Camera;

namespace ui {
class Group;
class Image;
class Text;
} // namespace ui

/// A bar on a canvas that follows an object of the world, and fades away when it is left alone. Child 0 is what moves.
class BarRotation : public Component {
public:
    enum class BarShowTypes { IsOn, IsOff, InProgressOn, InProgressOff };

    float offsetY = 0;
    /// Seconds for which it stays without a new `Show`.
    float hideTime = 2;
    float speed = 10;
    bool showOnEnable = false;
    bool DoNotAutoHide = false;
    Ref<Object> ParentObj;
    Ref<ui::Image> fillImage;

    void Init();
    /// `Hide` is refused for the next `_minShowTime` seconds.
    void Show(float _minShowTime);
    void Hide(float setDelay);
    void HideNow() { fadeOut(0); }
    void UpdateHealthBarFill(float currentHealth, float maxHealth);
    BarShowTypes BarShowState() const { return barShowState; }

private:
    void onLateUpdate() override;
    void onDisable() override;
    bool isGoing() const { return barShowState == BarShowTypes::IsOff || barShowState == BarShowTypes::InProgressOff; }
    void fadeOut(float delay);
    Tween fade(float to, BarShowTypes meanwhile, BarShowTypes afterwards);
    Vec3 screenPoint() const;

    Ref<ui::Group> _group;
    Ref<Camera> _camera;
    Ref<Object> rotObj;
    bool _overScreen = false;
    BarShowTypes barShowState = BarShowTypes::IsOff;
    double minShowTime = 0;
    double hideTimer = 0;
};

/// A text that pops up, rises, fades and removes itself.
class HitText : public Component {
public:
    Ref<ui::Text> hitValue;
    Ref<ui::Group> canvasGroup;
    float upValue = 4;

    void HitTextFly(const std::string& text);

private:
    void onCreate() override;
};

/// Marks the warning that is drawn where a bomb will land.
class BombUI : public Component {};

} // namespace dustmark
