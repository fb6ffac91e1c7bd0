/*
 * Builds the two windows that end a lost level, one for a plain defeat and one for an escape. Both
 * come from one builder fed by a small record, so they differ only in name, title, icon, advice
 * and what CONTINUE calls. They start hidden, and `MainUI` keeps them in its fields.
 */
#include "content/lobby/canvas_parts.h"
#include "game/ui/currency_widgets.h"
#include "game/ui/preset_tweens.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// The texts are borrowed pointers. The callers pass literals, which outlive the window.
struct Defeat {
    const char* name;
    const char* title;
    const char* icon;
    const char* advice;
    void (MainUI::*onContinue)();
};

void addHeroStats(Object& sheet) {
    // Five cells of 144 and four gaps of 10 make exactly 760, so another stat needs a new width
    // here.
    Object& stats = row(sheet, "Stats", 10, sized(760, 150));
    const auto addStat = [&](std::string name, std::string_view icon) -> ui::Text& {
        Object& cell = panel(stats, std::move(name), Surface::Inset, sized(144, 150));
        image(cell, "Icon", icon, at(0, 26).sized(76));
        return readout(cell, "Text", "", TextStyle::Label, at(0, -42).sized(124, 52));
    };
    auto& shown = stats.add<LoadStatsUi>();
    // Each readout starts empty and is handed straight to `LoadStatsUi`.
    shown._hp = addStat("Life", "icons/health");
    shown._damageText = addStat("Damage", "icons/damage");
    shown._aimText = addStat("Aim", "icons/aim");
    shown._reloadText = addStat("Reload", "icons/reload");
    shown._bulletText = addStat("Bullets", "icons/bullet");
}

Object& addDefeatWindow(MainUI& canvas, const Defeat& defeat) {
    // Hidden before its components are added, so that the window is not live while it is being
    // built.
    Object& window = hidden(node(canvas.object(), defeat.name));
    window.add<ui::Group>();
    window.add<AlphaTween>();

    Object& sheet = dialog(window, "Panel", defeat.title);
    Object& emblem = node(sheet, "Emblem", sized(300));
    rays(emblem, "Rays", sized(420), ink::red.withAlpha(0.45f));
    image(emblem, "Icon", defeat.icon, sized(250));
    label(sheet, "Advice", defeat.advice, TextStyle::Body, sized(720, 120));
    addHeroStats(sheet);
    button(sheet, "CONTINUE_AD_Button", "CONTINUE", Tone::Advert, sized(620, 160)).onPress(canvas, defeat.onContinue);
    iconButton(sheet, "RESTART_Button", "icons/restart", "RESTART", Tone::Go, sized(620, 160))
        .onPress(canvas, &MainUI::RestartWindowsBtn);
    return window;
}

} // namespace

void addDefeatWindows(MainUI& canvas, GameTypes type) {
    // Every type but `SlowBullet` gets the second text.
    const char* advice = type == GameTypes::SlowBullet
                             ? "Steer the bullet into the wanted man before your bullets run out."
                             : "Duck before the eye turns red, and spare the townsfolk.";
    canvas.loseWindows =
        addDefeatWindow(canvas, {"LOSE_window", "DEFEAT", "icons/skull", advice, &MainUI::continueWithAdsUi});
    canvas.loseWindowsEscape =
        addDefeatWindow(canvas, {"LOSE_window_escape", "HE GOT AWAY", "icons/boot",
                                 "When the wanted man runs, stop him first.", &MainUI::continueWithAdsEscapeUi});
}

} // namespace dustmark::lobby
