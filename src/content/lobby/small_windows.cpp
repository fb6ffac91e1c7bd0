// The windows that the level canvas makes on their first use.
#include "game/ui/small_windows.h"

#include "content/lobby/canvas_parts.h"
#include "content/lobby/store/store.h"
#include "game/core/layers.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// For a button that has a line of the sheet to itself.
constexpr Vec2 wideButton{560, 150};

void addSetting(OptionsSettingWindowsUI& options, Object& sheet, std::string name, std::string_view icon,
                std::string caption, void (OptionsSettingWindowsUI::*toggle)()) {
    // The whole line is the button, not just the switch at its end, which makes it easier to hit.
    Object& line = panel(sheet, std::move(name), Surface::Inset, sized(740, 150));
    image(line, "Icon", icon, at(anchor::left, 84, 0).sized(100));
    // The inset of 250 on the right keeps the caption clear of the switch, whose centre is 130
    // from that edge.
    ui::Text& text = label(line, "Text", std::move(caption), TextStyle::Body, filling({160, 20, 250, 20}));
    text.alignment = anchor::left;
    text.fontSize = 52;
    text.wraps = false;

    auto& look = line.add<SettingBtnUI>();
    // Both faces are made in the same place, and `SettingBtnUI` gets the two of them to choose
    // between.
    look.enable = switchFace(line, "On", true, at(anchor::right, -130, 0));
    look.disable = switchFace(line, "Off", false, at(anchor::right, -130, 0));
    // The order counts: first the options change the setting, then the line shows it. The other
    // way round it would be drawn before the change.
    makeButton(line).onPress(options, toggle).onPress(look, &SettingBtnUI::showSetting);
}

void buildOptions(Object& window) {
    using Options = OptionsSettingWindowsUI;
    auto& options = window.add<Options>();
    // Made before the dialog, so that it lies behind the sheet. It is no child of the sheet and
    // therefore plays a pop of its own below.
    Object& shadow = panel(put(window, filling()), "Shadow", Surface::Shade, at(0, -22).sized(900, 100));
    Object& sheet = dialog(window, "Panel", "OPTIONS");
    options.BodyForPaste = motion::play(shadow, motion::popIn()).get<ui::Rect>();
    // The options hold the rects of both the sheet and its shadow, which are siblings and do not
    // follow each other by themselves.
    options.BodyForCope = sheet.get<ui::Rect>();

    closeButton(sheet, "Close").onPress(options, &Options::HideWindows);
    addSetting(options, sheet, "SOUND_Btn", "icons/sound", "SOUND", &Options::SetMusic);
    addSetting(options, sheet, "VIBRO_Btn", "icons/vibration", "VIBRATION", &Options::SetVibro);
    // Two buttons of 360 and the gap of 20 make 740, the width of the setting lines above.
    Object& links = row(sheet, "Links", 20, sized(740, 120));
    button(links, "Privacy", "PRIVACY", Tone::Neutral, sized(360, 120)).onPress(options, &Options::ClickGdpr);
    button(links, "Terms", "TERMS", Tone::Neutral, sized(360, 120)).onPress(options, &Options::ClickTerm);
    // The captions differ in length, so they are brought to one size together; both buttons have
    // to exist by then.
    sameCaptionSize(links, {&links.child("Privacy"), &links.child("Terms")});
    addPrivacySettingsButton(sheet, sized(740, 120));
    readout(sheet, "Version", "", TextStyle::Note, sized(740, 40)).object().add<VersionUI>();
}

void buildRestart(Object& window) {
    auto& restart = window.add<RestartWindowsUi>();
    Object& sheet = dialog(window, "Panel", "RESTART");
    image(sheet, "Icon", "icons/restart", sized(200));
    label(sheet, "Question", "Start this contract over?", TextStyle::Body, sized(720, 110));
    // The two answers and their gap take 744 of the 760.
    Object& answers = row(sheet, "Answers", 24, sized(760, 150));
    button(answers, "Restart", "RESTART", Tone::Leave, sized(360, 150)).onPress(restart, &RestartWindowsUi::Restart);
    button(answers, "Close", "PLAY ON", Tone::Go, sized(360, 150)).onPress(restart, &RestartWindowsUi::Hide);
}

// Built without a close button: retrying is the one action offered here.
void buildNoConnection(Object& window) {
    Object& sheet = dialog(window, "Panel", "NO CONNECTION");
    image(sheet, "Icon", "icons/wifi_off", sized(220));
    label(sheet, "Advice", "The telegraph is down. Check your connection and try again.", TextStyle::Body);
    button(sheet, "Retry", "RETRY", Tone::Go, sized(wideButton.x, wideButton.y))
        .onPress(window.add<CheckInternetBtn>(), &CheckInternetBtn::ChechInternetAgeen);
}

// A ripple runs along the stars that are not chosen.
std::shared_ptr<const AnimatorGraph> starRipple(int number) {
    // Star 1 starts to tilt at 0.12 s and star 5 would at 0.6 s. Each leans 10 degrees within 0.15
    // s and is upright again 0.4 s after its start. All the clips last 2 s, so the stars keep
    // their distance from loop to loop; a start beyond 1.6 s would no longer fit.
    const float start = 0.12f * static_cast<float>(number);
    Clip rock{.name = "Rock", .length = 2, .loop = true};
    rock.angles("", {{0, {}}, {start, {}}, {start + 0.15f, {0, 0, 10}}, {start + 0.4f, {}}});
    return graphOf({{.name = rock.name, .clip = share(rock)}});
}

void buildRating(Object& window) {
    auto& rating = window.add<RateWindowsUi>();
    rating.NotSelect = loadPicture("icons/star_empty");
    rating.Select = loadPicture("icons/star");

    Object& sheet = dialog(window, "Panel", "RATE US");
    closeButton(sheet, "Close").onPress(rating, &RateWindowsUi::RateClose);
    label(sheet, "Question", "How do you like life on the frontier?", TextStyle::Body, sized(720, 120));
    Object& stars = row(sheet, "Stars", 10, sized(760, 160));
    // Counts from 1, because the number goes to `ClickStarRate` as the rating itself and also
    // names the star.
    for (int number = 1; number <= RateWindowsUi::starCount; ++number) {
        Object& star = image(stars, fmt::format("Star_{}", number), "icons/star_empty", sized(140)).object();
        // The start differs from star to star, so a graph cannot be shared between them.
        star.add<Animator>().graph = starRipple(number);
        makeButton(star).onPress(rating, &RateWindowsUi::ClickStarRate, number);
    }
    rating.Rate = button(sheet, "Rate", "RATE", Tone::Go, sized(wideButton.x, wideButton.y))
                      .onPress(rating, &RateWindowsUi::RateClick);
}

// Nothing is built yet: the template keeps the builder and runs it when a window is made from it.
// The name is used up at once in the key, so the view need not outlive the call.
void registerWindow(std::string_view name, void (*build)(Object&)) {
    registerTemplate(fmt::format("prebaf/NEW_WINDOWS_UI/{}", name), [build](Object& window) {
        build(window);
        makeModal(window);
        // Comes last, because it reaches just the children that exist by then; whatever was added
        // later would miss the layer.
        window.setLayerOfTree(layers::UI);
    });
}

} // namespace

// Has to run before the first of these windows is asked for by its path, such as
// "prebaf/NEW_WINDOWS_UI/Rate_window_new".
void registerSmallWindows() {
    registerWindow("OPTIONS_window_new", buildOptions);
    registerWindow("RELOAD_window_new", buildRestart);
    registerWindow("NoInternet_window_new", buildNoConnection);
    registerWindow("Rate_window_new", buildRating);
    registerWindow("ADS_OR_NOADS_window_new", buildNoAdsOffer);
}

} // namespace dustmark::lobby
