/*
 * Declares local versions of the mediation and bidding interfaces. One service object owns both
 * formats, and they refer back to it for the owner of their replies, the verbose flag and the
 * showing state that they share.
 */
#pragma once

#include "platform/advertising.h"

namespace dustmark {

/// Shows the house advertisement, as the setting `ads` allows.
class LocalAdvertising : public Advertising, public Entity {
public:
    void setUserConsent(bool given) override;
    void initialize(const std::string& sdkKey) override;
    bool isInitialized() const override { return _initialized; }
    AdConfiguration configuration() const override { return {.countryCode = "US"}; }
    void setVerboseLogging(bool verbose) override { _verbose = verbose; }
    void showDebugger() override;

    AdFormat& rewarded() override { return _rewarded; }
    AdFormat& interstitial() override { return _interstitial; }

private:
    // One slot, whatever unit id is passed: the id goes into the AdInfo but selects nothing.
    class Format : public AdFormat {
    public:
        Format(LocalAdvertising& service, bool isRewarded) : _service(service), _isRewarded(isRewarded) {}

        void load(const std::string& unitId) override;
        bool isReady(const std::string& unitId) const override;
        void show(const std::string& unitId) override;
        void setExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;

    private:
        AdInfo infoOf(const std::string& unitId) const;
        void display(const AdInfo& ad);
        void finish(const AdInfo& ad, bool watched);

        // Outlives the format, which is a member of it.
        LocalAdvertising& _service;
        bool _isRewarded;
        // True from a load until its reply.
        bool _loading = false;
        // Set by the outcome of each load and cleared by each show, even one that fails.
        bool _loaded = false;
    };

    // `*this` is not fully constructed yet, so the constructor of Format may store the reference
    // but not use it.
    Format _rewarded{*this, true};
    Format _interstitial{*this, false};
    bool _initialized = false;
    bool _verbose = false;
    bool _showing = false; // of either format
};

/// Bids for every slot while the device is online.
class LocalBidding : public Bidding {
public:
    void initialize(const Options&) override {}
    void requestBid(Slot kind, const std::string& slotId, Entity& owner,
                    std::function<void(const Answer&)> answered) override;
};

} // namespace dustmark
