#pragma once

#include "engine/scene/component.h"
#include "platform/event_params.h"

// The start-up scene holds one of each and starts them after the consent flow, so that nothing is collected before.
namespace dustmark {

/// Starts the attribution service.
class AppsFlyerObjectScriptMy : public Component {
public:
    static inline Ref<AppsFlyerObjectScriptMy> Instance;

    bool getConversionData = false;

    /// The service starts two seconds later.
    void Init();

private:
    void onCreate() override;
    void startService();
};

/// Starts the product-analytics service.
class FirebaseBoostrap : public Component {
public:
    static inline Ref<FirebaseBoostrap> Instance;

    void Initialize();
    bool IsInitialized() const { return _app; }

private:
    void onCreate() override;

    bool _app = false; // the service's dependencies were found
};

/// Starts the social network's app-event service and reports paid impressions to it.
class FaceBookManager : public Component {
public:
    static inline Ref<FaceBookManager> instanse;

    void WaitCmp();
    void LogEvent(const std::string& event_name, float cost, const EventParams& parameters);
    void sendPaidEvent(const std::string& adUnitIdentifier, const std::string& networkName,
                       const std::string& countryCode, double revenue);
    void sendEventMaxAds() {}

private:
    void onCreate() override;
};

} // namespace dustmark
