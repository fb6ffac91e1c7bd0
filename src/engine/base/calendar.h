#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dustmark {

/// A moment, with the offset from UTC of the clock that it was read from. Comparisons look at the moment alone.
/// The default is the earliest one: 1 January of year 1, 00:00 UTC.
class DateTime {
public:
    /// A tick is 100 ns.
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;

    DateTime() = default;
    explicit DateTime(std::int64_t utcTicks, int offsetMinutes = 0)
        : _utcTicks(utcTicks), _offsetMinutes(offsetMinutes) {}
    /// Reads "2026-12-18", optionally followed by "T15:04:05", a fraction, and "Z" or an offset (else UTC).
    static std::optional<DateTime> parse(std::string_view text);

    /// Since the earliest moment.
    std::int64_t utcTicks() const { return _utcTicks; }
    int offsetMinutes() const { return _offsetMinutes; }
    /// The same moment on another clock.
    DateTime withOffset(int minutes) const { return DateTime{_utcTicks, minutes}; }

    /// The midnight that began this day on its own clock.
    DateTime date() const;
    int hour() const;

    DateTime addSeconds(double seconds) const;
    DateTime addHours(double hours) const { return addSeconds(hours * 3600); }
    DateTime addDays(double days) const { return addHours(days * 24); }
    /// Negative when `earlier` is later.
    double secondsSince(DateTime earlier) const;
    double daysSince(DateTime earlier) const { return secondsSince(earlier) / 86'400; }

    /// The round-trip form: "2026-12-18T15:04:05.1234567+03:00".
    std::string toText() const;

    bool operator==(const DateTime& other) const { return _utcTicks == other._utcTicks; }
    auto operator<=>(const DateTime& other) const { return _utcTicks <=> other._utcTicks; }

private:
    std::int64_t localTicks() const { return _utcTicks + _offsetMinutes * 60 * ticksPerSecond; }

    std::int64_t _utcTicks = 0;
    int _offsetMinutes = 0;
};

/// The device's date and time, or an injected clock that moves only when it is told to.
class Calendar {
public:
    /// Local time.
    DateTime now() const;
    DateTime utcNow() const { return now().withOffset(0); }

    /// From here on the clock stands at `start`, and its offset is the local one.
    void inject(DateTime start);
    /// Moves an injected clock on; the frame loop does so every tick. The device's clock runs by itself.
    void advance(double seconds) { _elapsed += seconds; }

private:
    std::optional<DateTime> _start;
    double _elapsed = 0;
};

/// The running launch's calendar.
Calendar& calendar();

} // namespace dustmark
