/*
 * Reads, shifts and writes moments, held as 100 ns ticks of UTC since year 1 together with a
 * clock's offset. `parse` subtracts the offset from the written local time, and `date` and
 * `toText` add it again through `localTicks`. `Calendar` answers with the injected start plus the
 * elapsed seconds, or else with the device's clock.
 */
#include "engine/base/calendar.h"

#include "engine/base/launch.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace dustmark {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;

// chrono counts from 1970, so this day is subtracted on the way into ticks and added on the way
// out.
constexpr chrono::sys_days firstDay{chrono::year{1} / 1 / 1};
constexpr int fractionDigits = 7;

/// Takes a date text apart from the left; one mismatch spoils the whole reading.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    bool succeeded() const { return _good && _rest.empty(); }

    // A missing mark does not spoil the reading; callers that need the mark check the result.
    bool skip(char mark) {
        const bool found = _rest.starts_with(mark);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Takes exactly this many digits; a missing one counts as 0 and spoils the reading. Only the
    // upper bound is checked, so `parse` must refuse a month, day or year of 0.
    int number(int digits, int highest) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            _good = _good && atDigit();
            value = value * 10 + takeDigit();
        }
        _good = _good && value <= highest;
        return value;
    }

    int numberAfter(char mark, int highest) {
        _good = skip(mark) && _good;
        return number(2, highest);
    }

    Ticks timeOfDay() {
        Ticks time = chrono::hours{number(2, 23)};
        time += chrono::minutes{numberAfter(':', 59)};
        time += chrono::seconds{numberAfter(':', 59)};
        return skip('.') ? time + fraction() : time;
    }

    int offsetMinutes() {
        const int sign = skip('+') ? 1 : skip('-') ? -1 : 0;
        if (sign == 0) {
            skip('Z');
            return 0;
        }
        // Read in a statement of its own, because the order within one sum is not fixed. "-05:30"
        // gives -(5 * 60 + 30) = -330.
        const int hours = number(2, 14);
        return sign * (hours * 60 + numberAfter(':', 59));
    }

private:
    bool atDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int takeDigit() {
        if (!atDigit())
            return 0;
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    // Places past the end count as 0, so ".5" becomes 5000000 ticks, half a second. Digits after
    // the seventh are dropped.
    Ticks fraction() {
        _good = _good && atDigit();
        int ticks = 0;
        for (int i = 0; i < fractionDigits; ++i)
            ticks = ticks * 10 + takeDigit();
        while (atDigit())
            takeDigit();
        return Ticks{ticks};
    }

    std::string_view _rest;
    bool _good = true;
};

DateTime deviceTime() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `firstDay` lies before 1970, so subtracting its negative count moves the origin back to year
    // 1.
    const Ticks ticks = chrono::floor<Ticks>(now.time_since_epoch()) - firstDay.time_since_epoch();
    return DateTime{ticks.count(), static_cast<int>(local.tm_gmtoff / 60)};
}

} // namespace

std::optional<DateTime> DateTime::parse(std::string_view text) {
    DateReader reader{text};
    const int year = reader.number(4, 9999);
    const int month = reader.numberAfter('-', 12);
    const int day = reader.numberAfter('-', 31);
    const Ticks time = reader.skip('T') ? reader.timeOfDay() : Ticks{};
    const int offset = reader.offsetMinutes();
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // `ok` refuses days such as 30 February. chrono accepts year 0, but it lies before the
    // earliest moment.
    if (!reader.succeeded() || !date.ok() || year == 0)
        return std::nullopt;
    // 15:04 at +03:00 becomes 12:04 UTC.
    const Ticks utc = chrono::sys_days{date} - firstDay + time - chrono::minutes{offset};
    return DateTime{utc.count(), offset};
}

DateTime DateTime::date() const {
    const Ticks local{localTicks()};
    // Takes the local time of day off the UTC ticks: 01:00 UTC at +03:00 is 04:00 local, so the
    // result is 21:00 UTC of the day before. Flooring keeps this right for local times before year
    // 1 too.
    return DateTime{_utcTicks - (local - chrono::floor<chrono::days>(local)).count(), _offsetMinutes};
}

int DateTime::hour() const {
    return static_cast<int>(secondsSince(date()) / 3600);
}

DateTime DateTime::addSeconds(double seconds) const {
    return DateTime{_utcTicks + std::llround(seconds * ticksPerSecond), _offsetMinutes};
}

double DateTime::secondsSince(DateTime earlier) const {
    // Subtracting as `long double` cannot overflow, as 64-bit integers could.
    return (static_cast<long double>(_utcTicks) - earlier._utcTicks) / ticksPerSecond;
}

std::string DateTime::toText() const {
    const Ticks local{localTicks()};
    const auto days = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date{firstDay + days};
    const chrono::hh_mm_ss time{local - days};
    // The sign is written separately, so -330 becomes "-" and then 05:30.
    const int offset = std::abs(_offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count(), _offsetMinutes < 0 ? '-' : '+', offset / 60,
                       offset % 60);
}

DateTime Calendar::now() const {
    // Adds the whole elapsed time to the start at each call, so rounding to ticks does not pile
    // up.
    return _start ? _start->addSeconds(_elapsed) : deviceTime();
}

void Calendar::inject(DateTime start) {
    _start = start;
    // `advance` also counts while the device's clock is in use, and that time must not carry over.
    _elapsed = 0;
}

Calendar& calendar() {
    return perLaunch<Calendar>();
}

} // namespace dustmark
