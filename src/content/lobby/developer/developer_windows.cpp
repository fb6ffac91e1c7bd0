/*
 * Builds two developer canvases from one set of helpers: a console of shortcuts and settings, and
 * a form that schedules notifications. Each builder first makes the canvas with its component,
 * then the button that opens the window, then the window itself, whose sheet is filled line by
 * line from the top. Controls are bound to the component as they are made, so it has to exist
 * before them. The opening buttons hang from the root, outside the window, and stay when it
 * closes.
 */
#include "content/lobby/developer/developer_windows.h"

#include "content/lobby/canvas_parts.h"
#include "game/core/developer/dev_notification.h"
#include "game/core/developer/develop_console.h"
#include "game/core/static_setting.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using Console = DevelopConsole;

// The parts of a line are reckoned from this width, so a change here resizes them too.
constexpr Vec2 lineSize{880, 96};
constexpr float gap = 14;

// `button` gets an empty caption and the words go in as a readout, which keeps them out of
// translation.
ui::Button& plainButton(Object& parent, std::string name, std::string caption, Tone tone, Placement place) {
    ui::Button& made = button(parent, std::move(name), "", tone, place);
    readout(made.object(), "Text", std::move(caption), TextStyle::Small, filling({16, 18, 16, 8}));
    return made;
}

/// `slot` counts down the left edge.
ui::Button& addOpener(Object& root, std::string caption, float slot) {
    // Slot 0 stands at 420 and slot 1 at 310. With a height of 96 that leaves 14 between the two
    // buttons.
    return plainButton(root, "Open", std::move(caption), Tone::Neutral,
                       at(anchor::bottomLeft, 70, 420 - 110 * slot).sized(130, 96));
}

/// Gives the sheet of a hidden window.
Object& addSheet(Object& window, std::string title) {
    // The window stays closed until its opener is pressed. Its sort order, 810, puts it over the
    // openers of both tools, which lie at 800.
    hidden(window).add<ui::Canvas>().sortOrder = sorting::developerWindow;
    // The dialog's own title stays empty and a readout below carries it, for the same reason as in
    // `plainButton`.
    Object& sheet = dialog(window, "Panel", "", {1020, 0});
    auto& stack = sheet.get<ui::Layout>();
    stack.spacing = Vec2{gap};
    stack.padding.top = 60;
    readout(sheet, "Title", std::move(title), TextStyle::Heading);
    return sheet;
}

Object& addLine(Object& sheet) {
    return row(sheet, "Line", gap, sized(lineSize.x, lineSize.y));
}

/// One of so many equal parts of a line.
Placement part(float parts) {
    // Adding one gap before the division and taking it off afterwards makes the parts and the gaps
    // between them fill the line. For 2 parts it gives 894 / 2 - 14 = 433, and 433 + 14 + 433 =
    // 880. Fractions work too: 1.5 gives 582, two thirds of a line.
    return sized((lineSize.x + gap) / parts - gap, lineSize.y);
}

/// A line that begins with its caption; the other half is the control's.
Object& addSetting(Object& sheet, std::string caption) {
    Object& line = addLine(sheet);
    readout(line, "Caption", std::move(caption), TextStyle::Body, part(2)).alignment = anchor::left;
    return line;
}

/// A hidden message over a window, with its way out.
Object& addNotice(Object& window, std::string name, std::string textName, std::string text, float height) {
    Object& notice = hidden(panel(window, std::move(name), Surface::Framed, sized(1000, height)));
    // With tags off, angle brackets in the text show as they are.
    readout(notice, std::move(textName), std::move(text), TextStyle::Body, filling(80)).readsTags = false;
    closeButton(notice, "Close");
    return notice;
}

// Relies on the child's name, "Close", which `addNotice` gives; the two must change together.
ui::Button& closerOf(Object& notice) {
    return notice.child("Close").get<ui::Button>();
}

// ---- The console

struct Shortcut {
    const char* name;
    const char* caption;
    void (Console::*action)();
};

void addShortcuts(Console& console, Object& sheet, std::initializer_list<Shortcut> shortcuts) {
    Object& line = addLine(sheet);
    // The length of the list sets the width: three buttons are 284 wide each, two are 433. An
    // empty list leaves an empty line and never reaches the division.
    for (const Shortcut& shortcut : shortcuts)
        plainButton(line, shortcut.name, shortcut.caption, Tone::Neutral, part(static_cast<float>(shortcuts.size())))
            .onPress(console, shortcut.action);
}

void addSceneList(Console& console, Object& sheet, std::string name, std::vector<std::string> scenes, Shortcut load) {
    Object& line = addLine(sheet);
    // Two thirds go to the list and one third to its button: 582 + 14 + 284 = 880.
    dropdown(line, std::move(name), std::move(scenes), part(1.5f));
    plainButton(line, load.name, load.caption, Tone::Go, part(3)).onPress(console, load.action);
}

void addSwitch(Console& console, Object& line, const Shortcut& setting) {
    readout(line, "Caption", setting.caption, TextStyle::Body, sized(240, lineSize.y));
    toggle(line, setting.name, false, sized(180, 90)).changed.bind(console, setting.action);
}

void addScrollbar(Console& console, Object& sheet, const Shortcut& setting, float value) {
    Object& line = addSetting(sheet, setting.caption);
    ui::Slider& scrollbar = slider(node(line, "Track", part(2)), setting.name, filling({20, 24, 20, 24}));
    // Set silently and before the binding, so that building the slider does not call the console's
    // action.
    scrollbar.setValueSilently(value);
    scrollbar.changed.bind(console, setting.action);
    // Hangs from the scrollbar itself, 90 to the left of its edge, and starts empty.
    readout(scrollbar.object(), "value", "", TextStyle::Label, at(anchor::left, -90, 0).sized(110, 60));
}

std::vector<std::string> scenesNamed(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> names;
    // Keeps the order of registration. A name that matches several prefixes is still listed once.
    for (const SceneInfo& scene : registeredScenes())
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return scene.name.starts_with(prefix); }))
            names.push_back(scene.name);
    return names;
}

void addProgressControls(Console& console, Object& sheet) {
    addSceneList(console, sheet, "DropdownLevel", {}, {"LoadLevel", "LOAD", &Console::loadLevelDropDown});
    addSceneList(console, sheet, "DropdownSlowLevel", scenesNamed({"level_curve_", "earlier_shop_"}),
                 {"LoadScene", "LOAD", &Console::LoadLvlSlowBuller});
    addShortcuts(console, sheet,
                 {{"Win", "WIN", &Console::winDev},
                  {"NextLevel", "NEXT LEVEL", &Console::nextLevel},
                  {"GunLevel", "GUN LEVEL", &Console::LoadGunLevel}});
    addShortcuts(console, sheet,
                 {{"Money", "RICHES", &Console::giveMeMoney},
                  {"EnemyHealth", "FIT ENEMY HP", &Console::AdjustEnemyHP},
                  {"HeroDamage", "FIT DAMAGE", &Console::AdjustHeroDamage}});
    addShortcuts(console, sheet,
                 {{"EndSeason", "END LEAGUE SEASON", &Console::LeaderboardTime},
                  {"AddScore", "ADD LEAGUE SCORE", &Console::LeaderboardAddScore}});
}

void addSettingControls(Console& console, Object& sheet) {
    addShortcuts(console, sheet,
                 {{"Config", "REMOTE CONFIG", &Console::ShowABConfig},
                  {"Debugger", "AD DEBUGGER", &Console::ShowDebugger},
                  {"MediationDebugger", "MEDIATION", &Console::ShowMediDebugger}});
    Object& styles = addLine(sheet);
    // `style` is raised before it is used, so the buttons get 1, 2 and 3, both in their names and
    // as the argument passed on a press.
    for (int style = 0; const char* caption : {"BOX: HIDE", "BOX: FIRE", "BOX: LAST CHANCE"}) {
        ++style;
        plainButton(styles, fmt::format("Box_{}", style), caption, Tone::Wood, part(3))
            .onPress(console, &Console::SetTypeAnimFilBox, style);
    }
    Object& switches = addLine(sheet);
    addSwitch(console, switches, {"offAds", "No ads", &Console::adsOff});
    addSwitch(console, switches, {"offJostik", "No hints", &Console::offJostik});
    // The wait starts from the setting's present value, the aim speed from a fixed 0.5.
    addScrollbar(console, sheet, {"Scrollbar", "Shot wait", &Console::changeBackTime}, StaticSetting::WaitToBack());
    addScrollbar(console, sheet, {"sensa", "Aim speed", &Console::changeSensa}, 0.5f);
}

void buildFpsCounter(Object& root) {
    put(root, at(anchor::bottomLeft, 80, 500).sized(150, 48));
    readout(root, "Text", "", TextStyle::Small, filling()).object().add<FpsCounter>();
}

} // namespace

void buildDeveloperConsole(Object& root) {
    auto& console = makeCanvas(root, sorting::developerButtons).add<Console>();
    addOpener(root, "DEV", 0).onPress(console, &Console::openDevCons);
    // Handed over as a name and a builder, not as a finished object.
    console.Fps = {"Fps", buildFpsCounter};
    console.windows = node(root, "Window");

    Object& sheet = addSheet(*console.windows, "CONSOLE");
    closeButton(sheet, "Close").onPress(console, &Console::closeDevCons);
    addProgressControls(console, sheet);
    addSettingControls(console, sheet);
    Object& last = addLine(sheet);
    readout(last, "version", "", TextStyle::Note, part(2));
    plainButton(last, "Reset", "RESET GAME", Tone::Leave, part(2)).onPress(console, &Console::ResetGame);

    Object& config = addNotice(*console.windows, "AB Config Text window", "text", "", 760);
    // The child's name has to match the one given to `addNotice` above.
    config.child("text").get<ui::Text>().fontSize = 36;
    config.child("text").get<ui::Text>().alignment = anchor::left;
    closerOf(config).onPress(console, &Console::CloseABConfigWindow);
}

void buildNotificationTool(Object& root) {
    auto& tool = makeCanvas(root, sorting::developerButtons).add<DevNotification>();
    Object& window = node(root, "Window");
    tool.Windows = window;
    // Opening and closing need no method of the tool: the presses switch the window object itself.
    addOpener(root, "PUSH", 1).onPress(window, &Object::setActive, true);

    Object& sheet = addSheet(window, "NOTIFICATION");
    closeButton(sheet, "Close").onPress(window, &Object::setActive, false);
    tool.Title = textField(addSetting(sheet, "Title"), "TitleField", "", part(2));
    tool.TextMess = textField(addSetting(sheet, "Text"), "TextField", "", part(2));
    // Despite its name, the member holds the field whose caption asks for seconds.
    tool.Minutes = textField(addSetting(sheet, "Delay in seconds"), "DelayField", "", part(2));
    dropdown(addSetting(sheet, "Style"), "DropdownStyle", {"None", "BigPictureStyle", "BigTextStyle"}, part(2));
    dropdown(addSetting(sheet, "Small icon"), "DropdownSmall", {"small_1", "small_2"}, part(2));
    dropdown(addSetting(sheet, "Large icon"), "DropdownBig", {"big_1", "big_2"}, part(2));
    Object& answers = addLine(sheet);
    plainButton(answers, "Clear", "CANCEL ALL", Tone::Leave, part(2)).onPress(tool, &DevNotification::ClearQueue);
    plainButton(answers, "Schedule", "SCHEDULE", Tone::Go, part(2)).onPress(tool, &DevNotification::AddNotyfy);

    tool.Good = addNotice(window, "Good", "Text", "Scheduled.", 320);
    tool.Error = addNotice(window, "Error", "queueTest", "", 420);
    // Each closer hides its own notice only, and the form beneath stays open.
    for (const Ref<Object>& notice : {tool.Good, tool.Error})
        closerOf(*notice).onPress(*notice, &Object::setActive, false);
}

} // namespace dustmark::lobby
