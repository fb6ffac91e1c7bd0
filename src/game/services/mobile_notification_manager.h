#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Replaces the three reminders to come back at every launch, so that they count from the last one.
class MobileNotificationManager : public Component {
public:
    struct NotifyData {
        std::string notificationTitle;
        std::string notificationText;
        int delaySeconds = 30;
    };

    static constexpr const char* channelId = "return_channel";

    /// Registers the channel and asks for the permission.
    void InitializeNotifications();

private:
    void onCreate() override;
    void onStart() override;

    void requestPermission();
    Routine scheduleReminders();

    std::vector<NotifyData> _allNotyfy;
    bool notificationPermissionGranted = false;
};

} // namespace dustmark
