#pragma once

#include "engine/base/calendar.h"
#include "engine/scene/component.h"

namespace dustmark {

/// Keeps the shop's day counter, which runs 1, 2, 3, 1... and takes one step, however long the absence, once 03:00
/// local time has come round. Each step makes both daily bundles available again.
class DailyTimerInAppShop : public Component {
public:
    static constexpr const char* DATE_KEY = "LastCheckDate";

    static DateTime nextReset(DateTime now);

    int GetCurrentCounter() const;
    void ResetCounter();
    void ForceIncrement();

    /// Before the footer, which marks the shop's button while the free bundle is waiting.
    int order() const override { return -50; }

private:
    void onCreate() override;
    void onStart() override;
    void onQuit() override { isChecking = false; }
    void onDestroy() override { isChecking = false; }

    Routine watchTheClock();

    bool isChecking = false;
};

} // namespace dustmark
