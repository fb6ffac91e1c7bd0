#pragma once

#include "engine/storage/json.h"

#include <map>
#include <string>

namespace dustmark {

/// The keys, ids and addresses of the outside services, and how their local stand-ins behave:
/// assets/services.json, overridden key by key by a services.json in the data folder.
struct ServiceSettings {
    enum class Ads { ready, none, fail };
    enum class Purchases { ready, fail, pending };

    std::string mediationSdkKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string biddingApplicationId;
    std::string amazonRewardedAdUnitId;
    std::string amazonInterstitialAdUnitId;
    std::string attributionKey;
    std::string attributionApplicationId;
    std::string applicationId;
    std::string storePageUrl;
    std::string privacyPolicyUrl;
    std::string termsUrl;
    /// Enciphers the league file: with another key, the files that exist can no longer be read.
    std::string leagueFileKey;

    bool online = true;
    /// What the consent screen proposes until the player has chosen.
    std::string language;
    /// With "none" no advertisement loads; with "fail" they load and cannot be displayed.
    Ads ads = Ads::ready;
    /// With "fail" a confirmed purchase is declined; with "pending" it is held back until this says "ready".
    Purchases store = Purchases::ready;
    bool remoteAnswers = true;
    /// The values of the remote configuration, as texts.
    std::map<std::string, std::string> remote;
    /// US dollars by product id, as decimal texts. A product without a price cannot be bought.
    std::map<std::string, std::string> prices;

    /// Changes the settings that the object names. A StorageError for an unknown key or a value of the wrong kind.
    void apply(const Json& changes);

    static const StoredType& storedType();
};

/// The running launch's settings.
ServiceSettings& serviceSettings();

} // namespace dustmark
