/*
 * Runs the small windows over a level, with the `GameController` keeping the settings, the pause
 * and the rating. The options, restart and no-connection windows close by hiding themselves and
 * lifting the pause, while the rating window leaves its closing to the controller. The logo hands
 * over to the loading object when its second fade is done.
 */
#include "game/ui/small_windows.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/preset_tweens.h"
#include "platform/device.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

constexpr float logoSeconds = 2;

GameController& controller() {
    return *GameController::gameController;
}

void closeAndResume(Object& window) {
    window.setActive(false);
    controller().pause = false;
}

} // namespace

// ---- Options

void OptionsSettingWindowsUI::onCreate() {
    FooterBtnController::slideAway();
}

void OptionsSettingWindowsUI::onUpdate() {
    const float height = BodyForCope->size().y;
    // Checked every frame, as the source's height may change at any time, but written only on a
    // difference.
    if (BodyForPaste->size().y != height)
        BodyForPaste->setSize({BodyForPaste->size().x, height});
}

void OptionsSettingWindowsUI::HideWindows() {
    closeAndResume(object());
    FooterBtnController::slideBack();
}

void OptionsSettingWindowsUI::SetMusic() {
    // Flips the setting and keeps the new value in `on`, which then decides the volume and whether
    // the music starts again.
    const bool on = controller().MusicEnable = !controller().MusicEnable;
    controller().saveGame();
    audio::setListenerVolume(on ? 1 : 0);
    if (on)
        controller().playMusic();
}

void OptionsSettingWindowsUI::SetVibro() {
    controller().VibroEnable = !controller().VibroEnable;
    controller().saveGame();
}

void OptionsSettingWindowsUI::ClickGdpr() {
    services::device().openUrl(serviceSettings().privacyPolicyUrl);
}

void OptionsSettingWindowsUI::ClickTerm() {
    services::device().openUrl(serviceSettings().termsUrl);
}

void SettingBtnUI::showSetting() {
    // The object's name chooses the setting, so a renamed button keeps the looks it was authored
    // with.
    if (name() != "SOUND_Btn" && name() != "VIBRO_Btn")
        return;
    const bool on = name() == "SOUND_Btn" ? controller().MusicEnable : controller().VibroEnable;
    enable->setActive(on);
    disable->setActive(!on);
}

void VersionUI::onCreate() {
    const Device& device = services::device();
    object().get<ui::Text>().text = fmt::format("v{} ({})", device.applicationVersion(), device.buildNumber());
}

// ---- Rating

void RateWindowsUi::onStart() {
    Rate->interactable = false;
}

Object& RateWindowsUi::starAt(int number) const {
    return object().descendant("Stars").child(fmt::format("Star_{}", number));
}

void RateWindowsUi::ClickStarRate(int star) {
    if (_startClick)
        return;
    // Until the next frame, further star clicks are dropped.
    startRoutine(ignoreStarsForAFrame());
    for (int number = 1; number <= starCount; ++number) {
        const bool chosen = number <= star;
        // With star 3, the first three get the `Select` picture and stop animating, and the last
        // two get `NotSelect` and animate. A later, lower choice therefore takes stars back.
        starAt(number).get<ui::Image>().picture = chosen ? Select : NotSelect;
        starAt(number).get<Animator>().setEnabled(!chosen);
    }
    Rate->interactable = true;
}

Routine RateWindowsUi::ignoreStarsForAFrame() {
    _startClick = true;
    co_await nextFrame();
    _startClick = false;
}

void RateWindowsUi::RateClick() {
    int count = 0;
    // The choice is not stored anywhere but in the pictures, so it is counted from them; `Select`
    // and `NotSelect` must be different textures.
    for (int number = 1; number <= starCount; ++number)
        count += starAt(number).get<ui::Image>().picture == Select;
    controller().rate(count);
    controller().SendEvent("rate_us", {{"show_reason", "new_version"}, {"rate_result", count}});
}

void RateWindowsUi::RateClose() {
    controller().rateClose();
}

// ---- Restart, no connection and the logo

void RestartWindowsUi::Hide() {
    closeAndResume(object());
}

void RestartWindowsUi::Restart() {
    controller().restart(false);
}

void CheckInternetBtn::ChechInternetAgeen() {
    // While the connection is down the window stays and so does the pause.
    if (!StaticSetting::internetDown())
        closeAndResume(object());
}

void StydioLogo::onStart() {
    object().get<AlphaTween>().begin().onComplete([this] { callAfter(logoSeconds, &StydioLogo::fadeOut); });
}

void StydioLogo::fadeOut() {
    auto& fade = object().get<AlphaTween>();
    // The same tween served the fade in, so its ends are set anew before it begins again.
    fade.from = 1;
    fade.to = 0;
    fade.begin().onComplete([this] {
        loadObj->setActive(true);
        object().setActive(false);
    });
}

} // namespace dustmark
