/*
 * Flies pooled coins from a point on the screen to the money counter and adds each coin's value to
 * the text as it lands. SpawnMoney launches them, a single routine advances the busy ones every
 * frame, and landing frees a coin for reuse. When none is busy, the routine ends with a call to
 * the main screen.
 */
#include "game/arcade/ui/money_spawn.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {
namespace {

constexpr float referenceHeight = 1920;
// Squared distances from the counter, in pixels.
constexpr float arrived = 200, near = 30000;
constexpr float alignedDegrees = 5;
constexpr float longestTurn = 1.6f;

} // namespace

void MoneySpawn::fillPool() {
    while (std::ssize(moneyList) < startPoolSize)
        addCoin();
}

// The reference points into the vector, so it holds only until the next coin is added.
MoneySpawn::Money& MoneySpawn::addCoin() {
    Object& added = instantiate(coin, object());
    added.setActive(false);
    return moneyList.emplace_back(Money{.object = added});
}

void MoneySpawn::SpawnMoney(const Object& start, Object& end, int count, int cost, ui::Text& moneyTextUi) {
    fillPool();
    if (!_moneyTextUi)
        _moneyTextUi = moneyTextUi;
    endPoint = end;
    // A cost of 3 with a count of 5 launches three coins worth 1. A cost of 103 with a count of 10
    // launches ten worth 10, and no coin carries the remaining 3.
    for (int launched = 0; launched < std::min(cost, count); ++launched)
        launch(start.position(), cost < count ? 1 : cost / count);
    // One routine moves all busy coins, those of an earlier call included; a second one beside it
    // would move them twice a frame.
    stopRoutines();
    startRoutine(fly());
}

void MoneySpawn::launch(Vec3 from, int value) {
    const auto free = std::ranges::find(moneyList, false, &Money::isBusy);
    Money& money = free != moneyList.end() ? *free : addCoin();
    // Building a new entry resets `dist` and `moveDirect`. With the old `dist`, a reused coin
    // would land as soon as homing began.
    money = {.object = money.object,
             .isBusy = true,
             .valMoney = value,
             .direction = {normalized(rng().insideCircle()), 0},
             .speed = rng().range(speed, speedMax),
             .rotationSpeed = rng().range(-rotateSpeed, rotateSpeed),
             .startTime = time().now};
    money.object->setActive(true);
    money.object->setPose(from, {});
}

Routine MoneySpawn::fly() {
    // Shared by all coins of this routine: every steering call raises it, so turning quickens as
    // the flight goes on.
    float turnRate = directionChangeSpeed;
    for (float clock = 0; std::ranges::any_of(moneyList, &Money::isBusy); clock += time().delta) {
        for (Money& money : moneyList)
            if (money.isBusy)
                advance(money, clock > dirChangeTimeOut, turnRate);
        co_await nextFrame();
    }
    ArcadeMainUi::Instanse->SetOnlyMainMoney();
}

void MoneySpawn::advance(Money& money, bool homing, float& turnRate) {
    const Vec3 way = endPoint->position() - money.object->position();
    const float squaredWay = dot(way, way);
    if (homing) {
        // Lands within about 14 pixels, the root of 200, or once the coin moves away again after
        // coming within about 173. Until then `dist` is infinite, so the second test cannot hold.
        if (squaredWay < arrived || squaredWay > money.dist)
            return land(money);
        if (squaredWay < near)
            money.dist = squaredWay;
        steer(money, normalized(way), turnRate);
        money.speed += acceleration * time().delta;
    }
    const Vec3 step = money.direction * money.speed * time().delta;
    if (squaredWay <= dot(step, step))
        return land(money);
    const float speedAdjust = screenSize().y / referenceHeight;
    money.object->translate(step * speedAdjust);
    money.object->rotate({0, 0, money.rotationSpeed * 60 * time().delta});
}

void MoneySpawn::steer(Money& money, Vec3 towards, float& turnRate) const {
    if (money.moveDirect) {
        money.direction = towards;
        return;
    }
    const float angle = signedAngle(money.direction, towards, axis::forward);
    money.direction = aroundAxis(angle * clamp01(turnRate * time().delta), axis::forward) * money.direction;
    turnRate += time().delta;
    // The time limit ends the turning of a coin that would otherwise keep circling the counter.
    money.moveDirect = std::abs(angle) < alignedDegrees || time().now - money.startTime > longestTurn;
}

void MoneySpawn::land(Money& money) {
    endPoint->setLocalScale(scaleFactor);
    money.object->setActive(false);
    money.isBusy = false;
    _moneyTextUi->text = toText(parseInt(_moneyTextUi->text).value_or(0) + money.valMoney);
}

} // namespace dustmark
