/*
 * Each accessor returns the launch's local object as a reference to its interface, so callers need
 * only the interface's header and no local type reaches them.
 */
#include "platform/services.h"

#include "engine/base/launch.h"
#include "platform/local/local_advertising.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_device.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_store.h"

// The one place that chooses what stands behind each interface: on the desktop, the local stand-ins.
namespace dustmark::services {

Advertising& advertising() {
    return perLaunch<LocalAdvertising>();
}

Bidding& bidding() {
    return perLaunch<LocalBidding>();
}

Analytics& analytics() {
    return perLaunch<LocalAnalytics>();
}

Attribution& attribution() {
    return perLaunch<LocalAttribution>();
}

AppEvents& appEvents() {
    return perLaunch<LocalAppEvents>();
}

RemoteConfig& remoteConfig() {
    return perLaunch<LocalRemoteConfig>();
}

// `LocalStore` is an Entity as well; the return type shows callers only its Store side.
Store& store() {
    return perLaunch<LocalStore>();
}

Consent& consent() {
    return perLaunch<LocalConsent>();
}

Notifications& notifications() {
    return perLaunch<LocalNotifications>();
}

Device& device() {
    return perLaunch<LocalDevice>();
}

} // namespace dustmark::services
