#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

// The small windows that the level canvas loads by resource path, and their widgets.
namespace dustmark {

namespace ui {
class Button;
class Image;
class Rect;
} // namespace ui

class OptionsSettingWindowsUI : public Component {
public:
    /// The first is kept as high as the second.
    Ref<ui::Rect> BodyForPaste, BodyForCope;

    void HideWindows();
    void SetMusic();
    void SetVibro();
    void ClickGdpr();
    void ClickTerm();

private:
    void onCreate() override;
    void onUpdate() override;
};

/// The on and off looks of the button "SOUND_Btn" or "VIBRO_Btn".
class SettingBtnUI : public Component {
public:
    Ref<Object> enable, disable;

    void showSetting();

private:
    void onCreate() override { showSetting(); }
};

/// Writes the application's version into its text.
class VersionUI : public Component {
    void onCreate() override;
};

class RateWindowsUi : public Component {
public:
    static constexpr int starCount = 5;

    TexturePtr NotSelect, Select;
    Ref<ui::Button> Rate;

    /// From 1 to 5.
    void ClickStarRate(int star);
    void RateClick();
    void RateClose();

private:
    void onStart() override;
    Object& starAt(int number) const;
    Routine ignoreStarsForAFrame();

    bool _startClick = false;
};

class RestartWindowsUi : public Component {
public:
    void Hide();
    void Restart();
};

/// The no-connection window.
class CheckInternetBtn : public Component {
public:
    void ChechInternetAgeen();
};

/// Fades the studio's logo in and out with its `AlphaTween`, and then lets the loading begin.
class StydioLogo : public Component {
public:
    Ref<Object> loadObj;

private:
    void onStart() override;
    void fadeOut();
};

} // namespace dustmark
