/*
 * Stages small situations in the arena and checks one rule of the fight in each: picking targets,
 * spawning, weapons, healing, damage, and the names drawn on the screen. All tests but one begin
 * in a quiet arena, where the bots and their manager are switched off, and then move or switch on
 * just what they need. Health, kills and positions are read and changed directly through the
 * roster and the arena's single instances. A fighter that a test has not switched on therefore
 * stays where it was put.
 */
#include "arena_fixture.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/typesetting.h"
#include "game/deathmatch/bullets.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/power_ups.h"
#include "game/leaderboard/nickname_generator.h"
#include "playtest/thumb.h"
#include "support/screen_areas.h"
#include "support/two_fingers.h"

#include <ranges>
#include <set>

namespace dustmark::Deathmatch {
namespace {

/// There is no cover within a few steps to the north and the south of it.
constexpr Vec3 openGround{12.5f, 0, 0};

/// The hero alone on open ground, with the bots parked far away and switched off.
class FightTest : public ArenaTest {
protected:
    // Bots are caught one by one as they become ready, so the wait ends when every entry but the
    // hero's has a script that is off. The match is given 300 seconds so that it does not end
    // during a test.
    void enterQuietArena(int match = easiestMatch) {
        enterArena({.currentIOLevel = match}, 300);
        SuperPowerSpawner::Instance->stopRoutines();
        ASSERT_TRUE(game.runUntil([] {
            for (const EnemyData& entry : roster())
                if (entry.botScript && entry.botScript->enabled() && entry.trnsfrm->localScale().x > 0.89f) {
                    // Figures that have no script yet, or are still below this scale, are left for
                    // a later pass of the wait.
                    entry.botScript->setEnabled(false);
                    // Ids 0 to 4 stand at z -6, -3, 0, 3 and 6, and 25 units across from the
                    // hero's open ground.
                    entry.trnsfrm->setPosition({-12.5f, 0, 3 * entry.id - 6});
                }
            return std::ranges::all_of(roster(), [](const EnemyData& entry) {
                return entry.isHero || (entry.botScript && !entry.botScript->enabled());
            });
        }));
        // Switched off last, so that it can go on bringing in bots during the wait above. A test
        // that needs a dead bot replaced has to switch it on again.
        EnemyManager::Instance->setEnabled(false);
        hero().object().setPosition(openGround);
        holdStick(game, axis::forward, 0.1f); // he holds his fire until he has been moved
        holdStick(game, {}, 3);
    }

    // Moves the bot without switching it on. A negative distance puts it behind the hero.
    static EnemyBot& botAhead(int id, float metres) {
        roster()[id].trnsfrm->setPosition(hero().object().position() + axis::forward * metres);
        return *roster()[id].botScript;
    }

    /// Every bullet of that kind that flies in the meantime.
    template <class Bullet>
    std::vector<const Bullet*> bulletsUntil(const std::function<bool()>& over) {
        // Bullets are told apart by address and kept in the order in which they were first seen,
        // so the size is a count of shots. The condition is asked after the scan, which lets
        // bullets of the last poll count too.
        std::vector<const Bullet*> seen;
        EXPECT_TRUE(game.runUntil([&] {
            for (const Bullet* bullet : LevelManager::Instance->object().allInChildren<Bullet>())
                if (std::ranges::count(seen, bullet) == 0)
                    seen.push_back(bullet);
            return over();
        }));
        return seen;
    }

    // The course is set anew every tenth of a second, for ten seconds at most. The reference turns
    // false when the item is destroyed, and that ends the walk. A null item ends it at once, so
    // callers check the effect of the pickup themselves.
    void walkInto(Ref<PowerUpItem> item) {
        for (int step = 0; item && step < 100; ++step)
            holdStick(game, wayTowards(hero().object().position(), flat(item->object().position())), 0.1f);
        holdStick(game, {}, 0.1f);
        ASSERT_FALSE(item);
    }

    // Gives the first one found, or null when none of that type is lying about.
    static PowerUpItem* lying(PowerUpTypes type) {
        for (PowerUpItem* item : findAll<PowerUpItem>())
            if (item->ItemType() == type)
                return item;
        return nullptr;
    }
};

TEST_F(FightTest, TheStickKeepsToTheFingerThatTookIt) {
    enterQuietArena();
    expectTheStickKeepsToItsFinger(game, [] { return hero().object().position(); });
}

TEST_F(FightTest, EveryPointOfTheArenaCanBeWalkedTo) {
    enterArena();
    for (const char* list : {"SpawnPoints", "PickUpPoints"})
        for (const Object* point : getObject(list).childrenView())
            if (const Vec3 place = point->position(); point->name != "Spare") {
                SCOPED_TRACE(fmt::format("{} at {}, {}", list, place.x, place.z));
                // Being near the navigation mesh is not enough: a point on an island of its own
                // would pass this line and fail the next, which wants a complete path.
                EXPECT_TRUE(navigation::samplePosition(place, 0.4f));
                EXPECT_EQ(navigation::findPath(openGround, place).status, NavPath::Status::Complete);
            }
}

TEST_F(FightTest, AKillShowsOnTheFeedTheBoardAndTheCounter) {
    enterQuietArena();
    const int kills = heroEntry().coutnKills;
    botAhead(0, 12);
    game.run(1);
    EXPECT_FALSE(hero().Target()) << "it is on the screen, but beyond the ground in which he picks targets";

    botAhead(0, 5);
    // He fires by himself once a target is within his ground; the test never presses anything for
    // it.
    ASSERT_TRUE(game.runUntil([&] { return heroEntry().coutnKills == kills + 1; }));
    EXPECT_EQ(getObject("Feed/Kill/Victim").get<ui::Text>().text, upperCase(roster()[0].playerName));
    EXPECT_EQ(getObject("Board/Place1/Fighter/Name").get<ui::Text>().text, upperCase(heroEntry().playerName));
    // Long enough for the line on the feed to go. The one kill has put 10 on a counter that began
    // at nothing.
    game.run(3.1f);
    EXPECT_EQ(MainUI::Instance->moneyText->text, "10");
    EXPECT_FALSE(findObject("Feed/Kill"));

    // Its corpse is gone, which neither the markers, nor the spawning, nor the match's end may trip over.
    EXPECT_EQ(getObject("Markers").allInChildren<ui::Image>().size(), 4u);
    EnemyManager::Instance->HideHealthBars();
    EnemyManager::Instance->setEnabled(true);
    EXPECT_TRUE(game.runUntil([] { return !roster()[0].inReserve; }));
}

TEST_F(FightTest, NoBotAppearsWithinFiveUnitsOfAFighterOrOfItsOwnCorpse) {
    enterQuietArena();
    // Otherwise he would shoot at bots that are born near him and end lives that the loop wants to
    // measure.
    hero().setEnabled(false);
    // The hero and four parked bots stand on five of the twelve points that are drawn.
    const Object& points = getObject("SpawnPoints");
    // The hero takes point 0, and bots 1 to 4 take points 2, 4, 6 and 8.
    hero().object().setPosition(points.child(0).position());
    for (int id = 1; id < 5; ++id)
        roster()[id].trnsfrm->setPosition(points.child(2 * id).position());
    EnemyManager::Instance->setEnabled(true);

    // A single birth could keep its distance by luck, so the same bot is killed and born ten
    // times.
    for (int life = 0; life < 10; ++life) {
        EnemyBot& bot = *roster()[0].botScript;
        // Taken before the kill, because the roster entry will point to a new figure afterwards.
        // The reference turns false if the corpse is removed first, and the check on it is then
        // left out.
        const Ref<Object> corpse = bot.object();
        ASSERT_TRUE(game.runUntil([&] { return !bot.shield->isShieldOn(); }));
        bot.SetDamage(10000, axis::forward, heroEntry());
        ASSERT_TRUE(game.runUntil([] { return !roster()[0].inReserve; }));
        // Stopped at once, so that the place measured below is the one where it was born.
        roster()[0].botScript->setEnabled(false);

        const Vec3 born = roster()[0].trnsfrm->position();
        for (const EnemyData& other : roster()) {
            if (other.id != 0) {
                EXPECT_GE(distance(born, other.trnsfrm->position()), 4.9f) << "life " << life << ", " << other.id;
            }
        }
        if (corpse) {
            EXPECT_GE(distance(born, corpse->position()), 4.9f) << "life " << life;
        }
    }
}

TEST_F(FightTest, WeaponsAreLaidOutOnlyOnTheScreenAndOneToAPoint) {
    enterQuietArena();
    hero().object().setPosition({0, 0, 4});
    game.run(1);
    // What already lies here may be off the screen, as it was laid out before the hero was moved.
    // The count is the limit for unseen items at the end.
    const std::size_t before = findAll<PowerUpItem>().size();
    game.run(60);

    std::set<std::pair<float, float>> places;
    std::size_t unseen = 0;
    for (const PowerUpItem* item : findAll<PowerUpItem>()) {
        const Vec3 place = flat(item->object().position());
        // Insertion fails if two items share a point.
        EXPECT_TRUE(places.emplace(place.x, place.z).second);
        unseen += !isOnScreen(place);
    }
    EXPECT_GE(places.size(), 2u);
    EXPECT_LE(unseen, before);
}

TEST_F(FightTest, BothWeaponsWorkAndRunOut) {
    enterQuietArena();
    const SuperPowerSpawner& spawner = *SuperPowerSpawner::Instance;
    // The expected totals are 18 bullets for the shotgun and 24 for the machine gun.
    for (const auto& [prefab, type, bullets] :
         {std::tuple{spawner.shotgunPowerPrefab, PowerUpTypes::ShotgunAmmo, 6 * 3u},
          {spawner.machineGunPowerPrefab, PowerUpTypes::MachineGunAmmo, 6 * 4u}}) {
        hero().object().setPosition(openGround);
        // Laid three units behind the hero, who then has to walk over it; the type comes from the
        // call below and not from the prefab.
        auto& item = instantiate(prefab, openGround + Vec3{0, 1, -3}, {}).get<PowerUpItem>();
        item.Initialize({}, 0, type);
        walkInto(item);
        ASSERT_EQ(hero().PowerUpType(), type);
        EXPECT_TRUE(hero().powerUpCountText->running());

        EnemyBot& dummy = botAhead(0, 5);
        // Enough health to outlast the whole supply. If the dummy died early, the hero would stop
        // firing and the weapon would never run out.
        dummy.health = 10000;
        EXPECT_EQ(bulletsUntil<HeroBullet>([] { return hero().PowerUpType() == PowerUpTypes::Empty; }).size(), bullets);
        EXPECT_LT(dummy.health, 9900);
        EXPECT_FALSE(hero().powerUpCountText->running());
        // Beyond the ground in which he picks targets, so he ceases fire. The pause lets the last
        // bullets go, since any still in the air would be counted with the next weapon's.
        botAhead(0, 15);
        game.run(3);
    }
}

TEST_F(FightTest, AHurtHeroGetsOnePackInTenSecondsWhichHealsHimFully) {
    enterQuietArena();
    botAhead(0, 3).SetDamage(1000, axis::forward, heroEntry());
    EXPECT_FALSE(lying(PowerUpTypes::HealthPack)) << "he is not hurt";

    hero().SetDamage(hero().heroHealth - 10, {}, roster()[4]);
    EXPECT_TRUE(MainUI::Instance->lastHpLayer->active());
    // Two kills in quick succession by a hurt hero. They may leave one pack between them, so once
    // that is taken none may be lying there.
    botAhead(1, 4).SetDamage(1000, axis::forward, heroEntry());
    botAhead(2, -4).SetDamage(1000, axis::forward, heroEntry());
    walkInto(lying(PowerUpTypes::HealthPack));
    EXPECT_EQ(hero().heroHealth, 100);
    EXPECT_FALSE(MainUI::Instance->lastHpLayer->active());
    EXPECT_FALSE(lying(PowerUpTypes::HealthPack));
}

TEST_F(FightTest, ABotKillsTheHeroWhoComesBackShieldedAndFrailer) {
    enterQuietArena(hardestMatch);
    EnemyBot& killer = botAhead(1, 5);
    const int kills = roster()[1].coutnKills;
    // The hero shoots back, so the bot needs health to survive him, and without any speed it stays
    // five units away.
    killer.health = 10000;
    killer.walkSpeed = 0;
    killer.setEnabled(true);
    ASSERT_TRUE(game.runUntil([] { return hero().isDead(); }, 30));
    killer.setEnabled(false);
    // A hit on a hero who is already dead must not give the bot a second kill.
    hero().SetDamage(50, {}, roster()[1]);
    EXPECT_EQ(roster()[1].coutnKills, kills + 1);

    ASSERT_TRUE(game.runUntil([] { return !hero().isDead(); }, 2.7f));
    hero().SetDamage(50, {}, roster()[1]);
    // The loss expected is the hero's own damage value, not the 50 passed to the call.
    EXPECT_EQ(hero().heroHealth, 100 - hero().damage);
    EXPECT_FALSE(findObject("Hero ragdoll"));
    EXPECT_TRUE(game.runUntil([] { return !hero().shield->isShieldOn(); }, 3.8f));
}

TEST_F(FightTest, AShotgunGrantedInMidBurstLendsTheRestOfItItsValues) {
    enterQuietArena();
    // Keeps him alive under fire for the whole test.
    hero().shield->TurnOnShield(100);
    EnemyBot& bot = botAhead(1, 6);
    bot.health = 10000;
    bot.MachinePowerUp(10, 5, 11, 1, 0.1f, 8);
    bot.setEnabled(true);
    // The first bullet shows that the burst has begun, so the grant below falls in the middle of
    // it.
    ASSERT_TRUE(game.runUntil([] { return findFirst<EnemyBullet>(); }, 15));
    bot.ShotgunPowerUp(10, 22, 10, 2, 0.1f);

    const double end = game.seconds() + 1;
    const auto burst = bulletsUntil<EnemyBullet>([&] { return game.seconds() > end; });
    // Five is the length of the machine gun's burst, its second value, and the new grant does not
    // change it. The bullets still to come take their speed of 22 and their double damage from the
    // shotgun.
    ASSERT_EQ(burst.size(), 5u);
    EXPECT_EQ(burst.back()->Speed, 22);
    EXPECT_EQ(burst.back()->Damage, 2 * bot.damage);
}

TEST_F(FightTest, TheHunterRunsOtherBotsDownAndHitsThemHarder) {
    enterQuietArena(hardestMatch);
    EnemyBot &hunter = *roster()[0].botScript, &prey = *roster()[1].botScript;
    // Out of the way in a corner, which leaves the prey as the nearer quarry.
    hero().object().setPosition({-12, 0, -15});
    // Hunter and prey start seven units apart, four to the south and three to the north of open
    // ground.
    hunter.object().setPosition(openGround - axis::forward * 4.f);
    prey.object().setPosition(openGround + axis::forward * 3.f);
    prey.health = 10000;
    hunter.MachinePowerUp(99, 1, 15, 1, 1, 10); // single bullets, whatever the spawner has given it
    hunter.setEnabled(true);
    game.run(4);

    EXPECT_EQ(hunter.EnemyState(), EnemyBot::EnemyStates::Hunter);
    EXPECT_NEAR(distance(hunter.object().position(), prey.object().position()), hunter.stopChaseRadius, 0.5f);
    const float health = prey.health;
    // With single bullets the first drop in health is one hit, which can be compared with twice
    // the hunter's damage.
    ASSERT_TRUE(game.runUntil([&] { return prey.health < health; }));
    EXPECT_NEAR(health - prey.health, 2 * hunter.damage, 0.01f);
}

TEST_F(FightTest, APackHealsABotByItsShareAndADeadHeroNotAtAll) {
    enterQuietArena();
    EnemyBot& bot = *roster()[0].botScript;
    // A share of two is more than the whole, so what the bot has afterwards is taken as its full
    // health. With 100, losing 40 and regaining a tenth would leave 70.
    bot.HealthPowerUp(2);
    const float full = bot.health;
    bot.SetDamage(40, axis::forward, heroEntry());
    bot.HealthPowerUp(0.1f);
    EXPECT_FLOAT_EQ(bot.health, full - 40 + full / 10);

    hero().SetDamage(1000, {}, roster()[0]);
    hero().HealthPowerUp(0.1f);
    EXPECT_EQ(hero().heroHealth, 0);
}

TEST_F(FightTest, ABotThatFallsOutOfTheArenaIsNobodysKill) {
    enterQuietArena();
    const auto kills = [] { return EnemyManager::Instance->ranking().front().coutnKills; };
    const int before = kills();
    roster()[2].trnsfrm->setPosition({0, -20, 0});
    // The fall is noticed by the bot's own script, so this one has to run.
    roster()[2].botScript->setEnabled(true);
    game.run(0.1f);
    EXPECT_TRUE(roster()[2].inReserve);
    EXPECT_EQ(kills(), before);
}

TEST_F(FightTest, TheHerosVelocityFollowsTheStick) {
    enterQuietArena();
    EXPECT_EQ(hero().GetHeroVelocity(), Vec3{});
    holdStick(game, axis::forward, 0.2f);
    EXPECT_NEAR(hero().GetHeroVelocity().z, hero().GetHeroSpeed(), 0.1f);
}

TEST_F(FightTest, NamesOverTheFightersKeepOutOfTheFeedTheBoardAndTheStick) {
    enterQuietArena();
    for (EnemyData& entry : roster())
        entry.coutnKills = 1;
    MainUI::Instance->AddEnemyName(roster()[0].playerName, roster()[1].playerName, 30);
    game.tick();
    EnemyData& walker = roster()[2];
    Object& plate = walker.botScript->nameText->object();
    // Puts him where his name covers that point of the screen.
    const auto bringNameTo = [&](Vec2 point) {
        // Follows the ray through the screen point down to the height of the name. With the camera
        // 10 up, the name 2 up and a ray that falls 0.5 per unit, that is (2 - 10) / -0.5 = 16
        // units along it.
        const Ray ray = Camera::main()->screenRay(point);
        const float height = plate.position().y - walker.trnsfrm->position().y;
        const Vec3 feet = ray.at((height - ray.origin.y) / ray.direction.y) - Vec3{0, height, 0};
        // The figure moves by the gap between its name and that spot, so a name that is not
        // straight above its owner still lands there.
        walker.trnsfrm->setPosition(walker.trnsfrm->position() + feet - plate.position() + Vec3{0, height, 0});
    };
    const auto shown = [&] {
        return std::ranges::any_of(perLaunch<ui::Interface>().shownGraphics(),
                                   [&](const ui::Shown& item) { return &item.graphic->object() == &plate; });
    };

    bringNameTo(screenSize() * Vec2{0.5f, 0.7f});
    // Proves that a name shows in a clear place; without this, the absences below would mean
    // nothing.
    EXPECT_TRUE(shown());
    game.down({0.5f, 0.2f}); // the stick is under the thumb
    for (const char* widget :
         {"Feed/Kill", "Board/Place1", "Board/Place3", "Joystick/Base", "Canvas/Exit", "Canvas/Clock"}) {
        // Measured before the name is moved there.
        const ui::Area kept = areaOf(widget);
        bringNameTo(kept.at({0.5f, 0.5f}));
        EXPECT_FALSE(shown()) << widget;
        for (const ui::Area& label : labelAreas())
            EXPECT_FALSE(kept.overlaps(label)) << widget;
    }
    game.up();
}

/// Two of the longest words that it draws, run together, and the longest number that it adds.
std::string longestGeneratedName() {
    // Nicknames are split at spaces and the pieces sorted with the longest first. Pieces of 9 and
    // 8 letters would give a name of 21 characters with the number.
    std::vector<std::string> pieces;
    for (const std::string& nickname : NicknameGenerator::words().englishNicknames)
        for (const auto piece : std::views::split(nickname, ' '))
            pieces.emplace_back(piece.begin(), piece.end());
    std::ranges::sort(pieces, std::greater{}, &std::string::size);
    return pieces[0] + pieces[1] + "1000";
}

/// A default name of the widest digits.
std::string widestDefaultName() {
    // Digits may differ in width, so the font is asked which one advances furthest.
    const char widest = *std::ranges::max_element(std::string_view{"0123456789"}, {}, ui::font::advanceOf);
    return "Player" + std::string(7, widest);
}

TEST_F(FightTest, TheNamesOfTheFeedAndOfTheBoardKeepTheirSizeAndALongOneIsCutShort) {
    enterQuietArena();
    const std::string longest = longestGeneratedName();
    for (EnemyData& entry : roster()) {
        // Even ids get a short name and odd ones the longest; the entry with id 1 is then given
        // the widest default name, which has to fit uncut.
        entry.coutnKills = 1;
        entry.playerName = entry.id % 2 == 0 ? "Al" : longest;
    }
    roster()[1].playerName = widestDefaultName();
    MainUI::Instance->AddEnemyName("Al", longest, 30);
    MainUI::Instance->AddEnemyName(longest, "Al", 30);
    MainUI::Instance->AddEnemyName(roster()[1].playerName, "Al", 30);
    game.tick();
    for (const auto& [list, names] :
         {std::pair{"Feed", std::set<std::string>{"Killer", "Victim"}}, {"Board", std::set<std::string>{"Name"}}}) {
        SCOPED_TRACE(list);
        int cut = 0;
        for (const ui::Text* text : getObject(list).allInChildren<ui::Text>()) {
            if (!names.contains(text->object().name))
                continue;
            // As each row is written, whatever another row says.
            EXPECT_FLOAT_EQ(text->shrinkage(), 1) << text->text;
            const ui::Typeset set = ui::typeset(*text);
            ASSERT_FALSE(set.letters.empty());
            EXPECT_LE(set.end.x, text->rect().area().max.x + 0.5f) << text->text;
            // The character is the ellipsis that ends a shortened name.
            const bool isCut = set.letters.back().letter.character == U'\u2026';
            EXPECT_EQ(isCut, text->text == upperCase(longest)) << text->text;
            cut += isCut;
        }
        // Without a cut name in the list, the comparisons above would have passed without testing
        // the shortening.
        EXPECT_GT(cut, 0);
    }
}

} // namespace
} // namespace dustmark::Deathmatch
