#pragma once

// The outside services of the running launch. Each is declared in the header of its name. Their events and callbacks
// come on the main thread, on a later tick than the call that causes them.
namespace dustmark {

class Advertising;
class Analytics;
class AppEvents;
class Attribution;
class Bidding;
class Consent;
class Device;
class Notifications;
class RemoteConfig;
class Store;

namespace services {
Advertising& advertising();
Bidding& bidding();
Analytics& analytics();
Attribution& attribution();
AppEvents& appEvents();
RemoteConfig& remoteConfig();
Store& store();
Consent& consent();
Notifications& notifications();
Device& device();
} // namespace services

} // namespace dustmark
