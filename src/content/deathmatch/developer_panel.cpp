/*
 * Adds a developer panel to the canvas: a round button, and a dialog of dropdowns and text fields
 * that are wired to one DevUI component. DevUI sits on the holder beside the window, not inside
 * it, so switching the window off leaves the component and its opening button active. The widgets
 * are handed to DevUI as references, and the text fields also report edits through its member
 * functions.
 */
#include "content/deathmatch/parts.h"
#include "content/kit/widgets/widgets.h"
#include "game/deathmatch/dev_ui.h"

namespace dustmark::Deathmatch {

using namespace kit;

namespace {

constexpr float usualMatchSeconds = 60;

// Caption, gap and field fill the row exactly, 460 + 20 + 260 = 740, so a change to one width has
// to be made up in another.
ui::TextInput& addField(Object& sheet, DevUI& dev, const std::string& caption, void (DevUI::*changed)()) {
    Object& line = row(sheet, caption, 20, sized(740, 90));
    readout(line, "Caption", caption, TextStyle::Body, sized(460, 80)).alignment = anchor::left;
    ui::TextInput& field = textField(line, "Field", "", sized(260, 90));
    field.changed.bind(dev, changed);
    return field;
}

} // namespace

void addDeveloperPanel(Object& canvas) {
    Object& holder = node(canvas, "Developer");
    auto& dev = holder.add<DevUI>();
    roundButton(holder, "Open", "icons/info", Tone::Neutral, at(anchor::topLeft, 95, -390).sized(130))
        .onPress(dev, &DevUI::DevButtonClick);

    dev.devLayer = node(holder, "Window");
    // Hidden at the start; the round button and the close button share one handler.
    dev.devLayer->setActive(false);
    Object& sheet = dialog(*dev.devLayer, "Panel", "");
    closeButton(sheet, "Close").onPress(dev, &DevUI::DevButtonClick);
    dev.testText = readout(sheet, "Match", "", TextStyle::Body);
    Object& choices = row(sheet, "Choices", 20, sized(740, 90));
    // Two dropdowns of 360 and the gap of 20 fill the 740 as well.
    dev.radiusDropdown =
        dropdown(choices, "Radius", {"Radius 35", "Radius 30", "Radius 25", "Radius 15"}, sized(360, 90));
    dev.diffLevelDropdown =
        dropdown(choices, "Difficulty", {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}, sized(360, 90));
    dev.eDamage = addField(sheet, dev, "Enemy damage", &DevUI::EnemyDamageChanged);
    dev.eFireRate = addField(sheet, dev, "Enemy fire rate", &DevUI::EnemyFireRateChanged);
    dev.eBulletSpeed = addField(sheet, dev, "Enemy bullet speed", &DevUI::EnemyBulletSpeedChanged);
    dev.hDamage = addField(sheet, dev, "Hero damage", &DevUI::HeroDamageChanged);
    dev.hFireRate = addField(sheet, dev, "Hero fire rate", &DevUI::HeroFireRateChanged);
    dev.hBulletSpeed = addField(sheet, dev, "Hero bullet speed", &DevUI::HeroBulletSpeedChanged);
    dev.topBorder = addField(sheet, dev, "Top border", &DevUI::TopBorderChanged);
    dev.bottomBorder = addField(sheet, dev, "Bottom border", &DevUI::BottomBorderChanged);
    iconButton(sheet, "Reload", "icons/restart", "", Tone::Leave).onPress(dev, &DevUI::Reload, usualMatchSeconds);
}

} // namespace dustmark::Deathmatch
