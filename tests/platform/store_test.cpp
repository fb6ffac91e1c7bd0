/*
 * Drives the local store through purchases, relaunches and a lost connection, with the test itself
 * as the store's listener. Callbacks append product ids or failure reasons to one list, which each
 * expectation takes and empties. A connection must come before a purchase, since it registers the
 * products that are looked up by id.
 */
#include "platform/store.h"

#include "platform/service_settings.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using Purchases = ServiceSettings::Purchases;

constexpr const char* noAds = "dustmark.no_ads";
constexpr const char* pack = "dustmark.gold_pack1";

class LocalStoreTest : public GameTest, public StoreListener, public Entity {
protected:
    void connect() {
        // A second connection within one launch keeps the loaded scene.
        if (!game.launched()) {
            registerScene(500, "empty", [](Object&) {});
            game.load("empty");
        }
        services::store().initialize({{noAds, ProductType::NonConsumable}, {pack}}, *this);
        game.run(0.2f);
    }

    void buy(const char* id, const char* button = "Store/Buy") {
        services::store().purchase(*services::store().findProduct(id));
        game.tick();
        game.tapWhenReady(button);
        game.run(0.2f);
    }

    std::vector<std::string> takeHeard() { return std::exchange(_heard, {}); }

private:
    void OnInitialized() override { _heard.emplace_back("ready"); }
    void OnInitializeFailed(const std::string& reason, const std::string&) override { _heard.push_back(reason); }
    void OnPurchaseFailed(const Product&, const std::string& reason) override { _heard.push_back(reason); }
    Delivery ProcessPurchase(const Product& product) override {
        _heard.push_back(product.id);
        return Delivery::Complete;
    }

    std::vector<std::string> _heard;
};

TEST_F(LocalStoreTest, DeliversWhatIsUnfinishedOnceAndWhatIsOwnedAtEveryLaunch) {
    connect();
    buy(pack);
    buy(pack, "Store/Cancel");
    buy(noAds);
    serviceSettings().store = Purchases::fail;
    buy(pack);
    serviceSettings().store = Purchases::pending;
    buy(pack);
    EXPECT_THAT(takeHeard(), testing::ElementsAre("ready", pack, "UserCancelled", noAds, "PaymentDeclined"));

    // The pending pack was not heard before the relaunch, so it arrives now, after the owned
    // product.
    game.relaunch();
    connect();
    EXPECT_THAT(takeHeard(), testing::ElementsAre("ready", noAds, pack));

    game.relaunch();
    serviceSettings().online = false;
    connect();
    // The same launch connects again: the offline attempt yields only the failure, this one the
    // owned product but not the pack, which was completed in the previous launch.
    serviceSettings().online = true;
    connect();
    EXPECT_THAT(takeHeard(), testing::ElementsAre("PurchasingUnavailable", "ready", noAds));
}

} // namespace
} // namespace dustmark
