#pragma once

#include "engine/ui/controls.h"

namespace dustmark {

/// Shows a hint while a button is held, and for a while after.
class ButtonHoldAndShowInfo : public Component {
public:
    Ref<ui::Button> targetButton;
    Ref<Object> _info;
    /// Optional; it has a group, and fades away.
    Ref<Object> _infoOther;
    float hideTimer = 2;

private:
    void onStart() override;
    void onDisable() override;

    void show();
    void release();
    Routine hideLater();
};

/// Lets a drag that begins on the button of its object scroll the list around it, without pressing the button.
class ButtonScrollHandler : public ui::Control {
public:
    void onDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;
    bool keepsDrags() const override { return true; }

private:
    void onCreate() override;

    Ref<ui::Button> _button;
    Ref<ui::ScrollView> parentScrollRect;
    bool _scrolling = false, _wasInteractable = true;
};

} // namespace dustmark
