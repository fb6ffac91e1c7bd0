#pragma once

#include "engine/scene/component.h"

namespace dustmark {

namespace ui {
class Button;
class Text;
} // namespace ui
class MaxAds;

/// Makes the button on its object a rewarded-advertisement button that can be pressed only while one is ready.
/// The object needs a child "Mask_flash", the highlight that shows while it can.
class AdsCheckerOnButton : public Component {
public:
    Ref<Object> _adsYes;
    Ref<Object> _adsNo;
    std::string _enentName = "ENTER YOU EVENT"; // the placement
    Actions<> _compliteAds;
    Actions<> _eventAfterStart;
    Actions<> _eventCancel;
    /// Presses are ignored while this holds a name.
    std::string BlockOtherScript;

    /// Ignores presses for the next two seconds.
    void SetStateShowReward();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Routine poll();
    void TryShowAds();
    void finishFlow(const Actions<>& outcome);

    Ref<MaxAds> _ads;
    Ref<ui::Button> _adsBtn;
    Ref<Object> _mask;
    bool _showRewartStart = false;
};

/// A child of an advertisement button that another script drives: it locks the button, under a looping countdown,
/// while no rewarded advertisement is ready.
class CheckLockBtnAds : public Component {
public:
    /// The overlay; its child "Text" shows the countdown.
    Ref<Object> _lock;
    int _timerStart = 5;

    /// Keeps the button locked whatever is ready.
    void SetWait(bool val);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Routine poll();

    Ref<ui::Text> _textTimer;
    Ref<ui::Button> _btn;
    Ref<MaxAds> _ads;
    int _timerInner = 0;
    bool _waitToStart = false;
};

} // namespace dustmark
