#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

// Two ways to show how long the hero can stay out of cover before the bandits' fire hurts.
namespace dustmark {

class ClipPlayer;
namespace ui {
class Image;
class Rect;
} // namespace ui

/// A bar that shrinks and changes colour.
class TimerHeroHitBar : public Component {
public:
    Color goodColor, badColor;
    float maxSize = 400;
    Ref<ui::Rect> rectTransform;
    Ref<ui::Image> barImage;

private:
    void onStart() override;
    void onUpdate() override;
};

/// An image that fills while he aims, and flashes when it is full. It stays hidden until the alarm.
class TimerHeroHitBarNew : public Component {
public:
    bool _isEnable = false;
    Ref<ui::Image> _image;
    /// Shown while the bar is full.
    Ref<Object> _ray;
    /// Has the clip "Hit_att", which may turn and scale the image's parent.
    Ref<ClipPlayer> _anim;
    Vec3 _startScale{1.f};

private:
    void onStart() override;
    void onUpdate() override;
    void show();
    void reset();

    Quat _startRotation;
    bool _isFull = false;
};

} // namespace dustmark
