/*
 * Starts three outside services, each behind a component that publishes itself in a static
 * reference. Creating the components starts nothing; Init, Initialize and WaitCmp do. Attribution
 * follows its call after a delay, analytics waits for a dependency check, and app events are
 * activated once their service is initialised.
 */
#include "game/services/analytics_starters.h"

#include "engine/scene/scene.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "platform/analytics.h"
#include "platform/service_settings.h"

namespace dustmark {

void AppsFlyerObjectScriptMy::onCreate() {
    Instance = *this;
    keepAcrossScenes(object());
}

void AppsFlyerObjectScriptMy::Init() {
    callAfter(2, &AppsFlyerObjectScriptMy::startService);
}

void AppsFlyerObjectScriptMy::startService() {
    log::info("AppsFlyerObjectScriptMy init");
    services::attribution().start({.key = serviceSettings().attributionKey,
                                   .applicationId = serviceSettings().attributionApplicationId,
                                   .debug = StaticSetting::DevMenuEnable,
                                   .conversionData = getConversionData});
}

void FirebaseBoostrap::onCreate() {
    Instance = *this;
}

void FirebaseBoostrap::Initialize() {
    services::analytics().checkDependencies(*this, [this](const Analytics::DependencyStatus& status) {
        MyDebug::Log("Analytics dependency status: {}", status.name);
        // A failed check leaves IsInitialized false and collection not switched on here; there is
        // no retry unless Initialize is called again.
        if (!status.available) {
            log::error("The analytics service's dependencies are unresolved: {}", status.name);
            return;
        }
        _app = true;
        services::analytics().setVisitTimeout(5 * 60);
        services::analytics().setCollectionEnabled(true);
        MyDebug::Log("Analytics start-up ended");
    });
}

void FaceBookManager::onCreate() {
    instanse = *this;
}

void FaceBookManager::WaitCmp() {
    AppEvents& service = services::appEvents();
    keepAcrossScenes(object());
    instanse = *this;
    // A service that is already running only needs activating, and the callbacks below are not
    // handed over again.
    if (service.isInitialized()) {
        service.activateApp();
        return;
    }
    // The callback is given no result, so success or failure is read from the service itself.
    const auto finished = [&service] {
        if (service.isInitialized())
            service.activateApp();
        MyDebug::Log("App events: initialisation {}", service.isInitialized() ? "completed" : "failed");
    };
    // The game's time stands still while the service covers the game. Afterwards the scale becomes
    // 1, whatever it was before.
    service.initialize(*this, finished, [](bool gameShown) { time().scale = gameShown ? 1 : 0; });
}

void FaceBookManager::LogEvent(const std::string& event_name, float cost, const EventParams& parameters) {
    services::appEvents().logEvent(event_name, cost, parameters);
}

void FaceBookManager::sendPaidEvent(const std::string& adUnitIdentifier, const std::string& networkName,
                                    const std::string& countryCode, double revenue) {
    // The advertising wrapper drops negative amounts too; this check covers direct callers.
    if (revenue < 0)
        return;
    // The reports know the last key with its blank.
    LogEvent("ad_revenue_max", static_cast<float>(revenue),
             {{"adUnitIdentifier", adUnitIdentifier},
              {"networkName", networkName},
              {"countryCode", countryCode},
              {"currency ", "USD"}});
}

} // namespace dustmark
