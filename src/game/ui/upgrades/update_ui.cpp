/*
 * Runs the upgrade window: a payment or a watched advertisement raises a stat, then fillBar
 * advances and saves that stat's bar and counts its labels up. barOf ties a stat to its panel, its
 * row and the controller's counters, so the same routines serve all four. The labels hold state
 * too: the price charged is read back from the button, and a count starts from the numbers still
 * on screen. onStart sets the tutorial flag before the damage offer is priced, then starts the
 * loop that covers the advert offers while no advertisement is ready.
 */
#include "game/ui/upgrades/update_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "game/combat/hero_controller.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/ui/child_widgets.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/tutorial/tutorial_block_window.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {
namespace {

using namespace shop;

// The health and damage gains are also passed to the level controller; the speed gain only drives
// the count on the labels.
constexpr int healthGain = 10, damageGain = 5, damageGainForAdvert = 15, speedGain = 12;
constexpr int healthBeforeFirstLevel = 90;
constexpr int longestBar = 6;
constexpr int fillingFrames = 30;
constexpr float waitBeforeFilling = 0.3f, waitBeforeNextOffer = 0.5f;
/// The tutorial's discount rounds down to this.
constexpr int priceStep = 50;
constexpr int countdownStart = 3;
constexpr float pollingPause = 3;
constexpr float flightSharePerFrame = 0.15f, shrinkPerFrame = 0.01f, arrivalDistance = 0.1f;

HeroController& hero() {
    return *level().HeroController();
}

MaxAds& adverts() {
    return *EntitiesLocator::Instance().maxAds;
}

// Text that does not parse as a number counts as 0.
int numberIn(const std::string& text) {
    return parseInt(text).value_or(0);
}

// The label is where the current price is kept, so a price lowered for the tutorial is charged
// exactly as shown.
int priceOn(const Object& panel) {
    return numberIn(textAt(panel, "UP_Button/MONEY_Text"));
}

float& fillOf(const Object& panel) {
    return panel.child("Progress_bar_2").get<ui::Image>().fillAmount;
}

} // namespace

/// A stat's panel, its saved level bar and its values as they are now.
struct UpdateUI::Bar {
    const Object& panel;
    const char *title, *row;
    // References to the level controller's own counters: fillBar changes the progress through
    // them, and they stay current across its waits. The totals below are copies from the moment
    // barOf ran.
    int &level, &needed, &collected;
    int gain;
    /// In the hero's stats, and on the panel.
    int total, shown;

    // The lower bound of 1 keeps a bar of length 0 from dividing by zero; 2 collected of 4 gives
    // 0.5.
    float share() const { return static_cast<float>(collected) / static_cast<float>(std::max(needed, 1)); }
    /// A bar that the last upgrade completed stays full, for the level that was bought, until the next upgrade
    /// begins the next bar.
    float shownShare() const { return collected == 0 && level > 1 ? 1.f : share(); }
};

UpdateUI::Bar UpdateUI::barOf(Stat stat) const {
    GameController& gc = level();
    // Reload and aim show a rating worked out from their levels, while health and damage are read
    // from the hero.
    const int reload = speedRating(gc.ReloadSpeedLevel), aim = speedRating(gc.AimSpeedLevel);
    // clang-format off
    switch (stat) {
    case Stat::Health:
        return {*updateHeal, "HEALTH", "heal/Text", gc.HealLevelExp, gc.HealLevelExpMax, gc.HealLevelExpInner,
                healthGain, hero().GetHealth(), hero().GetHealth()};
    case Stat::Damage:
        return {*updateDamge, "BASE DAMAGE", "damage/Text", gc.DamageLevelExp, gc.DamageLevelExpMax,
                gc.DamageLevelExpInner, damageGain, hero().GetDamagePower(), hero().GetDamagePower()};
    case Stat::Reload:
        return {*updateReload, "RELOAD SPEED", "reload/Text", gc.ReloadSpeedLevelExp, gc.ReloadSpeedLevelExpMax,
                gc.ReloadSpeedLevelExpInner, speedGain, reload, reload};
    default:
        return {*updateAim, "AIM SPEED", "aim/Text", gc.AimSpeedLevelExp, gc.AimSpeedLevelExpMax,
                gc.AimSpeedLevelExpInner, speedGain, aim, aim};
    }
    // clang-format on
}

void UpdateUI::onStart() {
    model.dressAsWorn();
    // Must be set before ActiveUpdateWindowsDamage, which prices the offer by it. It is not
    // cleared after the purchase, so updateDamageBtn still treats that upgrade as the tutorial's.
    isTutorBtn = level().HeroDamageLevel() < 2;
    if (isTutorBtn)
        tutorBuyDamage->object().setActive(true);
    else
        destroy(tutorBuyDamage->object());
    updateAllText();
    if (hero().GetHeroAmmoAmount() >= StaticSetting::MaxBulletLevel)
        withdrawBulletOffer();
    ActiveUpdateWindowsDamage();
    startRoutine(pollAdverts());
}

// ---- The labels

void UpdateUI::updateAllText() {
    for (const Stat stat : {Stat::Health, Stat::Damage, Stat::Reload, Stat::Aim}) {
        showStat(stat);
        showPanel(stat);
        fillOf(barOf(stat).panel) = barOf(stat).shownShare();
    }
    updateTextBullet();
}

void UpdateUI::showStat(Stat stat) {
    if (stat == Stat::Damage)
        MyDebug::Log("Get damage text");
    const Bar bar = barOf(stat);
    textAt(*stats, bar.row) = toText(bar.total);
}

void UpdateUI::showPanel(Stat stat) {
    const Bar bar = barOf(stat);
    textAt(bar.panel, "UPGRADE_Text") = fmt::format("{} ({})", LocalisationNoAds::translate(bar.title), bar.level);
    textAt(bar.panel, "UPGRADE_NUM_Text") = toText(bar.shown);
    textAt(bar.panel, "UPGRADE_TO_Text") = fmt::format("+{}", bar.gain);
}

void UpdateUI::updateTextBullet() {
    textAt(*stats, "bullet/Text") = fmt::format("{}/{}", hero().GetHeroAmmoAmount(), StaticSetting::MaxBulletLevel);
}

// ---- For money

void UpdateUI::ActiveUpdateWindowsDamage() {
    // With 130 in hand and a higher price, the tutorial asks 130 / 50 * 50 = 100; with less than
    // 50 it asks 0.
    int price = numberIn(StaticSetting::GetCostUpgradeNewHpSystem());
    // The tutorial lets nothing else be pressed, so its upgrade must be affordable.
    if (isTutorBtn && level().HeroDamageLevel() <= 1 && level().Money < price)
        price = level().Money / priceStep * priceStep;
    updateHeal->setActive(false);
    updateDamge->setActive(true);
    showPanel(Stat::Damage);
    textAt(*updateDamge, "UP_Button/MONEY_Text") = toText(price);
    level().saveGame();
}

void UpdateUI::updateDamageBtn() {
    const int price = priceOn(*updateDamge);
    if (level().Money < price)
        return notMoney("damage");
    _costDamage = price;
    level().moneySpend(price, "buy", "updateDamage");
    startRoutine(raiseDamage(damageGain, !isTutorBtn));
    const MainUI& canvas = *level().MainUI;
    canvas.particlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade,
                                       {.particlesCount = 20,
                                        .type = CurrencyType::Cash,
                                        .from = canvas.moneyContainer,
                                        .to = updateDamge->child("Up_icon")});
}

void UpdateUI::updateHealBtn() {
    const int price = priceOn(*updateHeal);
    if (level().Money < price)
        return notMoney("heal");
    _costHeal = price;
    level().moneySpend(price, "buy", "updateHeal");
    raiseHealth();
}

void UpdateUI::raiseHealth() {
    // The stat changes at once, but the labels keep the old number until fillBar counts it up.
    level().setSkillUpdate("heal", healthGain);
    updateHeal->child("UP_Button").setActive(false);
    startRoutine(fillBar(Stat::Health));
}

// Hides the button at once, so that no second press lands while the bar fills, and prices the next
// offer only after the count and a short wait. With `offerAgain` false the button stays hidden, as
// after the tutorial's upgrade or one for an advertisement.
Routine UpdateUI::raiseDamage(float gain, bool offerAgain) {
    level().setSkillUpdate("damage", gain);
    updateDamge->child("UP_Button").setActive(false);
    co_await fillBar(Stat::Damage);
    co_await seconds(waitBeforeNextOffer);
    ActiveUpdateWindowsDamage();
    updateDamge->child("UP_Button").setActive(offerAgain);
}

// Settles and saves the progress first, then animates from what the screen still shows to the new
// state.
Routine UpdateUI::fillBar(Stat stat) {
    const Bar bar = barOf(stat);
    ++bar.collected;
    // Taken before a completed bar is reset. With 1 of 2 collected, this upgrade makes 2 of 2, so
    // the bar fills to 1; then the level rises, `needed` becomes 3 and `collected` 0.
    const float end = bar.share();
    const bool completed = bar.collected >= bar.needed;
    if (completed) {
        ++bar.level;
        // Each bar is one step longer than the last, up to six; from there the length stays the
        // same.
        bar.needed = std::clamp(bar.needed + 1, 1, longestBar);
        bar.collected = 0;
    }
    // Saved before the first wait, so that closing the window during the animation does not lose
    // the progress.
    level().saveGame();
    co_await seconds(waitBeforeFilling);

    float& fill = fillOf(bar.panel);
    std::string &number = textAt(bar.panel, "UPGRADE_NUM_Text"), &total = textAt(*stats, bar.row);
    std::string& gain = textAt(bar.panel, "UPGRADE_TO_Text");
    // A bar left full by a completed level starts again from empty.
    const float start = fill < 1 ? fill : 0;
    // The stat has already been raised, so the old numbers are found only on the labels; starting
    // from `bar.total` would count the gain twice.
    const int numberBefore = numberIn(number), totalBefore = numberIn(total);
    for (int frame = 1; frame <= fillingFrames; ++frame) {
        fill = lerp(start, end, static_cast<float>(frame) / fillingFrames);
        // Multiplies before dividing, since a whole-number frame / fillingFrames would stay 0
        // until the last frame. A gain of 12 at frame 15 gives 12 * 15 / 30 = 6, with "+6" still
        // to come.
        const int counted = bar.gain * frame / fillingFrames;
        number = toText(numberBefore + counted);
        total = toText(totalBefore + counted);
        gain = fmt::format("+{}", bar.gain * (fillingFrames - frame) / fillingFrames);
        co_await nextFrame();
    }

    // Replaces the counted numbers with the real ones, so an upgrade whose gain differs from
    // `bar.gain` still ends on the hero's value. showPanel also writes the gain label again, which
    // is why that is cleared only afterwards.
    showPanel(stat);
    showStat(stat);
    gain.clear();
    // Has to follow showPanel, which puts the hero's health here. Level 3 gives 3 * 10 + 90 = 120.
    if (stat == Stat::Health)
        number = toText(level().HeroHealthLevel * healthGain + healthBeforeFirstLevel);
    if (completed) {
        textAt(bar.panel, "Level_UP/LVEL_Text") = fmt::format("{}\n{}", LocalisationNoAds::translate("LVL"), bar.level);
        bar.panel.child("Level_UP").get<Animator>().setTrigger("levelUp");
    }
}

// ---- For lack of money

void UpdateUI::notMoney(std::string_view moneyOrDamage) {
    notMoneyWindows->get<ui::Group>().alpha = 0;
    notMoneyWindows->setActive(true);
    notMoneyWindows->get<AlphaTween>().begin();

    // Kept for the advertisement's request and its reward; any word but "heal" means damage.
    _isHealUpdate = moneyOrDamage == "heal";
    const int now = _isHealUpdate ? hero().GetHealth() : hero().GetDamagePower();
    const Object& prize = notMoneyWindows->child("Prize_bar");
    prize.child("Skills_icon/heal").setActive(_isHealUpdate);
    prize.child("Skills_icon/damage").setActive(!_isHealUpdate);
    textAt(prize, "SKILL_NAME_text") = LocalisationNoAds::translate(_isHealUpdate ? "HEALTH" : "DAMAGE");
    textAt(prize, "SKILL_NAME_from") = toText(now);
    // Damage gains more here than for money: 20 is previewed as 35, where a purchase would add 5.
    textAt(prize, "SKILL_NAME_to") = toText(now + (_isHealUpdate ? healthGain : damageGainForAdvert));
}

void UpdateUI::closeNotMoney() {
    notMoneyWindows->get<ui::Group>().alpha = 0;
    notMoneyWindows->setActive(false);
}

// ---- For advertisements

void UpdateUI::showAdsHealOrDamge() {
    adverts().showAdsHealOrDamge(_isHealUpdate ? "heal" : "damage");
    pausePolling();
}

void UpdateUI::showAdsReload() {
    adverts().showAdsReload();
    pausePolling();
}

void UpdateUI::showAdsAim() {
    adverts().showAdsAim();
    pausePolling();
}

void UpdateUI::showAdsBullet() {
    adverts().showAdsBullet();
    pausePolling();
}

void UpdateUI::AdsHealOrDamgeComplited() {
    closeNotMoney();
    if (_isHealUpdate)
        raiseHealth();
    else
        startRoutine(raiseDamage(damageGainForAdvert, false));
}

void UpdateUI::AdsReloadComplited() {
    _reloadAdsWatched = true;
    closeAdsOffer(Stat::Reload);
}

void UpdateUI::AdsAimComplited() {
    _aimAdsWatched = true;
    closeAdsOffer(Stat::Aim);
}

void UpdateUI::closeAdsOffer(Stat stat) {
    playUpgradeSound();
    const Object& panel = barOf(stat).panel;
    panel.child("FREE_Button").setActive(false);
    // Without its cover the offer is passed over by showCovers from now on.
    destroy(panel.findChild("LOCK"));
    startRoutine(fillBar(stat));
}

void UpdateUI::setBulletComplited() {
    playUpgradeSound();
    Object& icon = bulletButton->child("bulet");
    // Moved out before the button is hidden, or the icon would vanish with it. Its new parent is
    // also that of `bulletFX`, so flyBullet can compare their local positions.
    icon.setParent(bulletButton->parent()->parent());
    withdrawBulletOffer();
    _countBullet = 1;
    startRoutine(flyBullet(icon));
}

void UpdateUI::withdrawBulletOffer() {
    bulletButton->setActive(false);
    destroy(bulletButton->parent()->findChild("LOCK"));
}

Routine UpdateUI::flyBullet(Ref<Object> icon) {
    const Vec3 goal{Vec2{bulletFX->localPosition()}, 0};
    // Each frame covers 15% of what is left, so 100 units become 85, then 72.25, and the goal
    // itself is never quite met. The arrival distance ends the flight: from 100 units, after 43
    // frames.
    while (glm::distance(icon->localPosition(), goal) > arrivalDistance) {
        icon->setLocalPosition(lerp(icon->localPosition(), goal, flightSharePerFrame));
        icon->setLocalScale(icon->localScale() - shrinkPerFrame);
        co_await nextFrame();
    }
    bulletFX->setActive(true);
    destroy(icon);
    // The count on the label changes only when the icon has landed.
    updateTextBullet();
}

// While no advertisement is ready, the covers count 3, 2, 1, over and over.
Routine UpdateUI::pollAdverts() {
    int countdown = countdownStart;
    while (true) {
        // During a pause the loop goes on ticking, but the covers and the countdown stay as they
        // are.
        if (!_isBlockForCheckLockBtnAds) {
            const bool ready = adverts().getIsLoadRevard();
            showCovers(!ready, countdown);
            // Being ready also resets the countdown, so the next shortage begins at 3 again.
            countdown = ready || countdown == 1 ? countdownStart : countdown - 1;
        }
        co_await seconds(1);
    }
}

void UpdateUI::showCovers(bool shown, int countdown) {
    // The bullet's cover is a sibling of its button, hence the parent in this list. Offers already
    // taken have lost their cover and are skipped.
    for (const Ref<Object>& offer : {Ref{bulletButton->parent()}, updateReload, updateAim, notMoneyWindows})
        if (Object* cover = offer->findChild("LOCK")) {
            cover->setActive(shown);
            textAt(*cover, "Text") = toText(countdown);
        }
}

void UpdateUI::pausePolling() {
    _isBlockForCheckLockBtnAds = true;
    callAfter(pollingPause, [this] { _isBlockForCheckLockBtnAds = false; });
}

// The two costs are those of the latest purchase, not a sum, and stay 0 if nothing was paid; an
// upgrade for an advertisement leaves them alone.
void UpdateUI::eventClose() {
    level().SendEvent("upgrade_window", {{"level_number", level().CurrLevel - 1},
                                         {"level_name", StaticSetting::eventLevelName()},
                                         {"level_type", StaticSetting::eventLevelType()},
                                         {"level_count", level().LevelCountForAds()},
                                         {"level_loop", StaticSetting::getLoopCount()},
                                         {"upgrade_1", "health_1"},
                                         {"upgrade_2", "reload_speed_1"},
                                         {"upgrade_3", "aim_speed_1"},
                                         {"upgrade_4", "damage_1"},
                                         {"more_bullets", _countBullet},
                                         {"upgrade_1_value", _costHeal},
                                         {"upgrade_2_value", _reloadAdsWatched ? "ads" : "0"},
                                         {"upgrade_3_value", _aimAdsWatched ? "ads" : "0"},
                                         {"upgrade_4_value", _costDamage}});
}

} // namespace dustmark
