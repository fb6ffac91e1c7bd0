/*
 * Feeds the game files that parse correctly but hold impossible values, and then a disk with no
 * room, and checks that it stays playable and loses no progress. The table of absurd files is laid
 * over sound ones, written in the form the game reads, and followed by a walk from the lobby to
 * the screens concerned or by a whole level. The later tests look at single repairs on loading and
 * at the difference between the progress that the game holds and the file that is really on the
 * disk.
 */
#include "engine/storage/cipher.h"
#include "engine/storage/commit.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/leaderboard_data.h"
#include "game/ui/saving_notice.h"
#include "platform/service_settings.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/widgets.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Well-formed files that no play could have written.
struct Absurdity {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    /// Each replaces fields of a sound file.
    const char* main = "{}";
    // Read into a fresh SaveArcade, whereas the main fields go over a save at level 17.
    const char* town = "{}";
    // Null stages no league file at all, which is different from staging an empty one.
    const char* league = nullptr;
    // Staged as it stands, so the default is a file without entries.
    const char* preferences = "{}";
    /// The way from the lobby to what reads them.
    std::vector<const char*> presses;
};

// The values aim at arithmetic and lookups: 2147483647 is the largest 32-bit signed integer, so
// adding one overflows, and 3e38 is close to the largest float, so a small multiplication gives
// infinity. Other rows use ids and indices that lists do not have, lists that are too short, and
// null where a record is expected. Rows that skip a field name their fields; the others rely on
// the order of declaration. A row without presses plays a level instead.
const Absurdity absurdities[]{
    {"NegativeLevel", R"({"currLevel": -7, "money": -5, "heroDamageLevel": -40})"},
    {"LevelZero", R"({"currLevel": 0, "heroDamageLevel": 0, "heroHealthLevel": 0, "aimSpeedLevel": 0,
        "reloadSpeedLevel": 0, "CurrentSlowBulletLevel": 0, "difficultyIO": 0, "currentLevelGlobal": 0})"},
    {"EverythingHuge", R"({"currLevel": 2147483647, "money": 2147483647, "multiMoney": 3e38,
        "levelCountForAds": 2147483647, "heroDamageLevel": 2147483647, "bulletRifl": 2147483647})"},
    {.name = "UnknownSkinsAndMissingPerks",
     .main = R"({"HeroSkinsData": [{"Id": 13, "Open": true}, {"Id": 1, "Open": true, "Level": 4}, {"Id": 1}],
        "HeroRifflesData": [{"Id": -1, "Open": true}]})",
     .presses = {"Tab_hero"}},
    {"UnknownWornThings", R"({"currLevel": 12, "currSkinPers": 99, "currSkinRiffle": -2, "currFace": 8,
        "currentContract": 99, "currentIOLevel": 2147483647, "CurrentSlowBulletLevel": 99999})"},
    {"UnknownPrize", R"({"currLevel": 6, "QueueEquips": {"Queue": [{"Id": 99}]}})"},
    {"NoEnemyHealth", R"({"LevelHpSystem": {"Init": true, "AllTypes": []}})"},
    {"ShortLists", R"({"openSkinPers": [], "openSkinRiffle": [true], "openSkinFace": [], "openSkinPersThreeSlot": [],
        "HeroSkinsData": [{"Id": 1, "Open": true, "Perks": []}], "HeroRifflesData": [], "FaceOpenData": [],
        "UpgradeSystemSaveData": [], "CurveBulletDataChalange": [], "ShooterDataChalange": [],
        "LevelHpSystem": {"Init": true, "AllTypes": [{"TypeEnemy": 2, "CurrLevel": 0}]}})"},
    {.name = "ShortListsInTheShops",
     .main = R"({"openSkinPers": [true], "HeroSkinsData": [{"Id": 2, "Perks": []}], "HeroRifflesData": [],
        "FaceOpenData": [{"Id": 3}], "UpgradeSystemSaveData": [], "DeathMatchDataChalange": [],
        "QueueEquips": {"Queue": []}})",
     .presses = {"Tab_hero", "Tab_store", "Tab_challenges"}},
    {"NullRecords", R"({"LevelHpSystem": null, "ShowPopanChalengeData": null, "AppFlyerSendEventLevelArchive": null,
        "CritBonusUpgradeLogic": null, "QueueEquips": null, "Cards": null,
        "HeroSkinsData": [null, {"Id": 2, "Perks": null}],
        "CurveBulletDataChalange": [null], "UpgradeSystemSaveData": null, "openSkinFace": null})"},
    {.name = "TownOfNothing",
     .town = R"({"Wood": 2147483647, "Rock": 2147483647, "SaveResursToWin": [{"Type": 0, "Val": 3}],
        "HeroUpgrade": [{"Type": 3, "Level": -7}]})",
     .presses = {"Button_town"}},
    {.name = "TownAtLevelZero",
     .town = R"({"HeroUpgrade": [{"Type": 0, "Level": 0}, {"Type": 9, "Level": -4}], "ToolsOpen": [7],
        "Builds": [{"Name": "nowhere", "IsBuilded": true, "BuildType": 4, "level": -3}],
        "Quests": [{"QuestType": 1, "Code": "unknown", "IsStarting": true, "NeedToComplited": null}]})",
     .presses = {"Button_town"}},
    {.name = "TownAtTheTop",
     .town = R"({"FirstLoad": false, "HeroUpgrade": [{"Type": 0, "Level": 2147483647}, {"Type": 1, "Level": 2147483647},
        {"Type": 2, "Level": 2147483647}, {"Type": 3, "Level": 2147483647}], "CountWinLevelmain": 2147483647,
        "SaveResursToWin": [{"Type": 4, "Val": 2147483647}, {"Type": 6, "Val": 2147483647}]})",
     .presses = {"Button_town"}},
    {.name = "TownOfNulls",
     .town = R"({"Quests": null, "TempSeller": {"NameBuildOpen": "nowhere", "Tool": 1},
        "Builds": [null, {"Name": "Place_serif", "CanBuild": true, "ResursNeed": null, "BlackSmitData": null,
        "FreeAdsBtnData": null}], "HeroUpgrade": [null], "SaveResursToWin": [null], "ToolsOpen": null})",
     .presses = {"Button_town"}},
    {.name = "LeagueOfOne", .league = R"({"playersList": [{"isMainPlayer": true, "score": 2147483647, "avatarID": 99}],
        "seasonEndDate": "9999-01-01", "league": -3, "xValue": 2147483647})"},
    {.name = "LeagueOfNobody",
     .league = R"({"playersList": [null, {"score": 5}], "league": 99, "xValue": 0,
        "seasonEndDate": "not a date"})",
     .presses = {"Tab_leagues"}},
    {.name = "HugePreferences",
     .preferences = R"({"challenges_popup_last_level": 2147483647, "DailyCounter": -9, "weaponBoost": "much"})",
     .presses = {"Tab_store"}},
};

class AbsurdFiles : public GameTest, public testing::WithParamInterface<Absurdity> {};

TEST_P(AbsurdFiles, LeaveTheGamePlayable) {
    const Absurdity& files = GetParam();
    Save save{.currLevel = 17};
    // This has to come before the damage: repairing afterwards could mend the very fields that the
    // test wants the game to meet.
    save.repair();
    // Fields that the JSON does not name keep their value. "NegativeLevel" turns level 17 into -7,
    // while "NoEnemyHealth" stays at 17.
    fromJsonText(files.main, Save::storedType(), &save);
    writeSave(save);
    writeSaveArcade(fromJsonText<SaveArcade>(files.town));
    stageFile(Preferences::path(), files.preferences);
    // Enciphered with the key from the service settings, so that the reader gets through to the
    // absurd fields instead of stopping at an undecipherable file.
    if (files.league)
        stageFile(leagueFilePath(), encipher(files.league, serviceSettings().leagueFileKey));

    pressOnToLobby(game);
    for (const char* press : files.presses) {
        game.tapWhenReady(press);
        // Gives the opened screen time to build itself from the damaged data before the next
        // press.
        game.run(3);
    }
    if (files.presses.empty()) {
        // Winning and losing are both acceptable with such numbers; a level that never ends is
        // not. The assertion leaves the test there, as there would be no end screen to press on
        // from.
        ASSERT_NE(play(game), Outcome::Timeout);
        pressOnToNextLevel(game);
    }
}

// With the empty prefix a test is called AbsurdFiles.LeaveTheGamePlayable/NegativeLevel.
INSTANTIATE_TEST_SUITE_P(, AbsurdFiles, testing::ValuesIn(absurdities),
                         [](const auto& test) { return test.param.name; });

using DamagedFiles = GameTest;

TEST_F(DamagedFiles, ChallengesThatLeadNowhereAreReplaced) {
    Save save{.currLevel = 17, .currentContract = 99};
    // The challenge names a scene called "gone". On the way to the lobby its entry is replaced in
    // place, and the impossible contract 99 falls back to 0.
    save.CurveBulletDataChalange.emplace_back(1, 16, ChalengeDataDescription::TypeChalange::Curve_bullet, "gone");
    writeSave(save);
    pressOnToLobby(game);
    EXPECT_EQ(readSave().CurveBulletDataChalange.at(0).NameScreen, "level_curve_1");
    EXPECT_EQ(readSave().currentContract, 0);
}

TEST_F(DamagedFiles, WhatNoRuleCanComputeWithIsNotRead) {
    // NaN fails every ordered comparison, so a check of the form "below the minimum" would let it
    // pass. It has to be replaced on reading.
    Save save{.multiMoney = std::numeric_limits<float>::quiet_NaN()};
    // The cast forces in a number that the enumeration is not meant to hold. Both it and the
    // negative level come back as 0.
    save.UpgradeSystemSaveData.push_back({static_cast<TypeUpgradeEnum>(77), -5});
    writeSave(save);
    save = readSave();
    EXPECT_EQ(save.multiMoney, 0);
    EXPECT_EQ(toJsonText(save.UpgradeSystemSaveData.at(0)), R"({"TypeUpgrade":0,"CurrLevel":0})");
}

TEST_F(DamagedFiles, AFullDiskSpoilsNothingAndLosesNothingOnceThereIsRoom) {
    pressOnToLobby(game);
    // Reads the file on the disk itself. readSave() is no substitute: while the disk is full it
    // already gives level 2, and the file still holds the old progress.
    const auto onDisk = [] { return fromNrbf<Save>(readFileOnDisk(dataFolder() / StaticSetting::GameFileName)); };
    const std::string before = toJsonText(onDisk());
    const auto told = [] { return showsText("PROGRESS CANNOT BE SAVED: THE STORAGE IS FULL"); };
    bool toldOnce = false;
    // The notice can come and go while play() is running, so it is looked for in every tick and
    // remembered.
    game.ticked.subscribe(game, [&](double) { toldOnce = toldOnce || told(); });
    {
        // The disk counts as full for as long as this object lives; the end of the block makes
        // room again.
        const FullDisk full;
        ASSERT_EQ(play(game), Outcome::Win);
        pressOnToNextLevel(game);
        EXPECT_TRUE(toldOnce);
        // The failed writes must leave the previous file whole, neither cut short nor half
        // replaced.
        EXPECT_EQ(toJsonText(onDisk()), before);
        EXPECT_EQ(readSave().currLevel, 2) << "the game plays on with what it won";
        EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFull);
        EXPECT_TRUE(showsText("CONTRACT 2"));
        // The two waits depend on their order: the notice first has to disappear within its
        // showing time before its return can mean anything.
        EXPECT_TRUE(game.runUntil([&] { return !told(); }, SavingNotice::shownSeconds)) << "it makes way";
        EXPECT_TRUE(game.runUntil(told, SavingNotice::againAfterSeconds)) << "and comes again";
    }
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("Progress cannot be saved")));
    // Nothing is pressed in this time, so the game must retry the save by itself once there is
    // room.
    game.run(3.5f);
    EXPECT_EQ(savingTrouble(), SavingTrouble::None);
    EXPECT_FALSE(showsText("PROGRESS CANNOT BE SAVED: THE STORAGE IS FULL"));
    EXPECT_EQ(onDisk().currLevel, 2);
    EXPECT_EQ(onDisk().money, readSave().money);
    // Without this, the comparison above would also hold if both sums were zero.
    EXPECT_GT(onDisk().money, 0);
}

} // namespace
} // namespace dustmark
