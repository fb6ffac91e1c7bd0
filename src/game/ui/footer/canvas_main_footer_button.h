#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls.h"

namespace dustmark {

/// One page's button in the footer: selected or not, locked or not, and perhaps asking for attention.
class CanvasMainFooterButton : public Component {
public:
    // ---- Set on the scene object.

    Ref<ui::Rect> mainIcon;
    Ref<ui::Text> nameLabel;
    Ref<ui::Button> MainButton;
    // These two hold the icon's value when unselected and when selected.
    Vec2 iconMinMaxY{-77, -27};
    Vec2 iconMinMaxScale{1.f, 1.15f};

    /// Takes the templates of the lock, the glare and the badge, each of which is made on its first use.
    void Init(Template lockedImagePrefab, Template attentionMat, Template attentionIconPrefab);
    ui::Rect& rectTransform() const { return object().get<ui::Rect>(); }
    ui::Image& background() const { return MainButton->object().get<ui::Image>(); }

    void SetSelected(bool withAnim);
    void SetUnselected();
    bool isSelected() const { return _isSelected; }
    void SetLocked(bool state);
    bool IsLocked() const { return _isLocked; }
    void PlayLockedAnim();
    /// Marks of different `index` glare out of phase.
    void SetAttentionState(bool v, int index);

private:
    void poseIcon(float height, float scale);
    void showPart(Ref<Object>& part, const Template& original, bool shown);

    Template _lockedImagePrefab, _attentionMat, _attentionIconPrefab;
    Ref<Object> lockImage, _glare, attentionIcon;
    bool _isSelected = false, _isLocked = false;
};

/// Values that a background hands to the glare on it; `uv1_X` is the glare's phase in seconds.
class UICustomVertexData : public Component {
public:
    float uv1_X = 0, uv1_Y = 0;
};

/// Sweeps its object across its parent again and again, in the phase of the background above it.
class Glare : public Component {
public:
    float period = 2.6f;
    float sweepSeconds = 0.6f;

private:
    void onUpdate() override;
};

} // namespace dustmark
