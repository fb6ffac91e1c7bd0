#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// What the heads-up layers of the shooter and of the deathmatch share.
class ModeHud : public Component {
public:
    /// The running scene's, whichever mode it is.
    static inline Ref<ModeHud> current;

    /// These two have a `ui::Group`.
    Ref<Object> fadeLayer, loseLayer;
    Ref<Object> lastHpLayer, exitLayer, winLayer, settingWindows;
    /// The movement hint.
    Ref<Object> helperLayer;

    /// The fade layer is hidden at the end, unless `fadeValue` is 1.
    void Fade(float fadeValue, float from, float time);
    /// The lose window follows a second later.
    void ShowLose() { callAfter(1, &ModeHud::ShowLoseDelay); }
    void SetLastHPLayer(bool value);
    void SetHelperState(bool state);

    // Buttons. Time stands still while the exit window is open.
    void OpenExitWindow();
    void CloseExitWindow();

protected:
    void onCreate() override { current = *this; }

private:
    void ShowLoseDelay();
};

/// The options window of both modes. Hiding it lets time run again and writes the save.
class OptionsUI : public Component {
public:
    /// Child 0 of each is its "on" look, child 1 its "off" look.
    Ref<Object> vibro, sound;

    void VibroSetState(bool state);
    void MusicSetState(bool state);

private:
    void onCreate() override { showSettings(); }
    void onDisable() override;
    void showSettings();
};

} // namespace dustmark
