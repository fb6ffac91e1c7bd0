#pragma once

#include "engine/ui/controls.h"

namespace dustmark {

/// The list of the three challenges. It reads the save anew whenever it is shown.
class ChalangeWindowsUi : public Component {
public:
    // ---- Set on the scene object.

    Ref<ui::Button> _exitBtn;
    /// With the images "ShadUp" and "ShadDown" as children.
    Ref<ui::ScrollView> _scrollRect;
    /// Each slot has the texts "LvlDescription", "Available" and "NotAvailable", and an animated "Button_Start" with
    /// its badge "Attention_shop".
    Ref<Object> _slotSlowBullet, _slotShooter, _deathMatch;
    /// Takes the deathmatch's place while that is switched off.
    Ref<Object> _deathMatchCommingSoon;

    void PlayShooterMod();

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    void PlaySlowMod();
    void PlayIOMod();
    void Exit();

    Ref<ui::Image> _shadowUp, _shadowDown;
};

/// The lobby's button for the challenges window.
class SlowBulletBtnUi : public Component {
public:
    Ref<ui::Button> _clickBtn;
    /// Shown while a challenge is open.
    Ref<Object> _attempt, _maskFlash;

private:
    void onStart() override;
    /// The shine waits while a tutorial step shows.
    void onLateUpdate() override;

    void ClickBnt();
    Routine recordImpression();

    Ref<Object> _chalangeWindows;
    bool _anyOpen = false;
};

/// Makes the button on its object the way out of a curve-bullet level.
class SlowBulletExitBtn : public Component {
    void onStart() override;
};

} // namespace dustmark
