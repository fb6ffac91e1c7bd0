/*
 * Assembles the canvas objects of the in-game interface and wires them to the components that
 * drive them. Local helpers make the parts that recur, such as rows, captions and switches. The
 * public builders group these into windows, store the results in fields of the hud, options or
 * claim component, and bind the buttons whose action does not depend on the mode. Windows made by
 * `addWindow` stay hidden until something activates them.
 */
#include "content/topdown/hud.h"

#include "content/kit/widgets/motions.h"
#include "content/kit/widgets/skin.h"
#include "engine/scene/object.h"

namespace dustmark::topdown {

using namespace kit;

namespace {

// Settings and reward rows share this size. The exit window and the emblem borrow its width, so
// that the contents of all panels line up.
constexpr Vec2 rowSize{740, 130};

/// A hand that pushes a stick round in a figure of eight.
Clip stirring() {
    // The loop below runs to 24 inclusive and so makes 25 keys, 0.1 s apart. The last key lands on
    // the first one's position, which lets the clip loop without a jump.
    constexpr int keyCount = 24;
    Clip clip{.name = "stir", .length = 2.4f, .loop = true};
    std::vector<Keyframe<Vec2>> keys;
    for (int key = 0; key <= keyCount; ++key) {
        const float share = static_cast<float>(key) / keyCount;
        // y swings twice while x swings once, which makes the eight. Key 6 (share 0.25) gives x =
        // 90 and y = 0; key 12 (share 0.5) is back at the centre.
        keys.push_back(
            {share * clip.length, {90 * std::sin(share * 2 * pi), 50 * std::sin(share * 4 * pi)}, Ease::Linear});
    }
    // The clip finds its target by name, so this must match the "Knob" child made in `addHint`.
    return clip.anchoredPosition("Knob", keys);
}

Object& addHint(Object& canvas) {
    Object& hint = node(canvas, "Helper", at(anchor::bottom, 0, 290).sized(280));
    image(hint, "Base", "skin/stick", filling()).object().add<ui::KeepsLabelsOut>();
    Object& knob = image(hint, "Knob", "skin/knob", sized(140)).object();
    image(knob, "Hand", "icons/hand", at(35, -80).sized(170));
    label(hint, "Text", "DRAG TO MOVE", TextStyle::Heading, at(0, -205).sized(800, 90))
        .object()
        .add<ui::KeepsLabelsOut>();
    return motion::play(hint, stirring());
}

Object& addRow(Object& parent, std::string name, Placement place) {
    // Only the position in `place` counts, as its size is replaced here.
    return panel(parent, std::move(name), Surface::Inset, place.sized(rowSize.x, rowSize.y));
}

// `left` is where the text begins. The placement takes the middle of the box, hence half the width
// is added: 145 puts the middle at 335.
void addCaption(Object& row, std::string caption, float left) {
    constexpr float width = 380;
    ui::Text& text = label(row, "Caption", std::move(caption), TextStyle::Body,
                           at(anchor::left, left + width / 2, 0).sized(width, 80));
    text.alignment = anchor::left;
    text.wraps = false;
}

Object& addSwitch(Object& sheet, std::string name, std::string caption, std::string_view icon, OptionsUI& options,
                  void (OptionsUI::*set)(bool)) {
    Object& row = addRow(sheet, std::move(name), {});
    image(row, "Icon", icon, at(anchor::left, 75, 0).sized(96));
    addCaption(row, std::move(caption), 145);
    Object& looks = node(row, "Switch", at(anchor::right, -120, 0).sized(200, 120));
    // Both faces fill the same spot. Each passes the opposite of what it shows: pressing "On"
    // calls the setter with false, pressing "Off" with true.
    for (const bool on : {true, false})
        makeButton(switchFace(looks, on ? "On" : "Off", on, filling())).onPress(options, set, !on);
    return looks;
}

} // namespace

void addControls(ModeHud& hud) {
    Object& canvas = hud.object();
    // No fighter's name may run over the stick under the thumb.
    joystick(canvas, "Joystick").base->object().add<ui::KeepsLabelsOut>();

    Object& warning = addWindow(hud, "LastHp");
    ui::Image& glow = image(warning, "Glow", "skin/vignette", filling());
    // Lets the vignette stretch to the edges of a screen of any shape.
    glow.keepsAspect = false;
    glow.color = ink::red;
    hud.lastHpLayer = motion::play(warning, motion::shine("shine", "Glow"));

    hud.helperLayer = addHint(canvas);
}

ui::Button& addCornerButtons(ModeHud& hud) {
    // The buttons are 130 high and their centres 145 apart, which leaves a gap of 15.
    const auto corner = [](float y) { return at(anchor::topLeft, 95, y).sized(130); };
    ui::Button& exit = roundButton(hud.object(), "Exit", "icons/home", Tone::Leave, corner(-100));
    exit.onPress(hud, &ModeHud::OpenExitWindow).object().add<ui::KeepsLabelsOut>();
    ui::Button& options = roundButton(hud.object(), "Options", "icons/gear", Tone::Wood, corner(-245));
    options.object().add<ui::KeepsLabelsOut>();
    return options;
}

ui::Text& addMoneyCounter(ModeHud& hud) {
    ui::Text& counter = pill(hud.object(), "Money", "icons/money", at(anchor::topRight, -150, -100).sized(250, 84));
    // The readout is only the text within the pill, so the component goes on its parent to cover
    // more than the digits.
    counter.object().parent()->add<ui::KeepsLabelsOut>();
    return counter;
}

Object& addWindow(ModeHud& hud, std::string name) {
    Object& window = node(hud.object(), std::move(name));
    window.setActive(false);
    return window;
}

ui::Button& addExitWindow(ModeHud& hud, std::string warning) {
    hud.exitLayer = addWindow(hud, "ExitWindow");
    Object& sheet = dialog(*hud.exitLayer, "Panel", "LEAVE?");
    label(sheet, "Warning", std::move(warning), TextStyle::Body, sized(rowSize.x, 150));
    // Two answers of 355 and the gap of 30 add up to the row's 740.
    Object& answers = row(sheet, "Answers", 30, sized(rowSize.x, 150));
    ui::Button& leave = button(answers, "Leave", "LEAVE", Tone::Leave, sized(355, 150));
    button(answers, "Stay", "STAY", Tone::Go, sized(355, 150)).onPress(hud, &ModeHud::CloseExitWindow);
    return leave;
}

Object& addEmblem(Object& sheet, std::string_view icon, Color glow) {
    Object& emblem = node(sheet, "Emblem", sized(rowSize.x, 300));
    // The rays come first so that the icon is drawn over them. At 440 they reach beyond the
    // emblem's height of 300.
    rays(emblem, "Rays", sized(440), glow);
    return image(emblem, "Icon", icon, sized(270)).object();
}

Object& addLoseWindow(ModeHud& hud) {
    hud.loseLayer = addWindow(hud, "LoseWindow");
    hud.loseLayer->add<ui::Group>();
    Object& sheet = dialog(*hud.loseLayer, "Panel", "DEFEAT");
    addEmblem(sheet, "icons/skull", ink::red);
    return sheet;
}

// The window is the object that already carries `options`; unlike the other windows, it is neither
// created nor hidden here.
Object& buildOptions(ModeHud& hud, OptionsUI& options) {
    Object& window = options.object();
    hud.settingWindows = window;
    Object& sheet = dialog(window, "Panel", "SETTINGS");
    closeButton(sheet, "Close").onPress(window, &Object::setActive, false);
    options.sound = addSwitch(sheet, "Sound", "SOUND", "icons/sound", options, &OptionsUI::MusicSetState);
    options.vibro = addSwitch(sheet, "Vibration", "VIBRATION", "icons/vibration", options, &OptionsUI::VibroSetState);
    return sheet;
}

ui::Text& addRewardRow(Object& panel, std::string name, std::string caption, Placement place) {
    Object& row = addRow(panel, std::move(name), place);
    addCaption(row, std::move(caption), 40);
    return amount(row, "Amount", "icons/money", "0", at(anchor::right, -160, 0).sized(280, 90));
}

void addClaimButtons(Object& panel, ClaimWindow& window) {
    // The 3 handed to `ShowAds` and the "x3" in the caption must be changed together.
    window.claimAdsButton =
        button(panel, "ClaimAds", "CLAIM x3", Tone::Advert, sized(600, 160)).onPress(window, &ClaimWindow::ShowAds, 3);
    window.claimButton = button(panel, "Claim", "CLAIM", Tone::Go).onPress(window, &ClaimWindow::Claim);
}

// Call this after the builders of whatever the fade has to cover.
void addFade(ModeHud& hud) {
    ui::Image& cover = wash(hud.object(), "Fade", ink::dark);
    cover.object().add<ui::Group>();
    hud.fadeLayer = cover.object();
}

} // namespace dustmark::topdown
