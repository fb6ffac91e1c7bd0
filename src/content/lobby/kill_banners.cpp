/*
 * Adds the banners that name a special kill, each kind of kill having its own caption and colour.
 * A controller on a node of the canvas holds that table and a template for one banner. The banner
 * plays a single clip, and its animator passes the clip's closing event to a component on the
 * banner's root.
 */
#include "content/lobby/canvas_parts.h"
#include "game/combat/kill_windows_controller.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

/// Slams in, and moves up in time to leave its place to the next.
Clip bannerClip() {
    Clip clip{.name = "Kill_slot", .length = 1.4f};
    clip.uniformScale("Face", {{0, 2.2f}, {0.12f, 0.92f, Ease::InQuad}, {0.22f, 1}, {0.42f, 1}, {1.4f, 0.6f}});
    clip.anchoredPosition("Face", {{0.4f, {0, 0}}, {0.62f, {0, 130}, Ease::OutQuad}, {1.4f, {0, 260}, Ease::InSine}});
    clip.alpha("Face", {{0, 0}, {0.08f, 1}, {0.95f, 1}, {1.25f, 0}});
    // Fired at 1.4 s, after the face has faded out at 1.25 s, so nothing visible is cut off.
    return clip.event(clip.length, "AnimEnd");
}

void buildBanner(Object& root) {
    // Built once and shared by every banner.
    static const auto graph = graphOf({{.name = "Kill_slot", .clip = share(bannerClip())}});
    Object& face = node(put(root, sized(100)), "Face", sized(820, 150));
    // Matches the clip's first alpha key, so nothing shows before it plays.
    face.add<ui::Group>().alpha = 0;
    face.setLocalAngles({0, 0, 4});
    ui::Image& glow = image(face, "Glow", "skin/glow", sized(1050, 300));
    glow.keepsAspect = false;
    glow.color = ink::dark.withAlpha(0.75f);
    readout(face, "Text", "", TextStyle::Title, filling()).fontSize = 112;

    auto& animator = root.add<Animator>();
    animator.graph = graph;
    animator.on("AnimEnd").bind(root.add<EventEnd>(), &EventEnd::AnimEnd);
}

} // namespace

void addKillBanners(Object& canvas) {
    using enum KillAchiveDate::TypeEventEnum;
    auto& banners = node(canvas, "KillBanners", at(0, 330).sized(100)).add<KillWindowsController>();
    banners.SlowObj = {"Banner", buildBanner};
    banners.AllKillAchiveData = {
        {megaKill, "MEGA KILL!", ink::red},      {blownUp, "BLOWN UP!", rgb(0xFF9A2E)},
        {multiKill, "MULTI KILL!", ink::purple}, {doubleKill, "DOUBLE KILL!", ink::gold},
        {gotYa, "GOT YA!", ink::green},          {toTheMoon, "TO THE MOON!", ink::blue},
        {NoEscape, "NO ESCAPE!", ink::red},
    };
}

} // namespace dustmark::lobby
