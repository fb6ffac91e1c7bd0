/*
 * Answers questions about the device from the service settings, the build and the environment, and
 * logs the actions. Scheduled notifications are one JSON array in a file, which schedule reads,
 * extends and stages again as a whole. A channel has to be registered before anything is scheduled
 * on it.
 */
#include "platform/local/local_device.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/commit.h"
#include "platform/service_settings.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

std::filesystem::path notificationsPath() {
    return dataFolder() / "notifications.json";
}

} // namespace

void LocalDevice::vibrate() {
    log::info("Device: a soft haptic impact");
}

bool LocalDevice::isOnline() const {
    return serviceSettings().online;
}

void LocalDevice::openUrl(const std::string& url) {
    log::info("Device: asked to open {}", url);
}

std::string LocalDevice::applicationId() const {
    return serviceSettings().applicationId;
}

std::string LocalDevice::applicationVersion() const {
    return DUSTMARK_VERSION;
}

// From "de_DE.UTF-8".
std::string LocalDevice::cultureName() const {
    const char* setting = std::getenv("LANG");
    // getenv gives null when LANG is unset, and a std::string must not be built from null.
    const std::string locale = setting ? setting : "";
    // Cuts at the first dot or at sign: "de_DE.UTF-8" becomes "de_DE" and then "de-DE". Without
    // either, find_first_of gives npos and the whole text is kept.
    return replaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
}

void LocalNotifications::schedule(const Notification& notification, const std::string& channelId) {
    // Checked before the file is touched, so an unknown channel leaves the list as it was.
    if (!_channelIds.contains(channelId))
        throw std::invalid_argument("there is no channel " + channelId);
    Json scheduled = readJsonObject(notificationsPath())["scheduled"];
    // An absent entry reads as null; that, or any other value but an array, starts a new list.
    if (!scheduled.is_array())
        scheduled = Json::array();
    scheduled.push_back({{"channel", channelId},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"smallIcon", notification.smallIcon},
                         {"largeIcon", notification.largeIcon},
                         {"style", notification.style},
                         {"removeOnTap", notification.removeOnTap},
                         {"fireTime", notification.fireTime.toText()}});
    stageFile(notificationsPath(), jsonText({{"scheduled", scheduled}}));
}

void LocalNotifications::cancelAll() {
    stageRemoval(notificationsPath());
}

} // namespace dustmark
