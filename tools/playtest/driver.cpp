/*
 * Turns requests such as a tap, a drag or a scene load into input events and world ticks. The
 * acting methods first hand an event to the input and then tick, which lets the game see it.
 * Whatever advances time here ends in step(), which counts the tick and raises `ticked`. Listeners
 * that prepare() sets up gather log lines, sounds and events into vectors, and the take methods
 * empty these.
 */
#include "playtest/driver.h"

#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace dustmark {
namespace {

/// The names of the curve bullet's challenges, as saves hold them.
constexpr std::string_view curveScenePrefix = "level_curve_";

// Rounds to whole ticks: the default drag of 0.25 seconds is 15 ticks at the 60 a second that
// seconds() counts with, and less than half a tick gives 0.
int ticksIn(float seconds) {
    return roundToInt(seconds / tickSeconds);
}

} // namespace

Driver::Driver(LaunchOptions options) : _options(std::move(options)) {
    if (!_options.now)
        _options.now = Calendar{}.now();
    prepare();
}

Driver::~Driver() {
    // The application goes first, while the sink can still store what it logs on its way out. The
    // sink captures this driver, so it must be gone before the vectors are.
    _application.reset();
    log::setSink({});
}

void Driver::prepare() {
    // On a relaunch, emplace destroys the old application before it builds the new one, so the two
    // never hold the data folder at once.
    _application.emplace(_options);
    _launched = _suspended = false;
    audio::soundPlayed().subscribe(*this, [this](const std::string& path) { _sounds.push_back(path); });
    eventJournal().listener = [this](const Json& event) { _eventLines.push_back(jsonText(event)); };
    log::setSink([this](log::Level level, const std::string& line) {
        _log.push_back(line);
        // An engine error lands in both lists, so takeLog() does not remove it from
        // engineErrors().
        if (level == log::Level::Engine)
            _engineErrors.push_back(line);
        if (echoesLog)
            log::writeToStandardError(level, line);
    });
}

void Driver::relaunch() {
    // Read before prepare() replaces the application, so that the new one goes on from the time
    // reached and not from where the first began.
    _options.now = calendar().now();
    prepare();
}

void Driver::launch() {
    // Every tick() comes through here, but start() runs once for each prepared application.
    if (!std::exchange(_launched, true))
        _application->start();
}

void Driver::step() {
    const auto began = std::chrono::steady_clock::now();
    if (_suspended)
        calendar().advance(tickSeconds);
    else
        world().tick();
    // Suspended ticks count and are raised as well, so run() and seconds() work the same then. The
    // time is taken before the subscribers run and leaves their work out.
    ++_ticks;
    ticked(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
}

void Driver::tick(int count) {
    launch();
    // A count of 0 launches the game without taking a step.
    for (; count > 0; --count)
        step();
}

void Driver::run(float seconds) {
    tick(ticksIn(seconds));
}

bool Driver::runUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each tick and once more after the last: a limit of 2 ticks
    // gives three tests. One that holds already costs no time.
    for (int left = ticksIn(limitSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        tick();
    }
    return true;
}

void Driver::setSuspended(bool suspended) {
    // Only a change reaches the world; a second suspend() in a row does nothing.
    if (std::exchange(_suspended, suspended) != suspended)
        world().setPaused(suspended);
}

void Driver::suspend() {
    setSuspended(true);
}

void Driver::resume() {
    setSuspended(false);
}

void Driver::load(std::string_view scene) {
    const auto found = std::ranges::find_if(registeredScenes(), [&](const SceneInfo& known) {
        return known.name == scene || known.index == parseInt(scene);
    });
    if (found == registeredScenes().end())
        throw Refusal{"there is no scene \"{}\"", scene};
    // While suspended, step() moves only the calendar, and loadAndWait() waits without a limit.
    if (_suspended)
        throw Refusal{"the application is suspended"};
    launch();
    // A player reaches a curve bullet's challenge from a lobby, which writes the challenges into the save; the
    // challenge plays the first of them. A save that has none yet goes through the lobby of its level first.
    if (found->name.starts_with(curveScenePrefix) && readSave().CurveBulletDataChalange.empty()) {
        loadAndWait(StaticSetting::sceneOfLevel(std::max(readSave().currLevel, 1)));
        tick();
        if (readSave().CurveBulletDataChalange.empty())
            throw Refusal{"the lobby of level {} offers no curve bullet's challenge to play {} from",
                          readSave().currLevel, found->name};
    }
    loadAndWait(found->index);
}

void Driver::loadAndWait(int index) {
    for (const auto loading = loadScene(index); !loading->done;)
        step();
}

void Driver::down(Vec2 point, int finger) {
    input().press(finger, point);
    tick();
}

void Driver::move(Vec2 point, int finger) {
    input().move(finger, point);
    tick();
}

void Driver::up(int finger) {
    input().release(finger);
    tick();
}

void Driver::tapAt(Vec2 point) {
    // A finger that already holds something, such as the joystick, stays where it is.
    const auto holds = [](int finger) {
        return std::ranges::any_of(input().touches(), [finger](const Touch& touch) {
            return touch.finger == finger && touch.phase != Touch::Phase::Ended;
        });
    };
    int finger = 0;
    // Takes the lowest free number: with finger 0 on the joystick, the tap uses finger 1.
    while (holds(finger))
        ++finger;
    down(point, finger);
    up(finger);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    down(from);
    // At least one step, so that a drag of 0 seconds still gets to `to`. A drag of 15 steps takes
    // 17 ticks, as pressing and lifting cost one each.
    const int steps = std::max(ticksIn(seconds), 1);
    for (int done = 1; done <= steps; ++done)
        move(lerp(from, to, static_cast<float>(done) / steps));
    up();
}

void Driver::tap(std::string_view path) {
    const TapTarget target = findTapTarget(path);
    if (!target.point)
        throw Refusal{"\"{}\" is {}", path, target.obstacle};
    tapAt(*target.point);
}

bool Driver::tryTap(std::string_view path) {
    const std::optional<Vec2> point = findTapTarget(path).point;
    if (point)
        tapAt(*point);
    return point.has_value();
}

void Driver::tapWhenReady(std::string_view path, float limitSeconds) {
    // The result can be dropped: after the limit, tap() looks once more and refuses with the
    // obstacle of that moment.
    std::ignore = runUntil([&] { return canTap(path); }, limitSeconds);
    tap(path);
}

void Driver::pressKey(const std::string& name) {
    // Press and release fall in different ticks, so the game sees the key held for one.
    input().pressKey(lowerCase(name));
    tick();
    input().releaseKey(lowerCase(name));
    tick();
}

void Driver::type(const std::string& text) {
    input().type(text);
    tick();
}

Json Driver::takeEvents() {
    Json events = Json::array();
    for (const std::string& line : std::exchange(_eventLines, {}))
        events.push_back(parseJson(line));
    return events;
}

void Driver::screenshot(const std::filesystem::path& file) {
    takeScreenshot().save(file);
}

} // namespace dustmark
