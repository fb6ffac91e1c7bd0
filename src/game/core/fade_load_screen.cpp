/*
 * Carries an overlay through one scene change, driven by its own animation. A request stores the
 * destination and starts the fade; the covering event starts the load, and the final event
 * destroys the overlay.
 */
#include "game/core/fade_load_screen.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace dustmark {

FadeLoadScreen& FadeLoadScreen::create() {
    return instantiate(loadTemplate(templatePath)).get<FadeLoadScreen>();
}

void FadeLoadScreen::LoadNewScrene(int val) {
    begin(val, "");
}

void FadeLoadScreen::LoadNewScrene(const std::string& val) {
    begin(-1, val);
}

void FadeLoadScreen::begin(int buildIndex, std::string sceneName) {
    // Must precede the load, which would otherwise take the overlay and its waiting routine away
    // with the old scene.
    keepAcrossScenes(object());
    _id = buildIndex;
    _name = std::move(sceneName);
    _anim->play("FadeStart");
}

void FadeLoadScreen::FadeEqual_1() {
    startRoutine(load());
}

Routine FadeLoadScreen::load() {
    preferences().setString("levelStart", "false");
    const auto loading = _id > 0 && _name.empty() ? loadScene(_id) : loadScene(_name);
    co_await until([&] { return loading->done; });
    co_await realSeconds(0.3f);
    _anim->play("FadeEnd");
}

void FadeLoadScreen::FadeEnd() {
    destroy(object());
}

void FadeEscape::Delete() {
    destroy(object());
}

} // namespace dustmark
