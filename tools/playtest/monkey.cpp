/*
 * Plays at random from a seeded generator until an engine error turns up, a scene proves to have
 * no way out, or enough time has passed in the mode where it began. play() picks one deed after
 * another. Meanwhile watch(), called on each tick of the driver, keeps the clocks that decide
 * between fooling about, seeking a way out and relaunching. Deeds leave notes, and the last of
 * these go into the refusal that ends a failed run.
 */
#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "game/core/static_setting.h"
#include "platform/service_settings.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"

#include <fmt/ranges.h>

#include <deque>
#include <set>

namespace dustmark {
namespace {

// Fingers 0 to 2 may stay down from one deed to the next. tapTwoWidgetsAtOnce() uses 3 and 4 to
// keep clear of them.
constexpr int fingerCount = 3;
constexpr std::size_t deedsRemembered = 16;
/// After this long in one scene it stops fooling and looks for the way out, and after that long it gives up.
constexpr double restlessSeconds = 180, trappedSeconds = 900;
constexpr double longestStraySeconds = 15;

std::string runningMode() {
    const SceneInfo& scene = activeScene();
    if (scene.name == StaticSetting::ArcadeScreenName)
        return "town";
    if (scene.index == StaticSetting::IOBuildIndexStart)
        return "arena";
    if (const int biome = scene.index - StaticSetting::RovantaBuildIndexStart;
        biome >= 0 && biome < StaticSetting::RovantaScenesNumber)
        return "shooter";
    // Any scene that matched nothing above, a lobby included, counts as sniper.
    return scene.name.starts_with("level_curve") ? "curve" : "sniper";
}

void mendServices() {
    ServiceSettings& settings = serviceSettings();
    settings.online = settings.remoteAnswers = true;
    settings.ads = ServiceSettings::Ads::ready;
    settings.store = ServiceSettings::Purchases::ready;
}

class Monkey : public Entity {
public:
    Monkey(Driver& driver, std::uint64_t seed)
        : _driver(driver), _random(seed), _homeMode(runningMode()), _homeScene(activeScene().name),
          _errorsBefore(driver.engineErrors().size()) {
        driver.ticked.subscribe(*this, &Monkey::watch);
    }

    MonkeyReport play(float seconds) {
        // Only time in the home mode counts, so straying makes the run longer.
        while (_report.secondsIn[_homeMode] < seconds) {
            if (_secondsAstray > longestStraySeconds)
                relaunch();
            else if (_secondsInScene > restlessSeconds)
                seekWayOut();
            else
                doAnything();
            // Errors that the driver had gathered before this run are not held against it.
            if (_driver.engineErrors().size() > _errorsBefore)
                giveUp("an engine error");
        }
        // The driver outlives the monkey, so it is handed back with working services and these
        // fingers lifted.
        calmDown();
        _report.widgets = static_cast<int>(_presses.size());
        return _report;
    }

private:
    void watch(double) {
        const std::string mode = runningMode();
        _report.secondsIn[mode] += tickSeconds;
        _secondsInScene += tickSeconds;
        _secondsAstray = mode == _homeMode ? 0 : _secondsAstray + tickSeconds;
        // The scene's clock grows within a scene and falls back when another starts. exchange()
        // stores the new reading and returns the previous one: 12.0 before 12.1 is the same scene,
        // 12.0 before 0.1 is a new one.
        if (std::exchange(_sceneClock, time().inScene) <= time().inScene)
            return;
        ++_report.sceneLoads;
        _secondsInScene = 0;
        // The widget pressed last is taken to have led out of the mode, and anyWidget() will
        // seldom pick it again.
        if (mode != _homeMode)
            _exits.insert(_lastPressed);
        note("in " + activeScene().name);
    }

    void note(const std::string& deed) {
        _deeds.push_back(fmt::format("{:.2f} {}", _driver.seconds(), deed));
        if (_deeds.size() > deedsRemembered)
            _deeds.pop_front();
    }

    [[noreturn]] void giveUp(const char* reason) {
        throw Refusal{"{} in \"{}\" after: {}", reason, activeScene().name, fmt::join(_deeds, "; ")};
    }

    void doAnything() {
        using Habit = std::pair<int, void (Monkey::*)()>;
        static constexpr std::array<Habit, 13> habitsInThousand{{
            {300, &Monkey::tapWidget},
            {60, &Monkey::hammerWidget},
            {60, &Monkey::tapTwoWidgetsAtOnce},
            {100, &Monkey::tapAnywhere},
            {130, &Monkey::drag},
            {90, &Monkey::putDownOrLiftFinger},
            {130, &Monkey::dawdle},
            {50, &Monkey::letBotPlay},
            {20, &Monkey::useKeyboard},
            {20, &Monkey::suspend},
            {12, &Monkey::jumpCalendar},
            {26, &Monkey::upsetServices},
            {2, &Monkey::relaunch},
        }};
        // Each share is taken off the draw until it drops below zero: 350 becomes 50 after
        // tapWidget and -10 after hammerWidget, which is then done. The shares have to add up to
        // 1000, or some draws would do nothing or some habits never get their turn.
        int draw = _random.range(0, 1000);
        for (const auto& [share, habit] : habitsInThousand)
            if ((draw -= share) < 0)
                return (this->*habit)();
    }

    void seekWayOut() {
        // Both limits count from the start of the scene, so the search itself lasts 720 seconds.
        if (_secondsInScene > trappedSeconds)
            giveUp("no way out");
        // A failing service or a finger still down can block the way out, so both are put right
        // before looking.
        calmDown();
        // Shunning the known exits would now keep it from the very widgets that lead out.
        _exits.clear();
        _random.chance(0.2f) ? letBotPlay() : tapWidget();
        _driver.run(0.5f);
    }

    // ---- Fingers

    Vec2 anyPoint() {
        const float x = _random.value();
        return {x, _random.value()};
    }

    /// It is curious about what it has seldom pressed, and shy of what has led it out of its mode.
    Vec2 anyWidget() {
        std::optional<Widget> chosen;
        float appealOfAll = 0;
        for (const Widget& widget : visibleWidgets()) {
            if (!widget.pressable)
                continue;
            const auto pressed = _presses.find(widget.path);
            // A widget never pressed has an appeal of 1, one pressed three times 0.5. A known exit
            // has a fiftieth of that, which is little but not zero.
            const float appeal = (_exits.contains(widget.path) ? 0.02f : 1.f) /
                                 std::sqrt(1.f + (pressed == _presses.end() ? 0 : pressed->second));
            // Picks in proportion to appeal in a single pass: each widget replaces the choice with
            // a chance of its share in the sum so far. With appeals of 1 and 0.5, the second takes
            // over in 0.5 / 1.5, a third of the cases. The first always gets in, as its share is
            // the whole.
            appealOfAll += appeal;
            if (_random.chance(appeal / appealOfAll))
                chosen = widget;
        }
        if (!chosen)
            return anyPoint();
        // Remembers the path before the press happens, because watch() needs it if the press loads
        // a scene of another mode.
        ++_presses[_lastPressed = chosen->path];
        note(chosen->path);
        return chosen->point;
    }

    Vec2 anyTarget() { return _random.chance(0.5f) ? anyWidget() : anyPoint(); }

    void tapWidget() {
        _driver.tapAt(anyWidget());
        _driver.tick(_random.range(0, 30));
    }

    void hammerWidget() {
        // The point is chosen once, so later taps land on whatever has appeared there since.
        const Vec2 point = anyWidget();
        note("again and again");
        for (int left = _random.range(2, 6); left > 0; --left) {
            _driver.tapAt(point);
            _driver.tick(_random.range(0, 8));
        }
    }

    void tapTwoWidgetsAtOnce() {
        // Pressing the input directly takes no tick, so both fingers go down within the same one.
        // The releases share a tick too, the one that up() takes.
        for (const int finger : {fingerCount, fingerCount + 1})
            input().press(finger, anyWidget());
        note("both at once");
        _driver.tick();
        input().release(fingerCount);
        _driver.up(fingerCount + 1);
    }

    void tapAnywhere() {
        const Vec2 point = anyPoint();
        note(fmt::format("tap {:.2f} {:.2f}", point.x, point.y));
        _driver.tapAt(point);
    }

    void drag() {
        const Vec2 from = anyTarget();
        // Ends halfway to the random point: from (0.2, 0.2) towards (0.8, 0.6) it stops at (0.5,
        // 0.4).
        const Vec2 to = lerp(from, anyPoint(), 0.5f);
        note("drag");
        _driver.drag(from, to, _random.range(0.f, 1.5f));
    }

    void putDownOrLiftFinger() {
        const int finger = _random.range(0, fingerCount);
        // Lifting is drawn more often than pressing, which keeps the screen from being held all
        // the time.
        if (_random.chance(0.7f))
            return _driver.up(finger);
        _driver.down(anyTarget(), finger);
        _driver.move(anyPoint(), finger);
        note("hold");
    }

    void liftFingers() {
        for (int finger = 0; finger < fingerCount; ++finger)
            input().release(finger);
        _driver.tick(2);
    }

    void dawdle() { _driver.run(_random.range(0.f, 2.f)); }

    /// Chance alone would seldom win anything.
    void letBotPlay() {
        liftFingers();
        const std::unique_ptr<Bot> bot = findBotForScene();
        const double end = _driver.seconds() + _random.range(1.f, 20.f);
        note("bot");
        try {
            // A scene load ends the bot's turn, since the bot was found for the scene before it.
            for (const int loads = _report.sceneLoads;
                 bot && _driver.seconds() < end && loads == _report.sceneLoads && !bot->outcome();) {
                const std::int64_t before = _driver.ticks();
                bot->act(_driver);
                // act() may return without a tick. Time would then stand still and the loop might
                // never reach its end.
                if (_driver.ticks() == before)
                    _driver.tick();
            }
        } catch (const std::exception&) {
            // A bot expects no windows in its way and no scene to end under it. The game's errors never come here.
        }
    }

    void useKeyboard() {
        static constexpr std::array keys{"escape", "return", "backspace", "space", "w", "a"};
        // Among these are a negative number, letters beyond ASCII, an unclosed tag, format braces
        // and a number too large for 64 bits.
        static constexpr std::array texts{"7", "-1", "Ёж", "<color=", "{}", "99999999999999999999"};
        note("keys");
        _driver.type(_random.pick(texts));
        _driver.pressKey(_random.pick(keys));
    }

    // ---- The world around the game

    void suspend() {
        note("suspend");
        _driver.suspend();
        // A jump at this point passes while the game is paused, as hours do for an application in
        // the background.
        if (_random.chance(0.3f))
            jumpCalendar();
        _driver.resume();
        _driver.tick();
    }

    void jumpCalendar() {
        static constexpr std::array hours{-24 * 400., -30., -0.1, 0.1, 2., 25., 24 * 8., 24 * 400.};
        const double jump = _random.pick(hours);
        note(fmt::format("{} hours pass", jump));
        // The jumps are in hours, from 400 days back to 400 days ahead, while advance() takes
        // seconds.
        calendar().advance(jump * 3600);
    }

    void upsetServices() {
        // Clears the previous trouble, so at most one is in force. A draw of 6 or more leaves
        // everything working.
        mendServices();
        ServiceSettings& settings = serviceSettings();
        const int trouble = _random.range(0, 12);
        note(fmt::format("trouble {}", trouble));
        switch (trouble) {
        case 0: settings.online = false; break;
        case 1: settings.remoteAnswers = false; break;
        case 2: settings.ads = ServiceSettings::Ads::none; break;
        case 3: settings.ads = ServiceSettings::Ads::fail; break;
        case 4: settings.store = ServiceSettings::Purchases::fail; break;
        case 5: settings.store = ServiceSettings::Purchases::pending; break;
        default: break;
        }
    }

    void calmDown() {
        mendServices();
        liftFingers();
    }

    void relaunch() {
        note("relaunch");
        // The scenes loaded from here on are the relaunch's doing, so no widget may be blamed for
        // them.
        _lastPressed.clear();
        _driver.relaunch();
        pressOnToLobby(_driver);
        // The lobby already counts as home for the sniper mode; the others go back to the scene
        // they began in.
        if (_homeMode != "sniper")
            _driver.load(_homeScene);
    }

    Driver& _driver;
    Random _random;
    const std::string _homeMode, _homeScene;
    const std::size_t _errorsBefore;
    MonkeyReport _report;
    std::deque<std::string> _deeds;
    std::map<std::string, int> _presses;
    std::set<std::string> _exits;
    std::string _lastPressed;
    double _sceneClock = 0, _secondsInScene = 0, _secondsAstray = 0;
};

} // namespace

MonkeyReport unleashMonkey(Driver& driver, float seconds, std::uint64_t seed) {
    return Monkey{driver, seed}.play(seconds);
}

} // namespace dustmark
