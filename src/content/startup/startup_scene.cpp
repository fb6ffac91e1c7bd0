/*
 * Builds the first scene, with the services and the loading picture, and the overlay that fades
 * the screen between scenes. The overlay starts transparent. Its FadeLoadScreen holds the
 * Animator, whose clips raise the group's alpha to 1 and lower it again, and each clip reports its
 * end to FadeLoadScreen through an event.
 */
#include "content/startup/startup.h"

#include "content/kit/widgets/widgets.h"
#include "content/lobby/league/league.h"
#include "content/sniper/curve/curve_levels.h"
#include "content/startup/title_art.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/core/fade_load_screen.h"
#include "game/core/load_scene.h"
#include "game/services/ab_config.h"
#include "game/services/analytics_starters.h"
#include "game/services/mobile_notification_manager.h"
#include "game/services/timer_for_ads.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {
namespace {

/// Over every window of the game, and under the screens of the outside services.
constexpr int fadeSortOrder = 900;

void buildStartupScene(Object& top) {
    // Each on an object of its own, since most of them are kept across scenes.
    top.addChild("Localisation").add<LocalisationNoAds>();
    top.addChild("ABConfig").add<ABConfig>();
    top.addChild("Attribution").add<AppsFlyerObjectScriptMy>();
    top.addChild("Analytics").add<FirebaseBoostrap>();
    top.addChild("AppEvents").add<FaceBookManager>();
    top.addChild("Reminders").add<MobileNotificationManager>();
    top.addChild("TimerForAds").add<TimerForAds>();
    lobby::addLeagueController(top);
    sniper::addCurveLevelList(top);

    Object& canvas = kit::canvas(top, "Canvas");
    addTitleArt(canvas);
    Object& loading = kit::label(canvas, "Loading", "LOADING", kit::TextStyle::Label, kit::at(0, -690)).object();
    kit::motion::play(loading, kit::motion::pulse());
    ui::Image& bar = kit::fillBar(canvas, "Progress", kit::ink::gold, kit::at(0, -780).sized(780, 60));
    bar.fillAmount = 0;
    // Added last, when the services above are already in the scene. It sits on the bar's own
    // object.
    bar.object().add<LoadScene>();
}

// The graph is built at the first call and then shared by later overlays, which is possible
// because it is const. It has no transitions, so a state is entered only when it is played by
// name. Both events lie at the very end of their clips, at 0.25 s for full cover and 0.3 s for a
// free view.
std::shared_ptr<const AnimatorGraph> fadeGraph() {
    constexpr float coverSeconds = 0.25f, uncoverSeconds = 0.3f;
    static const auto graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{{{{
        {"Waiting"},
        {"FadeStart", share(kit::motion::fade("FadeStart", 0, 1, coverSeconds).event(coverSeconds, "FadeEqual_1"))},
        {"FadeEnd", share(kit::motion::fade("FadeEnd", 1, 0, uncoverSeconds).event(uncoverSeconds, "FadeEnd"))},
    }}}});
    return graph;
}

void buildFadeOverlay(Object& root) {
    kit::makeCanvas(root, fadeSortOrder).add<ui::Group>().alpha = 0;
    // Takes the touches so that the screen below cannot be pressed during the change.
    kit::wash(root, "Cover", rgb(0x24130B)).takesTouches = true;
    kit::motion::play(kit::image(root, "Star", "icons/star", kit::sized(170)).object(),
                      kit::motion::spin("spin", {}, 3));

    auto& fade = root.add<FadeLoadScreen>();
    auto& animator = root.add<Animator>();
    animator.graph = fadeGraph();
    // Runs on real time. If the game's time were stopped, the fade would stand still and
    // "FadeEqual_1" would not arrive.
    animator.unscaledTime = true;
    animator.on("FadeEqual_1").bind(fade, &FadeLoadScreen::FadeEqual_1);
    animator.on("FadeEnd").bind(fade, &FadeLoadScreen::FadeEnd);
    fade._anim = animator;
}

} // namespace

void registerStartup() {
    registerScene(0, "startup", buildStartupScene);
    registerTemplate(FadeLoadScreen::templatePath, buildFadeOverlay);
}

} // namespace dustmark
