/*
 * Checks that saves survive storage: a fresh or damaged save is mended, a file from another
 * serializer keeps its shape, and what cannot be read is moved aside before anything is written.
 * Reading alone does not mend; the tests call repair themselves, and its result tells whether
 * anything was changed. Whole records are compared as JSON text, so a difference in any stored
 * field shows. The town save has a file of its own in the same folder and follows the same rule
 * for unreadable files. The last test needs no files and checks small records on their own.
 */
#include "game/core/save.h"

#include "engine/storage/commit.h"
#include "engine/storage/json.h"
#include "engine/storage/nrbf_graph.h"
#include "game/core/save_arcade.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using enum EquipForQueue::EquipTypeEnum;
using Card = CardsData::CardTypeEnum;

// googletest builds one fixture object per test, so each test starts with its own copy of the
// sample bytes.
class SaveFile : public WorldTest {
protected:
    const std::filesystem::path path = folder.path() / "sniper_relase";
    const std::string sample = readFile(fixturePath("sniper_relase"));
};

/// Every class of a stream, with the names of its members and the types of the bare ones.
auto classesOf(std::string_view bytes) {
    // The key is the class name, so object ids and the order of the nodes do not count. Member
    // names and types are lists, though, and two streams agree only if their members also come in
    // the same order.
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::optional<nrbf::Primitive>>>> classes;
    for (const auto& [id, node] : nrbf::parse(bytes, {}).nodes) {
        if (node.type)
            classes[node.type->name] = {node.type->memberNames, node.type->bareTypes};
    }
    return classes;
}

TEST_F(SaveFile, AFreshSaveIsRepairedOnceAndComesBackUnchanged) {
    Save save = readSave();
    // True means that something had to be mended. The same call on the save that was written and
    // read again has to return false.
    EXPECT_TRUE(save.repair());
    EXPECT_TRUE(save.skin(1).Open && save.rifle(1).Open);
    EXPECT_FALSE(save.skin(2).Open || save.skin(1).Perks.at(0).Open || save.queueBandle);
    EXPECT_EQ(save.FaceOpenData.size(), 8u);
    EXPECT_EQ(save.upgrade(TypeUpgradeEnum::fortuneCrit).CurrLevel, 1);
    // Twelve skins and twelve rifles, less number 1 of each, which is open from the start, leave
    // 22 rewards.
    ASSERT_EQ(save.QueueEquips.Queue.size(), 22u);
    // Compares addresses: the lookup has to hand out the entry in the queue itself, not a copy of
    // it.
    EXPECT_EQ(save.QueueEquips.GetId(2, SKIN), &save.QueueEquips.GetIndex(0));
    EXPECT_EQ(save.QueueEquips.GetId(12, GUN)->Level, 70);

    writeSave(save);
    Save again = readSave();
    EXPECT_FALSE(again.repair());
    EXPECT_EQ(toJsonText(again), toJsonText(save));
}

TEST_F(SaveFile, AnotherSerializersFileLoadsAndIsWrittenBackInTheSameShape) {
    stageFile(path, sample);
    const Save save = readSave();
    EXPECT_EQ(std::tuple(save.money, save.moneyGold, save.currLevel), std::tuple(1234, 56, 9));
    EXPECT_EQ(toJsonText(save.Cards), R"({"_blue":3,"_yellow":5,"_pink":8})");
    EXPECT_TRUE(save.rifle(2).Open && !save.rifle(3).Open);
    EXPECT_EQ(save.ShooterDataChalange.at(0).TypeChalage, ChalengeDataDescription::TypeChalange::Shooter);
    EXPECT_TRUE(save.AppFlyerSendEventLevelArchive->LevelArchiveSendAndrois.entries.at(0).second);

    writeSave(save);
    const std::string written = readFile(path);
    // This compares the descriptions of the classes through the whole file; the comparison of
    // bytes below covers only its beginning.
    EXPECT_EQ(classesOf(written), classesOf(sample));
    // Up to the root's first array: the header, the library, the root's whole description and its first values.
    const std::size_t shared = sample.find("CardsData") + 45;
    EXPECT_EQ(written.substr(0, shared), sample.substr(0, shared));
}

TEST_F(SaveFile, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    // A file cut off after 4000 bytes must give a fresh save with no money, not the 1234 of the
    // sample or a half-filled record.
    stageFile(path, sample.substr(0, 4000));
    EXPECT_EQ(readSave().money, 0);
    writeSaveArcade({});
    // The second unreadable file is a complete one of the wrong kind: a town save under the name
    // of the main save.
    std::filesystem::rename(folder.path() / "arcede_relase", path);
    // The argument is evaluated first, so the read has already moved the file away when the write
    // puts a new one in its place.
    writeSave(readSave());

    EXPECT_EQ(readFile(folder.path() / "sniper_relase.unreadable"), sample.substr(0, 4000));
    // The first name is taken by then, so the second file gets a number and both are kept.
    EXPECT_TRUE(fileExists(folder.path() / "sniper_relase.unreadable2"));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("set aside")).Times(2));
}

TEST_F(SaveFile, LinksThatCannotBeFollowedAreSetAsideBeforeAFreshStart) {
    namespace fs = std::filesystem;
    const fs::path town = folder.path() / "arcede_relase";
    // One link points to a file that does not exist, the other to itself, so neither can be
    // opened.
    fs::create_symlink(folder.path() / "nowhere", path);
    fs::create_symlink(town, town);
    // The new value is built on the one just read: the 5 expected below is 4 on top of the level 1
    // of a fresh save, and the 3 wood come on top of none.
    writeSave({.currLevel = readSave().currLevel + 4});
    writeSaveArcade({.Wood = readSaveArcade().Wood + 3});

    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("set aside")).Times(2));
    // is_symlink looks at the link and not at its target, which shows that the link itself was
    // moved.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "sniper_relase.unreadable"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "arcede_relase.unreadable"));
    EXPECT_EQ(readSave().currLevel, 5);
    EXPECT_EQ(readSaveArcade().Wood, 3);
}

TEST_F(SaveFile, EachMendOfAnAbsurdValueIsLoggedWithBothValues) {
    writeSave({.money = 2'147'483'647, .currLevel = 2'147'483'647, .currSkinPers = 99, .multiMoney = 1e38f});
    Save save = readSave();
    save.repair();
    // Amounts are cut down to their ceiling, while a skin number out of range goes back to 1 and
    // not to the nearest valid one. Further log lines are allowed here.
    EXPECT_THAT(logLines, testing::IsSupersetOf({
                              testing::HasSubstr("Save.money from 2147483647 to 1000000000"),
                              testing::HasSubstr("Save.currLevel from 2147483647 to 100000"),
                              testing::HasSubstr("Save.currSkinPers from 99 to 1"),
                              testing::HasSubstr("Save.multiMoney from 1e+38 to 10000"),
                          }));
    // Without this the lines of the first repair would still be there, and the check that a mended
    // save causes none would fail.
    logLines.clear();
    writeSave(save);
    readSave().repair();
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(SaveFile, RepairMendsEachKindOfDamage) {
    // The state that each damaged save has to return to. A bad value takes its companions with it:
    // health 0 at level 7 must end with the sound level too, not just with sound health.
    Save sound;
    sound.repair();
    const char* damages[]{
        R"({"heroHealth": 0, "heroHealthLevel": 7, "healLevelExpInner": 2})",
        R"({"heroDamage": -1, "heroDamageLevel": 7})",
        R"({"reloadSpeed": 0.5, "reloadSpeedLevel": 3})",
        R"({"aimSpeed": 0, "aimSpeedLevelExpMax": 9})",
        R"({"multiMoney": 0.5, "bulletRifl": 0})",
        R"({"currSkinPers": 0})",
        R"({"currSkinPers": 13, "currSkinRiffle": -4})",
        R"({"openSkinPers": [false], "openSkinFace": null, "currFace": 2})",
        R"({"HeroRifflesData": [{"Id": 7}], "UpgradeSystemSaveData": null})",
        R"({"QueueEquips": {"Queue": []}, "AppFlyerSendEventLevelArchive": null})",
    };
    for (const char* damage : damages) {
        Save save = sound;
        fromJsonText(damage, Save::storedType(), &save);
        EXPECT_TRUE(save.repair()) << damage;
        EXPECT_EQ(toJsonText(save), toJsonText(sound)) << damage;
    }
}

TEST_F(SaveFile, TheRewardQueueHoldsExactlyWhatIsStillClosed) {
    Save save{.openSkinPers = std::vector<bool>(12, true), .openSkinRiffle = std::vector<bool>(12, true)};
    // Index 4 belongs to rifle 5, as the ids start at 1. It is the only thing still closed and so
    // the only entry in the queue.
    save.openSkinRiffle[4] = false;
    save.repair();
    ASSERT_EQ(save.QueueEquips.Queue.size(), 1u);
    EXPECT_EQ(save.QueueEquips.GetId(5, GUN)->Level, 23);

    save.rifle(5).Open = true;
    save.QueueEquips.RemoveFromIndex(0);
    // An empty queue is right once nothing is closed, so there is nothing to mend. With closed
    // items left, as in the damage list above, an empty queue is filled again.
    EXPECT_FALSE(save.repair());
}

TEST_F(SaveFile, TheTownKeepsItsSharedRecordsAndBanksThreeWins) {
    // Both builds get the same list by pointer. The sharing has to survive the file, so the two
    // pointers read back are compared with each other.
    const auto costs = std::make_shared<ResursList>(1, std::make_shared<ResursDataSave>(ResursTypeEnum::wood, 12));
    SaveArcade town{.ToolsOpen = {BlackSmitDataSave::ToolsTypeEnum::PICK}};
    for (const char* name : {"plot", "site"})
        town.Builds.push_back(
            std::make_shared<BuildSave>(name, true, false, "", "", costs, BuildSave::BuildTypeEnum::place));
    writeSaveArcade(town);
    // Four wins are reported, but the town is expected to count three, worth 9 arcade money, 150
    // main money and 3 coins together.
    for (const auto& [level, headShots] : {std::pair{3, 9}, {12, 5}, {12, 0}, {4, 0}})
        ArcadeSaveBridge::bankWin(level, headShots);

    const SaveArcade read = readSaveArcade();
    EXPECT_EQ(read.Builds.at(0)->ResursNeed, read.Builds.at(1)->ResursNeed);
    town.SaveResursToWin = {
        {ResursTypeEnum::arcadeMoney, 9}, {ResursTypeEnum::mainMoney, 150}, {ResursTypeEnum::MoneyCoin, 3}};
    town.CountWinLevelmain = 3;
    EXPECT_EQ(toJsonText(read), toJsonText(town));
}

TEST(SaveRecords, KeepTheirSmallRules) {
    CardsData cards;
    cards.SetCart(Card::yellow, 3);
    // SetCart adds to the stock. Taking 5 from 3 has to leave it empty, and the 4 cards of a type
    // made straight from the number 7 must not count either.
    cards.SetCart(Card::yellow, -5);
    cards.SetCart(Card{7}, 4);
    EXPECT_TRUE(cards.IsEmpty());

    CritBonusUpgradeDataAndLogin cycle;
    cycle.UpgadeForAds();
    // The pattern is 1, 1, 0, 1, 0, 0 and then starts over. The advert raises only the first
    // count, to 2; six positions later the same place gives 1.
    for (const int crits : {2, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0}) {
        EXPECT_EQ(cycle.GetCritCount(), crits);
        cycle.NextPosition();
    }

    AppFlyerSendEventLevelArchiveSave milestones;
    // The order of the pairs matters, because CheckCanSend remembers its answers: 7 is refused
    // until 2 has been sent, is due once after that, and is refused when asked again.
    for (const auto& [level, due] : {std::pair{7, false}, {3, false}, {2, true}, {7, true}, {7, false}})
        EXPECT_EQ(milestones.CheckCanSend(level), due) << level;
}

} // namespace
} // namespace dustmark
