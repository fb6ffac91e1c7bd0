#pragma once

#include "engine/storage/json.h"
#include "platform/analytics.h"

// The three services that take events append them to events.jsonl in the data folder, and send nothing anywhere.
namespace dustmark {

/// One line for each event, with its "service", "name" and "params".
class EventJournal {
public:
    /// Also gets every line, when it is set.
    std::function<void(const Json&)> listener;

    static std::filesystem::path path();
    /// A full file becomes events.old.jsonl, in place of the one before.
    void record(const char* service, const std::string& name, const EventParams& params);
};

EventJournal& eventJournal();

class LocalAnalytics : public Analytics {
public:
    void checkDependencies(Entity& owner, std::function<void(const DependencyStatus&)> answered) override;
    void setVisitTimeout(int) override {}
    void setCollectionEnabled(bool enabled) override;
    void logEvent(const std::string& name, const EventParams& params) override;
};

class LocalAttribution : public Attribution {
public:
    void start(const Options& options) override;
    void sendEvent(const std::string& name, const EventParams& params) override;
    void logAdRevenue(const std::string& network, const std::string& currency, double revenue,
                      const EventParams& extra) override;
    void recordCrossPromoteImpression(const std::string& packageId, const std::string& company,
                                      const EventParams& params) override;
    void attributeAndOpenStore(const std::string& packageId, const std::string& company,
                               const EventParams& params) override;
};

class LocalAppEvents : public AppEvents {
public:
    bool isInitialized() const override { return _initialized; }
    void initialize(Entity& owner, std::function<void()> finished, std::function<void(bool)> gameShown) override;
    void activateApp() override;
    void logEvent(const std::string& name, float valueToSum, const EventParams& params) override;

private:
    bool _initialized = false;
};

} // namespace dustmark
