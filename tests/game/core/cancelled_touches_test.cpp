#include "engine/ui/controls.h"
#include "game/arcade/town_fixture.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"

namespace dustmark {
namespace {

using State = CameraControll::StateOperType;
using Card = CardsData::CardTypeEnum;

/// A finger that the system takes back (a call, the notification shade, the window losing focus) ends its gesture
/// with nothing that a lift would have done: each control is worked by a finger that is then cancelled.
class CancelledTouch : public TownTest {
public:
    void pressAt(std::string_view path) { game.down(findTapTarget(path).point.value()); }

    // The fire button: the hero leaves the scope without a shot, as when he lets go before the zoom is in.
    void aim() {
        start(R"({"kind": "bandit", "at": [0, 25], "holdsFire": true})");
        ASSERT_TRUE(game.runUntil([] { return canTap("HELPER/button"); }));
        const int bullets = RangeTest::hero().bulletsLeft();
        pressAt("HELPER/button");
        ASSERT_TRUE(game.runUntil([] { return rig().ReadyToAttack; }, 2));
        game.move({0.55f, 0.5f});
        game.cancel();
        EXPECT_TRUE(game.runUntil([] { return rig().OperState == State::idle && canTap("HELPER/button"); }, 2));
        EXPECT_EQ(RangeTest::hero().bulletsLeft(), bullets);
        EXPECT_FALSE(level().IsAttempt());
    }

    // A purchase in the hero shop: a skin's next level for gold.
    void buy() {
        Save save;
        save.repair();
        save.skin(2).Open = true;
        save.Cards.SetCart(Card::yellow, 8);
        save.moneyGold = 3;
        openHeroShop(save);
        const std::string button = "Slot_iventory_2/Open/Button_money";
        pressAt(button);
        game.cancel();
        game.run(1);
        EXPECT_EQ(readSave().moneyGold, 3);
        EXPECT_EQ(readSave().skin(2).Level, 1);
        game.tap(button);
        game.run(1);
        EXPECT_EQ(readSave().moneyGold, 2) << "the button sells when it is tapped";
    }

    // The shop's slots: a drag that is cancelled throws nothing, where a lift lets them glide on.
    void scroll() {
        Save save;
        save.repair();
        openHeroShop(save);
        const auto shown = findAll<ui::ScrollView>();
        ui::ScrollView& list =
            **std::ranges::find(shown, "Slots", [](const ui::ScrollView* view) { return view->object().name; });
        const auto flick = [&](void (Driver::*end)(int)) {
            game.run(2);
            list.setScrollPosition({0, 1});
            const Vec2 from = *findTapTarget("Slot_iventory_1/Open").point;
            game.down(from);
            for (int step = 1; step <= 5; ++step)
                game.move(from + Vec2{0, 0.02f * static_cast<float>(step)});
            (game.*end)(0);
            const float left = list.content->anchoredPosition().y;
            game.run(1);
            return list.content->anchoredPosition().y - left;
        };
        EXPECT_GT(flick(&Driver::up), 20) << "a lift throws the slots";
        EXPECT_NEAR(flick(&Driver::cancel), 0, 1);
    }

    // The curve bullet: the finger steers until it is taken, and the bullet flies straight on.
    void steer() {
        Save save;
        save.currLevel = 16;
        save.CurveBulletDataChalange.emplace_back(1, 16, ChalengeDataDescription::TypeChalange::Curve_bullet,
                                                  "level_curve_1");
        writeSave(save);
        game.load("level_curve_1");
        game.tapWhenReady("HELPER/button");
        const Ref<SlowmoBulletFlyController>& bullet = SlowmoBulletFlyController::Instanse;
        ASSERT_TRUE(game.runUntil([&] { return bullet && bullet->IsEndAnim(); }, 4));
        auto& flight = *bullet;
        game.down({0.5f, 0.5f});
        const Vec3 heading = flight.bullet->angles();
        for (int step = 1; step <= 4; ++step)
            game.move({0.5f + 0.01f * static_cast<float>(step), 0.5f});
        ASSERT_GT(std::abs(signedDegrees(flight.bullet->angles().y - heading.y)), 0.5f) << "the finger steers";
        game.cancel();
        const Vec3 steered = flight.bullet->angles();
        game.move({0.8f, 0.5f});
        game.tick(5);
        EXPECT_NEAR(signedDegrees(flight.bullet->angles().y - steered.y), 0, 0.01f);
    }

    // The town's stick: the hero stops, and the stick is gone.
    void walk() {
        arrive();
        game.down({0.5f, 0.3f});
        for (int step = 1; step <= 6; ++step)
            game.move({0.5f, 0.3f + 0.015f * static_cast<float>(step)});
        const Vec3 from = hero().object().position();
        game.run(0.5f);
        ASSERT_GT(distance(hero().object().position(), from), 0.5f);
        game.cancel();
        game.run(0.3f);
        const Vec3 stopped = hero().object().position();
        game.run(0.5f);
        EXPECT_LT(distance(hero().object().position(), stopped), 0.05f);
        EXPECT_EQ(ui::Joystick::current->vertical(), 0);
    }

private:
    void openHeroShop(const Save& save) {
        enterLevel(6, save);
        game.tap("Tab_hero");
        game.run(0.5f);
        game.tap("Tab_skins");
        game.tick(2);
    }
};

struct Control {
    const char* name;
    void (CancelledTouch::*work)();
};

void PrintTo(const Control& control, std::ostream* out) {
    *out << control.name;
}

class EachControl : public CancelledTouch, public testing::WithParamInterface<Control> {};

TEST_P(EachControl, EndsWithNothingDone) {
    (this->*GetParam().work)();
}

INSTANTIATE_TEST_SUITE_P(CancelledTouch, EachControl,
                         testing::Values(Control{"FireButton", &CancelledTouch::aim},
                                         Control{"ShopButton", &CancelledTouch::buy},
                                         Control{"ShopScroll", &CancelledTouch::scroll},
                                         Control{"CurveSteering", &CancelledTouch::steer},
                                         Control{"TownStick", &CancelledTouch::walk}),
                         [](const testing::TestParamInfo<Control>& row) { return std::string{row.param.name}; });

// A press that is held when the window loses the focus ends as a cancelled one: the window cancels every finger that
// is down, and those that are still to come down.
TEST_F(CancelledTouch, LosingTheFocusCancelsEveryFingerThatIsDown) {
    start(R"({"kind": "bandit", "at": [0, 25], "holdsFire": true})");
    ASSERT_TRUE(game.runUntil([] { return canTap("HELPER/button"); }));
    const int bullets = RangeTest::hero().bulletsLeft();
    pressAt("HELPER/button");
    ASSERT_TRUE(game.runUntil([] { return rig().ReadyToAttack; }, 2));
    input().press(1, {0.2f, 0.8f});
    input().cancelAll();
    game.up();
    EXPECT_TRUE(game.runUntil([] { return rig().OperState == State::idle; }, 2));
    EXPECT_EQ(RangeTest::hero().bulletsLeft(), bullets);
    EXPECT_FALSE(input().pointerDown());
}

} // namespace
} // namespace dustmark
