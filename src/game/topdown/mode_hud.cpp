/*
 * Switches the layers of the heads-up display and runs the options window. Most layers are just
 * set active or not, but two fade through their group, with one helper that starts them from a
 * given alpha. The options window changes the settings in the manager's save and redraws its
 * switches from there, so both looks follow the saved values.
 */
#include "game/topdown/mode_hud.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/topdown/mode_manager.h"

namespace dustmark {

namespace {

Tween showFading(Object& layer, float from, float to, float seconds) {
    auto& group = layer.get<ui::Group>();
    layer.setActive(true);
    group.alpha = from;
    // Ends a running fade, which would otherwise go on pulling alpha towards its own target and
    // could switch the layer off at its end.
    tween::kill(group);
    return tween::fade(group, to, seconds);
}

void showSwitch(Object& looks, bool on) {
    looks.child(0).setActive(on);
    looks.child(1).setActive(!on);
}

} // namespace

void ModeHud::Fade(float fadeValue, float from, float time) {
    showFading(*fadeLayer, from, fadeValue, time).onComplete([layer = fadeLayer, fadeValue] {
        // Only exactly 1 keeps the layer: a fade to 0.5 also ends with it switched off.
        layer->setActive(fadeValue == 1);
    });
}

void ModeHud::ShowLoseDelay() {
    showFading(*loseLayer, 0, 1, 0.25f);
}

void ModeHud::SetLastHPLayer(bool value) {
    lastHpLayer->setActive(value);
}

void ModeHud::SetHelperState(bool state) {
    helperLayer->setActive(state);
}

void ModeHud::OpenExitWindow() {
    exitLayer->setActive(true);
    time().scale = 0;
}

void ModeHud::CloseExitWindow() {
    exitLayer->setActive(false);
    time().scale = 1;
}

void OptionsUI::VibroSetState(bool state) {
    ModeManager::current->saveMainGame.vibroEnable = state;
    showSettings();
}

void OptionsUI::MusicSetState(bool state) {
    ModeManager::current->setMusic(state);
    showSettings();
}

void OptionsUI::showSettings() {
    const Save& save = ModeManager::current->saveMainGame;
    showSwitch(*vibro, save.vibroEnable);
    showSwitch(*sound, save.musucEnable);
}

void OptionsUI::onDisable() {
    time().scale = 1;
    // When the game is closed with the window open, the manager may have gone first.
    if (ModeManager* manager = ModeManager::current.peek())
        manager->SaveData();
}

} // namespace dustmark
