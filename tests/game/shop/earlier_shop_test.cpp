/*
 * Plays the older shop scene by taps and checks each purchase against the save on disk. open()
 * writes the save before it loads the scene, and the ticks around the tab tap let the page come up
 * before a test goes on. The tests read the result back with readSave(), so a purchase that stayed
 * in memory would fail.
 */
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Kind = EquipForQueue::EquipTypeEnum;

class EarlierShop : public LevelTest {
protected:
    void open(const Save& save, std::string_view tab) {
        writeSave(save);
        game.load("earlier_shop_1");
        game.tick(2);
        game.tap(tab);
        game.tick(2);
    }
    void turn(std::string_view arrow) {
        game.tap(arrow);
        game.run(0.5f);
    }
};

TEST_F(EarlierShop, TheRouletteOpensTheSkinThatItChargesFor) {
    open({.money = 1700}, "Tab_chars");
    game.tap("Button_unlock_random");
    game.run(1);
    EXPECT_FALSE(canTap("Button_close") || canTap("Button_arrow_r") || canTap("Tab_trails"));
    game.run(1.5f);
    // The first spin took 850 of the 1700, and the 850 left do not pay for another, so this tap
    // must change nothing.
    game.tap("Button_unlock_random"); // 900 is now too much
    game.run(2.5f);

    Save save = readSave();
    const int id = save.currSkinPers;
    EXPECT_EQ(save.money, 850);
    ASSERT_TRUE(id >= 2 && id <= 6) << id;
    // Skins are numbered from 1 and their flags from 0: skin 2 is openSkinPers[1], and Cell_char_0
    // below holds skin 1.
    EXPECT_TRUE(save.openSkinPers[id - 1] && save.skin(id).Open);
    EXPECT_EQ(save.QueueEquips.GetId(id, Kind::SKIN), nullptr);
    game.tap("Cell_char_0/Open");
    EXPECT_EQ(readSave().currSkinPers, 1);
}

TEST_F(EarlierShop, TheLastRifleNeedsNoRouletteAndCellsWithoutARifleAreRefused) {
    Save save{.money = 5000};
    save.openSkinRiffle.assign(Save::rifleCount, true);
    save.openSkinRiffle[11] = false;
    save.openSkinRiffleThreeSlot[0] = true;
    open(save, "Tab_trails");
    game.tap("Button_unlock_random");
    EXPECT_EQ(readSave().money, 5000) << "the first page is sold out";
    turn("Button_arrow_r");
    game.tap("Button_unlock_random");
    EXPECT_THAT(sent("skin_unlock", "unlock_type"), ElementsAre("random_1900"));
    EXPECT_TRUE(readSave().rifle(12).Open);

    turn("Button_arrow_r");
    game.tap("Cell_trail_12/Open");
    game.tap("Button_unlock_random");
    EXPECT_EQ(readSave().currSkinRiffle, 12);
    // 5000 less 1900. The tap on the cell and the spin after it changed neither the rifle nor the
    // money.
    EXPECT_EQ(readSave().money, 3100);
}

TEST_F(EarlierShop, FacesStayBought) {
    open({.money = 2100}, "Tab_faces");
    game.tap("Button_unlock_random");
    game.tap("Button_unlock_random");
    EXPECT_FALSE(canTap("Button_unlock_random"));
    const Save save = readSave();
    EXPECT_EQ(save.money, 100);
    EXPECT_EQ(save.currFace, 1);
    // A face is its own index, unlike a skin: currFace 1 goes with openSkinFace[1].
    EXPECT_TRUE(save.openSkinFace[1] && save.FaceOpenData[1].Open);
}

} // namespace
} // namespace dustmark
