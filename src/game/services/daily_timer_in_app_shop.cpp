/*
 * Keeps the day counter and the time of its last step in the preferences, and compares that time
 * with the clock every second. Each step writes a new stamp, which stops the next check from
 * stepping again.
 */
#include "game/services/daily_timer_in_app_shop.h"

#include "engine/storage/preferences.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr int resetHour = 3;
constexpr int daysInCycle = 3;

DateTime stampNow() {
    const DateTime now = calendar().now();
    preferences().setString(DailyTimerInAppShop::DATE_KEY, now.toText());
    return now;
}

void startCycle() {
    preferences().setInt(StaticSetting::DAILY_COUNTER_KEY, 1);
    stampNow();
}

bool stepIsDue() {
    const DateTime now = calendar().now();
    const auto stored = DateTime::parse(preferences().getString(DailyTimerInAppShop::DATE_KEY));
    // A missing or unreadable stamp is replaced by the present moment. A stored one is brought to
    // the present offset, so that dates and hours compare in the same local time.
    const DateTime last = stored ? stored->withOffset(now.offsetMinutes()) : stampNow();
    const bool laterDay = now.date() > last.date();
    // A stamp from 01:00 makes a step due at 03:00 the same day; one from 04:00 waits for 03:00
    // the next day.
    const bool laterThatNight = now.date() == last.date() && last.hour() < resetHour;
    return now.hour() >= resetHour && (laterDay || laterThatNight);
}

/// "15:04:05"
std::string timeOfDay(DateTime moment) {
    const std::string text = moment.toText();
    return text.substr(text.find('T') + 1, 8);
}

} // namespace

DateTime DailyTimerInAppShop::nextReset(DateTime now) {
    // At 02:30 this gives 03:00 today; at 03:00 exactly it already gives tomorrow's.
    return now.date().addHours(resetHour).addDays(now.hour() < resetHour ? 0 : 1);
}

void DailyTimerInAppShop::onCreate() {
    if (!preferences().has(StaticSetting::DAILY_COUNTER_KEY))
        startCycle();
}

void DailyTimerInAppShop::onStart() {
    isChecking = true;
    startRoutine(watchTheClock());
}

Routine DailyTimerInAppShop::watchTheClock() {
    while (isChecking) {
        if (stepIsDue())
            ForceIncrement();
        co_await seconds(1);
    }
}

int DailyTimerInAppShop::GetCurrentCounter() const {
    return preferences().getInt(StaticSetting::DAILY_COUNTER_KEY, 1);
}

// Unlike ForceIncrement, this leaves the claim marks of the bundles as they are.
void DailyTimerInAppShop::ResetCounter() {
    startCycle();
    log::info("DailyTimerInAppShop Счетчик сброшен на 1");
}

void DailyTimerInAppShop::ForceIncrement() {
    // The comparison also brings a stored value above 3 back to 1.
    const int counter = GetCurrentCounter() >= daysInCycle ? 1 : GetCurrentCounter() + 1;
    preferences().setInt(StaticSetting::DAILY_COUNTER_KEY, counter);
    preferences().setInt(StaticSetting::FREE_REVARD_CLIMED_KEY, 0);
    preferences().setInt(StaticSetting::DISCOUNT_REVARD_CLIMED_KEY, 0);
    MyDebug::Log("DailyTimerInAppShop Счетчик обновлен: {} (Время: {})", counter, timeOfDay(calendar().now()));
    stampNow();
}

} // namespace dustmark
