/*
 * Assembles the shooter's canvas: controls, header, win and lose windows, options, exit question
 * and fade, largely from the top-down game's parts. One ShooterUI on the canvas holds the pointers
 * to the parts, and the buttons call methods on it or on the window's own component. The order of
 * the calls decides what lies in front, and some steps look up children that earlier ones made.
 */
#include "content/kit/widgets/flights.h"
#include "content/kit/widgets/motions.h"
#include "content/kit/widgets/skin.h"
#include "content/shooter/parts.h"
#include "content/topdown/hud.h"
#include "engine/animation/animator.h"
#include "game/shooter/shooter_ui.h"

namespace dustmark::shooter {

using namespace kit;

namespace {

void addHeader(ShooterUI& hud) {
    Object& header = panel(hud.object(), "Header", Surface::Shade, at(anchor::top, 0, -125).sized(410, 180));
    hud.headerLayer = header;
    hud.missionText = readout(header, "Mission", "", TextStyle::Heading, at(0, 42).sized(380, 74));
    Object& marks = row(header, "Marks", 18, at(0, -40).sized(380, 76));
    image(marks, "Passed", "icons/star", sized(76));
    image(marks, "NotPassed", "icons/star_empty", sized(76));
}

// The graph is built on the first call and shared by later win windows. Its paths start at the
// window, so the sheet must be called "Panel" and its rows "Reward" and "Loot". The last part
// settles at 0.7 s, and "animEnd" follows at 0.75, still inside the clip of 0.8.
void addEntrance(WinUI& win) {
    static const auto graph = [] {
        Clip clip{.name = "Intro", .length = 0.8f};
        clip.uniformScale("Panel/Emblem", {{0.15f, 0}, {0.5f, 1, Ease::OutBack}});
        clip.uniformScale("Panel/Reward", {{0.3f, 0}, {0.6f, 1, Ease::OutBack}});
        clip.uniformScale("Panel/Loot", {{0.4f, 0}, {0.7f, 1, Ease::OutBack}});
        const ClipPtr intro = share(clip.event(0.75f, "animEnd"));
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{{{.states = {{"Intro", intro}}}}});
    }();
    auto& animator = win.object().add<Animator>();
    animator.graph = graph;
    animator.on("animEnd").bind(win, &WinUI::animEnd);
}

WinUI& addWinWindow(ShooterUI& hud) {
    hud.winLayer = topdown::addWindow(hud, "WinWindow");
    auto& win = hud.winLayer->add<WinUI>();
    Object& sheet = dialog(*hud.winLayer, "Panel", "MISSION COMPLETE");
    Object& badge = topdown::addEmblem(sheet, "icons/star", ink::gold);
    win.chalangeText = readout(badge, "Number", "", TextStyle::Title, at(0, -10).sized(120, 110));
    win.levelRewardText = topdown::addRewardRow(sheet, "Reward", "REWARD");
    win.lootRewardText = topdown::addRewardRow(sheet, "Loot", "LOOT");
    // The flying coins set out from the icons in these two rows, so the rows must exist by now.
    win.coinStartPointMain = sheet.child("Reward/Amount/Icon");
    win.coinStartPointBonus = sheet.child("Loot/Amount/Icon");
    topdown::addClaimButtons(sheet, win);
    addEntrance(win);
    return win;
}

void addLoseWindow(ShooterUI& hud) {
    // Has to come first, since `hud.loseLayer` is dereferenced next.
    Object& sheet = topdown::addLoseWindow(hud);
    auto& lose = hud.loseLayer->add<LoseUI>();
    lose.adsButton =
        button(sheet, "Revive", "REVIVE", Tone::Advert, sized(600, 160)).onPress(lose, &LoseUI::DefeatRevive);
    // The row is filled exactly: 290 + 30 + 420 = 740. Widening one button means narrowing the
    // other.
    Object& answers = row(sheet, "Answers", 30, sized(740, 150));
    lose.restart2Button =
        button(answers, "Quit", "QUIT", Tone::Leave, sized(290, 150)).onPress(hud, &ShooterUI::DefeatQuit);
    lose.restartButton =
        button(answers, "TryAgain", "TRY AGAIN", Tone::Go, sized(420, 150)).onPress(lose, &LoseUI::DefeatTryAgain);
}

} // namespace

void addCanvas(Object& sceneTop) {
    auto& hud = canvas(sceneTop, "Canvas").add<ShooterUI>();
    topdown::addControls(hud);
    addHeader(hud);
    topdown::addCornerButtons(hud).onPress(hud, &ShooterUI::ShowSettingUI);

    // The counter stays in front of the win window, whose money flies to it.
    WinUI& win = addWinWindow(hud);
    hud.moneyCount = topdown::addMoneyCounter(hud);
    // Looks up the counter's icon by path, so it must follow `addMoneyCounter`.
    win.endPosForParticle = hud.object().child("Money/Icon");
    win.particlesFx = flights(hud.object());

    addLoseWindow(hud);
    topdown::buildOptions(hud, topdown::addWindow(hud, "OptionsWindow").add<OptionsUI>());
    topdown::addExitWindow(hud, "The loot that you have collected on this mission will be lost.")
        .onPress(hud, &ShooterUI::LoadMainGame);
    // Comes last, so that it lies in front of every window above.
    topdown::addFade(hud);
}

} // namespace dustmark::shooter
