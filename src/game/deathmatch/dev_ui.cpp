/*
 * Shows the saved level and difficulty on the panel and answers its buttons and fields.
 * LevelManager has to hold the save by the time onStart runs.
 */
#include "game/deathmatch/dev_ui.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/level_manager.h"

namespace dustmark::Deathmatch {

void DevUI::onStart() {
    const Save& save = LevelManager::Instance->saveMainGame;
    testText->text = fmt::format("current level: {}\ndifficulty: {}\n", save.currentIOLevel, save.difficultyIO);
}

int DevUI::RadiusSetting() const {
    return radiusDropdown->value();
}

int DevUI::DiffLevel() const {
    return diffLevelDropdown->value();
}

void DevUI::DevButtonClick() {
    devLayer->setActive(!devLayer->active());
    // Closing the panel sets the speed to 1, whatever it was before.
    time().scale = devLayer->active() ? 0 : 1;
}

void DevUI::Reload(float time) {
    // The open panel has stopped time, and the reloaded scene would otherwise start frozen. The
    // parameter hides the function time(), hence the full name.
    dustmark::time().scale = 1;
    preferences().setFloat("gameTime", time);
    loadScene(0);
}

void DevUI::read(const ui::TextInput& field, float& value) {
    value = parseFloat(field.text()).value_or(value);
}

} // namespace dustmark::Deathmatch
