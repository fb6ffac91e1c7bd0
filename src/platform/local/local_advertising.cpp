/*
 * Plays advertisements on the local machine and reports their course through the events of each
 * format. A load fills the format's single slot, a show empties it, and the answer of the
 * AdvertScreen leads to finish, which raises the closing events. Both formats share the service's
 * `_showing`, so that one of them blocks the other while it is on the screen. The service settings
 * decide whether a load finds anything and whether a show succeeds.
 */
#include "platform/local/local_advertising.h"

#include "engine/base/log.h"
#include "platform/local/replies.h"
#include "platform/local/screens.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

bool advertsAreOffered() {
    return serviceSettings().online && serviceSettings().ads != ServiceSettings::Ads::none;
}

} // namespace

void LocalAdvertising::setUserConsent(bool given) {
    log::info("Advertising: the player's consent is {}", given ? "given" : "withheld");
}

void LocalAdvertising::initialize(const std::string&) {
    replyNextTick(*this, [this] {
        _initialized = true;
        initialized(configuration());
    });
}

void LocalAdvertising::showDebugger() {
    log::info("Advertising: initialised {}, rewarded ready {}, interstitial ready {}", _initialized,
              _rewarded.isReady({}), _interstitial.isReady({}));
}

AdInfo LocalAdvertising::Format::infoOf(const std::string& unitId) const {
    return {.unitId = unitId,
            .networkName = "House",
            .format = _isRewarded ? "REWARDED" : "INTER",
            .revenue = _isRewarded ? 0.02 : 0.01};
}

void LocalAdvertising::Format::load(const std::string& unitId) {
    // A call during a running load is swallowed; the one reply carries the unit id of the first
    // call.
    if (std::exchange(_loading, true))
        return;
    replyNextTick(_service, [this, ad = infoOf(unitId)] {
        _loading = false;
        // The settings are read when the reply runs, so a change made since the call to load still
        // counts.
        _loaded = advertsAreOffered();
        if (_loaded)
            loaded(ad);
        else
            loadFailed({ad, "No fill"});
    });
}

bool LocalAdvertising::Format::isReady(const std::string&) const {
    return _loaded && !_service._showing && advertsAreOffered();
}

void LocalAdvertising::Format::show(const std::string& unitId) {
    const AdInfo ad = infoOf(unitId);
    const bool displayable = isReady(unitId) && serviceSettings().ads == ServiceSettings::Ads::ready;
    // Cleared after the check above, which reads it. A failed show uses up the advertisement too,
    // so load must run again.
    _loaded = false;
    if (!displayable) {
        replyNextTick(_service, [this, ad] { displayFailed({ad, "The advertisement cannot be displayed"}); });
        return;
    }
    // Set before the reply runs, so that a second show in between is refused, whichever format it
    // is for.
    _service._showing = true;
    replyNextTick(_service, [this, ad] { display(ad); });
}

void LocalAdvertising::Format::display(const AdInfo& ad) {
    AdvertScreen& screen = AdvertScreen::open(_isRewarded);
    screen.clicked = [this, ad] { clicked(ad); };
    screen.answered = [this, ad](bool watched) { finish(ad, watched); };
    displayed(ad);
    revenuePaid(ad);
}

void LocalAdvertising::Format::finish(const AdInfo& ad, bool watched) {
    // Cleared before the events, so that a handler of `hidden` already finds the other format
    // ready if that is loaded.
    _service._showing = false;
    if (watched && _isRewarded)
        rewardReceived(ad);
    hidden(ad);
}

void LocalAdvertising::Format::setExtraParameter(const std::string& unitId, const std::string& key,
                                                 const std::string& value) {
    if (_service._verbose)
        log::info("Advertising: {} of unit {} is \"{}\"", key, unitId, value);
}

void LocalBidding::requestBid(Slot, const std::string&, Entity& owner, std::function<void(const Answer&)> answered) {
    replyNextTick(owner, [answered = std::move(answered)] {
        answered(serviceSettings().online ? Answer{true, "house bid"} : Answer{false, "no network"});
    });
}

} // namespace dustmark
