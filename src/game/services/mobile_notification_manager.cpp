/*
 * Schedules the reminders that call the player back, after making sure that notifications may be
 * posted. Startup registers the channel, settles the permission, shuffles the texts and starts a
 * routine. That routine polls notificationPermissionGranted, which requestPermission sets at once
 * or after a delay, and then replaces the notifications scheduled earlier.
 */
#include "game/services/mobile_notification_manager.h"

#include "engine/scene/scene.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "platform/device.h"
#include "platform/notifications.h"

namespace dustmark {
namespace {

using NotifyData = MobileNotificationManager::NotifyData;

constexpr const char* permission = "android.permission.POST_NOTIFICATIONS";
// Android asks for this permission at run time from API level 33, which is Android 13.
constexpr int lastLevelWithoutPermission = 32;

// Delays are in seconds: 3 * 86'400 gives 259,200 for three days. With the developer menu they
// shrink to one, two and three minutes. Each text keeps its own delay through the shuffle.
std::vector<NotifyData> shuffledReminders() {
    constexpr int day = 86'400;
    const bool soon = StaticSetting::DevMenuEnable;
    std::vector<NotifyData> reminders{
        {"Dustmark", "🎯 Test your skills! How accurate can you be?", soon ? 60 : 3 * day},
        {"Dustmark", "🤠 The Dustmark is waiting for you!", soon ? 120 : 7 * day},
        {"Dustmark", "😩 The bandit chief is threatening a town. Can you help?", soon ? 180 : 14 * day},
    };
    const int count = static_cast<int>(reminders.size());
    // Each position swaps with itself or a later one. The upper bound must be exclusive, or the
    // index could reach count, one past the end.
    for (int i = 0; i < count; ++i)
        std::swap(reminders[i], reminders[rng().range(i, count)]);
    return reminders;
}

void schedule(const NotifyData& reminder) {
    const DateTime fireTime = calendar().now().addSeconds(reminder.delaySeconds);
    // A failure is logged and swallowed here, so the loop in scheduleReminders goes on to the
    // remaining reminders.
    try {
        services::notifications().schedule({.title = reminder.notificationTitle,
                                            .text = reminder.notificationText,
                                            .smallIcon = "small_1",
                                            .largeIcon = "big_1",
                                            .style = Notification::Style::BigTextStyle,
                                            .removeOnTap = true,
                                            .fireTime = fireTime},
                                           MobileNotificationManager::channelId);
        log::info("MobileNotificationManager Android notification scheduled for {0}", fireTime.toText());
    } catch (const std::exception& failure) {
        log::error("MobileNotificationManager Failed to schedule Android notification: {}", failure.what());
    }
}

} // namespace

// The routine may wait long for the permission, so the object has to outlast the scene it starts
// in.
void MobileNotificationManager::onCreate() {
    keepAcrossScenes(object());
}

void MobileNotificationManager::onStart() {
    log::info("MobileNotificationManager Initializing notifications...");
    InitializeNotifications();
    // Filled before the routine starts, since the routine reads this list.
    _allNotyfy = shuffledReminders();
    startRoutine(scheduleReminders());
}

// Newer Android versions drop a notification whose channel does not exist, so this comes before
// any scheduling and uses the same channelId.
void MobileNotificationManager::InitializeNotifications() {
    services::notifications().registerChannel({.id = channelId,
                                               .name = "Return Notifications",
                                               .description = "Notifications for when you should return to the game",
                                               .importance = NotificationChannel::Importance::High});
    log::info("MobileNotificationManager Android notification channel created");
    requestPermission();
}

void MobileNotificationManager::requestPermission() {
    log::info("MobileNotificationManager Requesting notification permission...");
    Device& device = services::device();
    if (device.apiLevel() <= lastLevelWithoutPermission) {
        notificationPermissionGranted = true;
        log::info("MobileNotificationManager Android version < 13, no permission required");
    } else if (device.hasPermission(permission)) {
        notificationPermissionGranted = true;
        log::info("MobileNotificationManager Android notification permission already granted");
    } else {
        device.requestPermission(permission);
        // The request returns no answer here, so the permission is queried again a second later.
        callAfter(1, [this, &device] {
            notificationPermissionGranted = device.hasPermission(permission);
            log::info("MobileNotificationManager Android notification permission after request: {0}",
                      MyDebug::flagText(notificationPermissionGranted));
        });
    }
}

// Nothing is cancelled or scheduled until the permission is there. The cancelling must come before
// the loop, or it would remove the new reminders too.
Routine MobileNotificationManager::scheduleReminders() {
    co_await seconds(6.1f);
    while (!notificationPermissionGranted)
        co_await seconds(1);
    services::notifications().cancelAll();
    log::info("MobileNotificationManager All scheduled Android notifications cancelled");
    for (const NotifyData& reminder : _allNotyfy)
        schedule(reminder);
}

} // namespace dustmark
