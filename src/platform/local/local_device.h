#pragma once

#include "platform/device.h"
#include "platform/notifications.h"

#include <set>

namespace dustmark {

/// A desktop: what a phone would do is written to the log.
class LocalDevice : public Device {
public:
    void vibrate() override;
    bool isOnline() const override;
    void openUrl(const std::string& url) override;
    std::string applicationId() const override;
    std::string applicationVersion() const override;

    std::string cultureName() const override;
    int apiLevel() const override { return 0; }
    bool hasPermission(const std::string&) const override { return true; }
    void requestPermission(const std::string&) override {}
};

/// Keeps the list of scheduled notifications in notifications.json; none is ever shown.
class LocalNotifications : public Notifications {
public:
    void registerChannel(const NotificationChannel& channel) override { _channelIds.insert(channel.id); }
    void schedule(const Notification& notification, const std::string& channelId) override;
    void cancelAll() override;

private:
    std::set<std::string> _channelIds;
};

} // namespace dustmark
