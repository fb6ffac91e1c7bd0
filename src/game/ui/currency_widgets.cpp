/*
 * Shows balances and stats, and flies coins. The counter polls its balance a few times a second
 * and leaves its text to a tween when the number has changed. The stats are read afresh at each
 * enabling, and a coin stands still until setPoint has given it a start and an end.
 */
#include "game/ui/currency_widgets.h"

#include "engine/base/text.h"
#include "engine/ui/graphic.h"
#include "game/combat/hero_controller.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/number_formatting_utils.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

using NumberFormattingUtils::FormatToRoundString;

constexpr float checkPeriod = 0.2f, countingSeconds = 0.7f, countingScale = 1.2f;
constexpr float coinSharePerFrame = 0.15f, coinArrivalDistance = 0.2f;

/// 100 at the first level.
std::string speedRating(int level) {
    // Each further level adds 12, so level 3 shows 124.
    return toText(88 + 12 * level);
}

} // namespace

void MoneyTextChecker::onCreate() {
    _lastCount = balance();
    _textUI->text = FormatToRoundString(_lastCount);
}

void MoneyTextChecker::onUpdate() {
    // A change during a count is not lost: the next poll after it compares the balance with the
    // value counted to.
    if (_playEffect)
        return;
    _timeInnet += time().delta;
    if (_timeInnet <= checkPeriod)
        return;
    _timeInnet = 0;
    if (balance() != _lastCount)
        countTo(balance());
}

int MoneyTextChecker::balance() const {
    GameController& controller = *GameController::gameController;
    if (_moneyType == MonetTypeEnum::ALL_CARD)
        return controller.GetSave().Cards.Summ();
    return _moneyType == MonetTypeEnum::GOLD ? controller.MoneyGold : controller.Money;
}

// The text pops, and counts as it shrinks back.
void MoneyTextChecker::countTo(int value) {
    _playEffect = true;
    const Vec3 popped = _textUI->object().localScale() * countingScale;
    _textUI->object().setLocalScale(popped);
    // _lastCount keeps the old balance until the tween completes, which gives the count a fixed
    // starting point.
    tween::value(*this, 0.f, 1.f, countingSeconds, [=, this](float share) {
        _textUI->object().setLocalScale(lerp(popped, Vec3{1.f}, share));
        _textUI->text = FormatToRoundString(lerp(static_cast<float>(_lastCount), static_cast<float>(value), share));
    }).onComplete([=, this] {
        // Written from the integer, since a float cannot hold every whole number above 16,777,216.
        _textUI->text = FormatToRoundString(value);
        _lastCount = value;
        _playEffect = false;
    });
}

void LoadStatsUi::onEnable() {
    const GameController& controller = *GameController::gameController;
    const HeroController& hero = *EntitiesLocator::Instance().heroController;
    _damageText->text = toText(hero.GetDamagePower());
    _reloadText->text = speedRating(controller.ReloadSpeedLevel);
    _aimText->text = speedRating(controller.AimSpeedLevel);
    _bulletText->text = fmt::format("{}/{}", hero.GetHeroAmmoAmount(), StaticSetting::MaxBulletLevel);
    _hp->text = toText(controller.maxHPHero);
}

void MoneyUISetTextAndScale::onUpdate() {
    // Only x is tested, though all axes shrink. From 1.2, at 0.01 a frame, it takes about 20
    // frames.
    if (object().localScale().x > 1)
        object().setLocalScale(object().localScale() - _speed);
}

void CoinUi::setPoint(Ref<Object> _startPos) {
    _endPoint = object().parent()->child("Image_end").localPosition();
    object().get<ui::Image>().setEnabled(true);
    if (!_startPos)
        _startPos = getObject("Canvas").get<MainUI>().winWindows->child("Rewards/reward");
    object().setPosition(_startPos->child("Image").position());
    _isStart = true;
}

void CoinUi::onUpdate() {
    if (!_isStart)
        return;
    // Each frame covers 15% of what is left: 100 units become 85, then 72.25. The steps keep
    // shrinking, so arrival is judged by a distance.
    object().setLocalPosition({lerp(Vec2{object().localPosition()}, Vec2{_endPoint}, coinSharePerFrame), 0.f});
    if (distance(object().localPosition(), _endPoint) < coinArrivalDistance)
        destroy(object());
}

} // namespace dustmark
