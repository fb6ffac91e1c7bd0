/*
 * Plain records for a notification and its channel, with the interface that takes them; `schedule`
 * names the channel by an id rather than by the record.
 */
#pragma once

#include "engine/base/calendar.h"
#include "platform/services.h"

#include <string>

namespace dustmark {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    enum class Style { None, BigPictureStyle, BigTextStyle };

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Style style = Style::None;
    bool removeOnTap = false;
    DateTime fireTime;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Throws when it cannot be scheduled.
    virtual void schedule(const Notification& notification, const std::string& channelId) = 0;
    // Withdraws everything at once: `schedule` returns no handle by which a single notification
    // could be named.
    virtual void cancelAll() = 0;
};

} // namespace dustmark
