#pragma once

#include "app/application.h"
#include "engine/storage/json.h"
#include "playtest/widgets.h"

namespace dustmark {

/// What was asked of the driver cannot be done now. The game is none the worse for it.
class Refusal : public std::runtime_error {
public:
    template <class... Args>
    explicit Refusal(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

/// Runs the whole game without a window and acts on it as a player does. Time moves only through its methods.
///
/// The world and the data folder can be used from the start, to prepare saves and settings; the game itself launches
/// with the first tick. Points are in viewport coordinates: from 0 to 1, y up.
class Driver : public Entity {
public:
    /// Without `options.now` the calendar begins at the device's time; either way it moves with the ticks.
    explicit Driver(LaunchOptions options);
    ~Driver() override;

    bool launched() const { return _launched; }
    /// Quits as closing the window does, and stands ready to launch again on the same data folder and calendar.
    void relaunch();

    // ---- Time. While the application is suspended only the calendar moves.

    void tick(int count = 1);
    void run(float seconds);
    /// False when the limit passed first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    /// Of all ticks since the driver was made.
    double seconds() const { return _ticks / 60.0; }
    std::int64_t ticks() const { return _ticks; }
    void suspend();
    void resume();
    /// By build index or name, as a player comes to it. Returns once the scene runs.
    void load(std::string_view scene);

    // ---- Acting. Each of the first three takes one tick.

    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void tapAt(Vec2 point);
    /// Presses, moves evenly for that long, and lets go.
    void drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    /// Presses and releases the widget whose path ends in `path`; refuses when it is absent, disabled or covered.
    void tap(std::string_view path);
    /// False in place of a refusal.
    bool tryTap(std::string_view path);
    /// Waits until the widget can be pressed, and refuses only after the limit.
    void tapWhenReady(std::string_view path, float limitSeconds = 10);
    void pressKey(const std::string& name);
    void type(const std::string& text);

    // ---- Watching. See also widgets.h.

    /// Writes a PNG.
    void screenshot(const std::filesystem::path& file);
    /// All so far.
    const std::vector<std::string>& engineErrors() const { return _engineErrors; }
    std::vector<std::string> takeEngineErrors() { return std::exchange(_engineErrors, {}); }
    /// Since the last call.
    std::vector<std::string> takeLog() { return std::exchange(_log, {}); }
    /// The resource paths of the sounds that began since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }
    /// What the outside services were sent since the last call: a list of "service", "name" and "params".
    Json takeEvents();

    /// Also writes the log to standard error.
    bool echoesLog = false;
    /// Raised after each tick with the milliseconds that it took.
    Event<double> ticked;

private:
    void prepare();
    void launch();
    void step();
    void setSuspended(bool suspended);
    void loadAndWait(int index);

    LaunchOptions _options;
    std::vector<std::string> _engineErrors, _log, _sounds, _eventLines;
    std::optional<Application> _application;
    std::int64_t _ticks = 0;
    bool _launched = false;
    bool _suspended = false;
};

} // namespace dustmark
