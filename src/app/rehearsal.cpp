#include "app/rehearsal.h"

#include "app/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/commit.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

/// The first level of each kind of rig: sniper, revolvers, gatling and cannon.
constexpr std::array rehearsedLevels{1, 4, 8, 12};
/// A lobby from which the other modes are open.
constexpr int levelOfTheOtherModes = 21;
/// How long a scene is watched before the touches, for its lobby or its opening to settle.
constexpr float settlingSeconds = 1;
constexpr float longestWaitSeconds = 10;
constexpr int touchesPerScene = 3;
/// The windows that a lobby opens over its fire button for a new player, by the button that puts each away.
constexpr std::array windowsInTheWay{"ChallengeOffer/Panel/Later", "BonusAnnouncement/Panel/Ok"};
/// Open ground in most scenes, and where a stick is.
constexpr Vec2 openGround{0.5f, 0.55f}, lowerLeft{0.2f, 0.2f};

void run(float seconds) {
    for (float done = 0; done < seconds; done += tickSeconds)
        world().tick();
}

void runUntil(const std::function<bool()>& condition) {
    for (float done = 0; done < longestWaitSeconds && !condition(); done += tickSeconds)
        world().tick();
}

/// In viewport coordinates: the centre of the first control whose object's path ends in `path` where a touch there
/// would press it, if there is one: on the screen, usable and uncovered.
std::optional<Vec2> controlAt(std::string_view path) {
    for (const ui::Control* control : findAll<ui::Control>()) {
        const auto* rect = control->object().find<ui::Rect>();
        if (!rect || !control->usable() || !('/' + control->object().path()).ends_with(fmt::format("/{}", path)))
            continue;
        const Vec2 centre = rect->localToScreen((Vec2{0.5f} - rect->pivot()) * rect->size());
        if (centre == glm::clamp(centre, Vec2{}, screenSize()) && ui::controlAt(centre) == control)
            return centre / screenSize();
    }
    return std::nullopt;
}

void tap(Vec2 where) {
    input().press(0, where);
    world().tick();
    input().release(0);
    world().tick();
}

/// Taps the control once it shows, if it does.
void tapWhenShown(std::string_view path) {
    runUntil([&] { return controlAt(path).has_value(); });
    if (const std::optional<Vec2> where = controlAt(path))
        tap(*where);
}

/// A finger held down, moved a little across, and lifted: in a level it aims and fires, in the modes with a stick it
/// walks, and elsewhere it presses what is there.
void holdAndSweep(Vec2 from) {
    constexpr int finger = 0;
    constexpr float heldSeconds = 2.5f;
    input().press(finger, from);
    world().tick();
    for (float held = 0; held < heldSeconds; held += tickSeconds) {
        input().move(finger, from + Vec2{0.1f, 0.05f} * (held / heldSeconds));
        world().tick();
    }
    input().release(finger);
    run(1);
}

/// One after the other, as each may open the next; a window that will not go stays.
void putAwayWindowsInTheWay() {
    constexpr int mostWindows = 4;
    for (int window = 0; window < mostWindows; ++window) {
        std::optional<Vec2> button;
        for (const char* path : windowsInTheWay)
            button = button ? button : controlAt(path);
        if (!button)
            return;
        tap(*button);
        run(settlingSeconds);
    }
}

/// Watches the scene that has just begun and touches it: the level's fire button where there is one.
Rehearsed playScene() {
    Rehearsed played{activeScene().name};
    run(settlingSeconds);
    putAwayWindowsInTheWay();
    for (int touch = 0; touch < touchesPerScene; ++touch) {
        const std::optional<Vec2> button = controlAt("HELPER/button");
        played.fired |= button.has_value();
        holdAndSweep(button.value_or(touch % 2 ? lowerLeft : openGround));
    }
    return played;
}

void load(const std::shared_ptr<const SceneLoad>& loading) {
    runUntil([&] { return loading->done; });
}

void reach(int level) {
    Save save = readSave();
    save.currLevel = level;
    save.currentContract = 2;
    writeSave(save);
}

} // namespace

std::vector<Rehearsed> rehearse(const std::filesystem::path& scratchFolder, glm::ivec2 screenSize) {
    std::filesystem::create_directories(scratchFolder);
    stageFile(scratchFolder / "consent.json", R"({"language": "en"})");
    Application application{{.dataFolder = scratchFolder, .screenSize = screenSize}};
    std::vector<Rehearsed> played;
    // The road of a new player: through the first screen to the first level, and each kind of rig's level after it.
    application.start();
    const int firstScene = StaticSetting::sceneOfLevel(rehearsedLevels.front());
    runUntil([&] { return activeScene().index == firstScene; });
    played.push_back(playScene());
    for (const int level : std::span{rehearsedLevels}.subspan(1)) {
        reach(level);
        load(loadScene(StaticSetting::sceneOfLevel(level)));
        played.push_back(playScene());
    }
    // The curve bullet by its buttons in a later lobby, as a player enters it; then each other mode from that lobby.
    reach(levelOfTheOtherModes);
    const int laterLobby = StaticSetting::sceneOfLevel(levelOfTheOtherModes);
    load(loadScene(laterLobby));
    run(settlingSeconds);
    // That lobby offers the curve bullet's challenge by itself; without the offer, the challenges' button leads there.
    if (const std::optional<Vec2> offer = controlAt("ChallengeOffer/Panel/TryNow"))
        tap(*offer);
    else
        for (const std::string_view button : {"Button_challenges", "Slot_curve_bullet/Button_Start"})
            tapWhenShown(button);
    runUntil([&] { return activeScene().index != laterLobby; });
    played.push_back(playScene());
    using Entry = std::shared_ptr<const SceneLoad> (*)();
    for (const Entry enter : std::initializer_list<Entry>{
             [] { return loadScene(StaticSetting::RovantaBuildIndexStart); }, [] { return loadScene("deathmatch"); },
             [] { return loadScene(StaticSetting::ArcadeScreenName); }}) {
        load(loadScene(laterLobby));
        load(enter());
        played.push_back(playScene());
    }
    return played;
}

} // namespace dustmark
