// The level canvas while the level is played, and when it is lost.
#include "game/ui/main_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/combat/hero_controller.h"
#include "game/combat/indicators/enemy_arrows.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/number_formatting_utils.h"
#include "game/services/max_ads.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/small_windows.h"

namespace dustmark {
namespace {

using NumberFormattingUtils::FormatToRoundString;

// The count is in frames, not seconds: it lasts one second at 60 frames a second and two at 30.
constexpr int countingFrames = 60;
constexpr Vec2 bulletSize{60, 85};
constexpr int curveBullets = 4;
constexpr float waitToLoseByEscape = 0.2f;
constexpr const char* continueButton = "CONTINUE_AD_Button";

HeroController& hero() {
    return *EntitiesLocator::Instance().heroController;
}

void tick(const Object& mark) {
    mark.get<ui::Image>().setEnabled(true);
}

} // namespace

// ---- The counters

void MainUI::setMoneyUI() {
    _moneyText->text = FormatToRoundString(_gc->Money);
    _moneyGoldText->text = FormatToRoundString(_gc->MoneyGold);
}

void MainUI::spendMoneyUI(int count) {
    // Spending is a negative change, so both directions share one routine. The caller must have
    // taken the money off the balance already.
    startRoutine(countMoney(static_cast<float>(-count)));
}

void MainUI::setMoneyGiftAds(float count) {
    startRoutine(countMoney(count));
}

// The balance has already changed by `change`; the counter catches up with it.
Routine MainUI::countMoney(float change) {
    auto& pop = object().child("MONEY_count/Image_end").get<ScaleTween>();
    // The range is set on every count, before `begin`, so the icon starts at one and a half times
    // its size and shrinks back.
    pop.from = Vec3{1.5f};
    pop.to = Vec3{1.f};
    pop.begin();

    // This works back to the old balance: with 900 left after spending 100, the counter starts at
    // 1000 and drops by about 1.67 a frame.
    float shown = static_cast<float>(_gc->Money) - change;
    for (int frame = 0; frame < countingFrames; ++frame) {
        // The balance is read anew in each frame, so the limit follows it if it changes during the
        // count. In the same example the limit is 1000.
        const float most = static_cast<float>(_gc->Money) + std::abs(change);
        shown = std::max(std::min(shown + change / countingFrames, most), 0.f);
        _moneyText->text = FormatToRoundString(shown);
        co_await nextFrame();
    }
    // The steps add up in floating point, so the last text is taken from the balance itself.
    _moneyText->text = FormatToRoundString(_gc->Money);
}

// ---- The contract's marks

void MainUI::setEnemyTextUI(int enemyInLevel, int killEnemyCount) {
    // Extra kills do not show: 12 of 10 reads "10/10". `enemyInLevel` must not be negative, since
    // the clamp needs its lower bound to be no greater than its upper.
    _banditCountText->text = fmt::format("{}/{}", std::clamp(killEnemyCount, 0, enemyInLevel), enemyInLevel);
    if (killEnemyCount == enemyInLevel)
        tick(shotWindows->child("Targets_icons/Bandits_icon/Done_2"));
}

void MainUI::setTargetDeadUI() {
    tick(shotWindows->child("Targets_icons/Target_icon/Done_1"));
}

void MainUI::setBossUi() {
    shotWindows->child("Targets_icons/Target_icon/Boss").setActive(true);
    object().child("WANTED_window/WANTED/Boss").setActive(true);
    // This call is more than display: it also marks the boss on the game controller.
    _gc->IsBoss = true;
}

// ---- The weapon

void MainUI::enableReloadBar() {
    playReloadBar(hero().GetReloadSpeed());
}

void MainUI::enableReloadBarPistols() {
    playReloadBar(1);
}

void MainUI::playReloadBar(float speed) {
    // `DisableBar` leaves the bar inactive, so it is switched on before its animation is started.
    reloadBar->setActive(true);
    auto& animator = reloadBar->get<Animator>();
    animator.setFloat("speed", speed);
    animator.play("reload");
}

void MainUI::DisableBar() {
    reloadBar->setActive(false);
}

void MainUI::reloadAmoUi() {
    if (_gc->gameType != GameTypes::Bonus) {
        setAmmoStrip(hero().GetHeroAmmoAmount());
        return;
    }
    // There are icons for the largest magazine.
    for (int index = 0; index < std::ssize(_bulletCont); ++index)
        _bulletCont[index]->setActive(index < _gc->CountAmo);
}

void MainUI::setAmoUI(int num) {
    // In a bonus level `num` is the index of one icon to switch off, not the number left to show;
    // an index without an icon is ignored. In other modes it is the number of bullets in the
    // strip.
    if (_gc->gameType != GameTypes::Bonus)
        setAmmoStrip(num);
    else if (num >= 0 && num < std::ssize(_bulletCont))
        _bulletCont[num]->setActive(false);
}

void MainUI::setAmmoStrip(int bullets) {
    // The strip's width tells the number: three bullets make it 180 by 85. Gatling and cannon
    // levels leave it at its present size.
    if (_gc->gameType != GameTypes::Gatling && _gc->gameType != GameTypes::Cannon)
        _reloadTrans->setSize({bulletSize.x * static_cast<float>(bullets), bulletSize.y});
}

void MainUI::ShowFlareShot() {
    Object& flash = scope->child("Scope/flash");
    auto& group = flash.get<ui::Group>();
    flash.setActive(true);
    // The previous fade ended at zero, so without this a second flash would be invisible.
    group.alpha = 1;
    // The callback holds a reference to the flash, so the object has to last until the fade is
    // over.
    tween::fade(group, 0, 0.2f).onComplete([&flash] { flash.setActive(false); });
}

// ---- The curve bullet

// The marks go from the left, and the first stands for the bullet that has just been launched.
void MainUI::SetSlowBulletUi(int count) {
    const Object& marks = object().descendant("HELPER").child("Helper/Bullets_cont");
    // With `count` at 3, b2 to b4 show, and with 1 only b4. A full count of 4 hides all of them,
    // as nothing has been launched yet, and 0 hides them too.
    for (int number = 1; number <= curveBullets; ++number)
        marks.child(fmt::format("b{}", number)).setActive(count < curveBullets && number > curveBullets - count);
}

void MainUI::SlowBulletHideOrShowUi(bool show) {
    shotWindows->child("Health").setActive(show);
}

// ---- Arrows to the enemies

EnemyArrows* MainUI::enemyArrows() const {
    // The two modes keep their arrows in different components on the same object. Adding and
    // removing both go through this choice, so an enemy leaves the holder it entered as long as
    // the game type stays the same.
    if (_gc->gameType == GameTypes::Sniper)
        return &arrows->get<ArrowUISniperMod>();
    return isCurveLevel() ? &arrows->get<ArrowsUI>() : nullptr;
}

void MainUI::AddEnemyArrow(Human& enemy) {
    if (EnemyArrows* holder = enemyArrows())
        holder->AddEnemy(enemy);
}

void MainUI::RemoveEnemyArrow(Human& enemy) {
    if (EnemyArrows* holder = enemyArrows())
        holder->RemoveEnemy(enemy);
}

void MainUI::SetCameraForArrows(Camera& camera, SlowmoBulletFlyController& controller) {
    // There is no test of the mode here, so `arrows` must carry the curve level's component when
    // this is called.
    arrows->get<ArrowsUI>().SetCamera(camera, controller);
}

// ---- The defeat

void MainUI::blockRestart() {
    // The button is destroyed, not hidden, so it cannot be shown again on this canvas.
    destroy(object().findChild("RELOAD_Button"));
    // A shot in flight can end the level behind the open question, and a restart would then forfeit the reward.
    if (_restartWindows && _restartWindows->active())
        _restartWindows->get<RestartWindowsUi>().Hide();
}

void MainUI::LoseUI() {
    DisableBar();
    if (getSettingEnable()) {
        _settingWindows->setActive(false);
        // Nothing else would lift its pause, and a continued level would stand still.
        _gc->pause = false;
    }
    startRoutine(showDefeat());
}

Routine MainUI::showDefeat() {
    co_await seconds(_gc->LoseEscape ? waitToLoseByEscape : _gc->waitToLose);
    // The window is chosen after the wait, so an escape reported meanwhile still counts, although
    // the length of the wait was settled before.
    const Ref<Object> window = _gc->LoseEscape ? loseWindowsEscape : loseWindows;
    // A second defeat reported during the wait starts another routine; the later one stops here
    // and does not repeat the fade or the polling.
    if (window->active())
        co_return;
    window->setActive(true);
    window->get<AlphaTween>().begin();
    startRoutine(pollContinueButton(window->descendant(continueButton).get<ui::Button>()));
}

Routine MainUI::pollContinueButton(Ref<ui::Button> button) {
    // An advert can become ready or run out while the window is open, so the answer is asked for
    // again each second until the button is gone.
    while (button) {
        button->interactable = _ads->getIsLoadRevard();
        co_await seconds(1);
    }
}

void MainUI::continueWithAdsUi() {
    continueFrom(*loseWindows);
}

void MainUI::continueWithAdsEscapeUi() {
    continueFrom(*loseWindowsEscape);
}

void MainUI::continueFrom(Object& window) {
    // The button goes before the advert is requested, so a second press cannot ask for another
    // one.
    window.descendant(continueButton).setActive(false);
    _ads->showAdsContinue();
}

} // namespace dustmark
