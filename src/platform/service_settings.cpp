/*
 * Builds the launch's settings in two layers: the bundled services.json must load, and the one in
 * the data folder is then laid over it if it exists and can be read without a mistake. Both go
 * through `apply`, which takes out the two free-form tables, checks the rest against `storedType`
 * and replaces the settings only once everything has been read.
 */
#include "platform/service_settings.h"

#include "engine/base/assets.h"
#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/storage/fields.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

// Values need no quotes in the file: a string is taken as it is, and a value of another kind goes
// in as its JSON text.
std::map<std::string, std::string> textsOf(const Json& object) {
    if (!object.is_object())
        throw StorageError("expected an object");
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : object.items())
        texts[key] = value.is_string() ? value.get<std::string>() : jsonText(value);
    return texts;
}

struct LoadedSettings : ServiceSettings {
    LoadedSettings() {
        // Stands outside the `try`: without the bundled settings there is nothing to fall back on,
        // so an error here leaves the constructor.
        apply(parseJson(readAsset("services.json")));
        // A person writes this file by hand: a mistake in it is reported, and the file is left where it is.
        const std::filesystem::path overrides = dataFolder() / "services.json";
        // One bad key drops the whole override file, good keys included, because `apply` changes
        // nothing when it throws.
        try {
            if (fileExists(overrides))
                apply(parseJson(readFile(overrides)));
        } catch (const StorageError& error) {
            log::error("{} is ignored: {}", overrides.string(), error.what());
        }
    }
};

} // namespace

static const StoredType& storedType(ServiceSettings::Ads) {
    static const StoredType type = enumType("ads", {"ready", "none", "fail"});
    return type;
}

static const StoredType& storedType(ServiceSettings::Purchases) {
    static const StoredType type = enumType("store", {"ready", "fail", "pending"});
    return type;
}

const StoredType& ServiceSettings::storedType() {
    // `remote` and `prices` are absent because `apply` reads them itself. A new field must be
    // entered here, or its key is refused as unknown.
    static const StoredType type =
        recordType("ServiceSettings", {
                                          STORED(ServiceSettings, mediationSdkKey),
                                          STORED(ServiceSettings, rewardedAdUnitId),
                                          STORED(ServiceSettings, interstitialAdUnitId),
                                          STORED(ServiceSettings, bannerAdUnitId),
                                          STORED(ServiceSettings, biddingApplicationId),
                                          STORED(ServiceSettings, amazonRewardedAdUnitId),
                                          STORED(ServiceSettings, amazonInterstitialAdUnitId),
                                          STORED(ServiceSettings, attributionKey),
                                          STORED(ServiceSettings, attributionApplicationId),
                                          STORED(ServiceSettings, applicationId),
                                          STORED(ServiceSettings, storePageUrl),
                                          STORED(ServiceSettings, privacyPolicyUrl),
                                          STORED(ServiceSettings, termsUrl),
                                          STORED(ServiceSettings, leagueFileKey),
                                          STORED(ServiceSettings, online),
                                          STORED(ServiceSettings, language),
                                          STORED(ServiceSettings, ads),
                                          STORED(ServiceSettings, store),
                                          STORED(ServiceSettings, remoteAnswers),
                                      });
    return type;
}

void ServiceSettings::apply(const Json& changes) {
    ServiceSettings changed = *this;
    Json fields = changes;
    for (const auto& [key, table] : {std::pair{"remote", &changed.remote}, {"prices", &changed.prices}}) {
        // A table is replaced whole, not merged: where the bundled prices name two products and
        // the override names one, one price is left.
        if (fields.contains(key)) {
            *table = textsOf(fields[key]);
            // Taken out because `storedType` does not know the key, and unknown keys are refused
            // below.
            fields.erase(key);
        }
    }
    // This may throw. It fills the copy, so `*this` then still holds the old settings.
    fromJson(fields, storedType(), &changed, UnknownKeys::Refuse);
    *this = std::move(changed);
}

ServiceSettings& serviceSettings() {
    return perLaunch<LoadedSettings>();
}

} // namespace dustmark
