/*
 * Wins a level so that the reward box opens, then claims or declines its offer and checks what was
 * granted and what became of the queue. fillBox() leaves the box ready for a tap, expectClosing()
 * waits until it has gone, and owningEverything() supplies a save with nothing left in the queue.
 * Claims run through an advertisement, which can be closed early or watched to its end, and the
 * outcome is read from disk.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "game/core/static_setting.h"
#include "game/ui/shop/fill_box_windows_new.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Kind = EquipForQueue::EquipTypeEnum;

class RewardBox : public LevelTest {
protected:
    static constexpr const char *claim = "RewardBox/Window/Button_ads", *decline = "RewardBox/Window/Button_cancel";

    void fillBox(Save save = {}, int levelNumber = 3) {
        enterLevel(levelNumber, std::move(save));
        winAtOnce();
        ASSERT_TRUE(game.runUntil([] { return findObject("RewardBox") != nullptr; }));
        game.run(1.5f);
    }
    void expectClosing() {
        // Both halves count: the box must be gone, and the claim button of the victory window must
        // be free again.
        EXPECT_TRUE(game.runUntil([] { return !findObject("RewardBox") && canTap("Free/CLAIM_Button"); }));
    }
    static Save owningEverything() {
        Save save;
        save.repair();
        for (int id = 1; id <= Save::skinCount; ++id)
            save.skin(id).Open = save.rifle(id).Open = true;
        save.QueueEquips.Queue.clear();
        // With the queue empty, the offer is the rifle numbered one past this, 13, which the tests
        // find as GetIdCurcle() of rifle 1.
        save.QueueEquips.LastRiffleID = 12;
        return save;
    }
};

TEST_F(RewardBox, ItsAdvertisementPutsTheSecondSkinOnTheHero) {
    fillBox();
    EXPECT_TRUE(showsText("Sheriff"));
    const std::size_t queued = level().GetSave().QueueEquips.Queue.size();
    game.tap(claim);
    // Closed before its end, so nothing may be granted and the same offer must be there to claim
    // again.
    game.tapWhenReady("Advert/Close");
    EXPECT_FALSE(readSave().skin(2).Open);

    game.tapWhenReady(claim);
    watchAdvert();
    game.tick(3);
    EXPECT_FALSE(canTap(decline)) << "it would put off the next item";
    EXPECT_TRUE(readSave().skin(2).Open) << "on disk while the window still closes";
    expectClosing();
    EXPECT_EQ(readSave().QueueEquips.Queue.size(), queued - 1);
    EXPECT_THAT(sent("free_bundle_window", "result"), ElementsAre("claim"));
    EXPECT_THAT(sent("skin_unlock", "unlock_type"), ElementsAre("bundle"));

    pressOnToNextLevel(game);
    // The picture on the hero in the next level shows that the skin was put on as well as opened.
    EXPECT_EQ(level().hero->child("fbi").get<MeshRenderer>().materials.at(1).texture, loadPicture("skins/hero_2"));
}

TEST_F(RewardBox, DecliningMovesTheOfferToTheEndAndWorksWithoutAdvertisements) {
    serviceSettings().ads = ServiceSettings::Ads::none;
    fillBox();
    EXPECT_FALSE(canTap(claim));
    game.tap(decline);
    expectClosing();
    const Save save = readSave();
    EXPECT_EQ(save.currSkinPers, 1);
    // Skin 2 was the offer. After the refusal a gun leads the queue and the skin waits at its end.
    EXPECT_EQ(save.QueueEquips.Queue.front().EquipType, Kind::GUN);
    EXPECT_EQ(save.QueueEquips.Queue.back().EquipType, Kind::SKIN);
    EXPECT_EQ(save.QueueEquips.Queue.back().Id, 2);
    EXPECT_TRUE(save.isReloadUpdateBundle);
}

TEST_F(RewardBox, AnEmptyQueueOffersAStrongerFirstRifle) {
    fillBox(owningEverything(), 6);
    EXPECT_TRUE(getObject("Riffle_page/damage/Text_value/Arrow_green").active());
    game.tap(claim);
    watchAdvert();
    expectClosing();
    const Save save = readSave();
    EXPECT_EQ(save.rifle(1).GetIdCurcle(), 13);
    EXPECT_EQ(save.rifle(1).Level, 6);
    EXPECT_TRUE(save.QueueEquips.IsEmpty());
    EXPECT_EQ(preferences().getInt("weaponBoost"), 100);
}

TEST_F(RewardBox, TheLastChanceGrantsWhatWasDroppedOrRunsOut) {
    for (const bool taken : {true, false}) {
        fillBox(owningEverything());
        StaticSetting::DevMenuEnable = true;
        // Together with the developer menu this selects the closing that shows a last chance after
        // the refusal.
        preferences().setInt("typeAnimFillBox", 3);
        game.tap(decline);
        game.run(1);
        EXPECT_TRUE(readSave().QueueEquips.IsEmpty());
        EXPECT_TRUE(showsText("LAST CHANCE"));
        if (taken) {
            game.tap(claim);
            watchAdvert();
        }
        expectClosing();
        // A last chance that runs out leaves rifle 1 with its old number, 1.
        EXPECT_EQ(readSave().rifle(1).GetIdCurcle(), taken ? 13 : 1);
    }
}

TEST_F(RewardBox, TheLastChanceWaitsForAnAdvertisementUnlessTheStyleIsReset) {
    fillBox();
    StaticSetting::DevMenuEnable = true;
    preferences().setInt("typeAnimFillBox", 3);
    game.tap(decline);
    auto& box = *findFirst<FillBoxWindowsNew>();
    // A reference, so each check below reads the animator's speed of that moment.
    const float& pace = box.object().get<Animator>().speed;
    game.tapWhenReady(claim);
    game.tick(3);
    // The closing stands still while the advertisement is up and goes on once it is gone, even if
    // it was not finished.
    EXPECT_EQ(pace, 0);
    game.tapWhenReady("Advert/Close");
    game.tick(3);
    EXPECT_EQ(pace, 1);

    // With the style reset, starting an advertisement must leave the speed alone.
    box.SetPlayCanselType();
    box.StartShowAds();
    EXPECT_EQ(pace, 1);
}

} // namespace
} // namespace dustmark
