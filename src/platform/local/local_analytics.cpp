/*
 * Turns the events of three services into JSON lines in one shared journal. The event methods hand
 * a name and parameters to EventJournal::record with a tag for their service. The revenue and
 * cross-promotion calls first put their own fields in front of the caller's and then pass through
 * sendEvent. Answers to the start-up calls go through replyNextTick instead of being given in
 * place.
 */
#include "platform/local/local_analytics.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "platform/device.h"
#include "platform/local/replies.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

// 2 << 20 is 2,097,152, the size limit handed to appendToJournal.
constexpr std::uintmax_t fullJournal = 2 << 20;

// Keeps the order, the pairs of `first` and then those of `second`, and does not drop repeated
// keys.
EventParams joined(EventParams first, const EventParams& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

std::filesystem::path EventJournal::path() {
    return dataFolder() / "events.jsonl";
}

void EventJournal::record(const char* service, const std::string& name, const EventParams& params) {
    Json line{{"service", service}, {"name", name}, {"params", Json::object()}};
    // A repeated key overwrites the earlier value, so the later pair wins: an extra "currency"
    // replaces the one passed to logAdRevenue. Numbers stay JSON numbers here, unlike in
    // EventValue::text().
    for (const auto& [key, value] : params)
        line["params"][key] = std::visit([](const auto& held) { return Json(held); }, value.value);
    // Runs before the append, so a listener that throws keeps the line out of the file.
    if (listener)
        listener(line);

    appendToJournal(path(), jsonText(line) + '\n', fullJournal, dataFolder() / "events.old.jsonl");
}

// The three services write through this one object, so a listener set on it hears the events of
// all of them.
EventJournal& eventJournal() {
    return perLaunch<EventJournal>();
}

void LocalAnalytics::checkDependencies(Entity& owner, std::function<void(const DependencyStatus&)> answered) {
    replyNextTick(owner, [answered = std::move(answered)] { answered({.available = true, .name = "Available"}); });
}

void LocalAnalytics::setCollectionEnabled(bool enabled) {
    log::info("Analytics: collection is {}", enabled ? "on" : "off");
}

void LocalAnalytics::logEvent(const std::string& name, const EventParams& params) {
    eventJournal().record("analytics", name, params);
}

void LocalAttribution::start(const Options&) {
    log::info("Attribution: started");
}

void LocalAttribution::sendEvent(const std::string& name, const EventParams& params) {
    eventJournal().record("attribution", name, params);
}

void LocalAttribution::logAdRevenue(const std::string& network, const std::string& currency, double revenue,
                                    const EventParams& extra) {
    sendEvent("ad_revenue", joined({{"monetization_network", network},
                                    {"mediation_network", "local"},
                                    {"currency", currency},
                                    {"revenue", revenue}},
                                   extra));
}

void LocalAttribution::recordCrossPromoteImpression(const std::string& packageId, const std::string& company,
                                                    const EventParams& params) {
    sendEvent("cross_promotion_impression", joined({{"package", packageId}, {"company", company}}, params));
}

void LocalAttribution::attributeAndOpenStore(const std::string& packageId, const std::string& company,
                                             const EventParams& params) {
    sendEvent("cross_promotion_click", joined({{"package", packageId}, {"company", company}}, params));
    // The click is recorded first; the device then gets an address such as
    // "store:com.example.game".
    services::device().openUrl("store:" + packageId);
}

// The last callback is ignored, as nothing here covers the game.
void LocalAppEvents::initialize(Entity& owner, std::function<void()> finished, std::function<void(bool)>) {
    replyNextTick(owner, [this, finished = std::move(finished)] {
        // Set before `finished`, so that the callback already sees isInitialized() return true.
        _initialized = true;
        finished();
    });
}

void LocalAppEvents::activateApp() {
    eventJournal().record("app_events", "activate_app", {});
}

void LocalAppEvents::logEvent(const std::string& name, float valueToSum, const EventParams& params) {
    // Here the fixed field comes last, so it wins over a caller's parameter that is also named
    // "value_to_sum".
    eventJournal().record("app_events", name, joined(params, {{"value_to_sum", valueToSum}}));
}

} // namespace dustmark
