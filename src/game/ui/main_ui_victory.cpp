// The level canvas from the win to the credited reward.
#include "game/ui/main_ui.h"

#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/biom_setting.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/ui/back_pack_ui.h"
#include "game/ui/child_widgets.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/ui_resource_particles_fx.h"
#include "game/ui/upgrades/update_ui.h"
#include "game/ui/victory_ui.h"

namespace dustmark {
namespace {

using EffectType = UIResourceParticlesFx::EffectType;

// Upper limits on the icons in a flight, not amounts: a reward of 500 still flies as ten icons.
constexpr int mostIcons = 10, headShotIcons = 4;
constexpr float waitAfterLanding = 0.4f;
constexpr float factorButtonPollPeriod = 3;

std::string gain(int amount) {
    return fmt::format("+{}", amount);
}

/// One reward on its way from the victory window to its counter.
struct Reward {
    CurrencyType type;
    int amount;
    int icons;
    // Where the icons start. Like the counter, it is held by reference, so a Reward must not
    // outlive the window.
    const Component& view;
    Object& counter;
    // What the counter shows before the reward arrives; its label starts counting from here.
    int balance;
};

// Starts one flight and returns a check that flyAndCreditRewards() polls until it gives true.
UIResourceParticlesFx::Landed fly(UIResourceParticlesFx& flights, const Reward& reward) {
    return flights.SpawnParticles(EffectType::Swap, {.particlesCount = reward.icons,
                                                     .type = reward.type,
                                                     .from = reward.view.object(),
                                                     .to = reward.counter,
                                                     .toLabel = reward.counter.getInChildren<ui::Text>(),
                                                     .toLabelStartValue = reward.balance,
                                                     .resourceCount = reward.amount,
                                                     .scaleOnDest = reward.counter});
}

} // namespace

// The win has already moved CurrLevel on, so with CurrLevel at 8 the level just won is 7. Settings
// that belong to the finished level must be asked for with this number.
int MainUI::wonLevel() const {
    return _gc->CurrLevel - 1;
}

// ---- The window

void MainUI::winUI(int moneyLeevl, int moneyHeadShot) {
    // Both amounts are kept in members because the labels, the flights and the result event read
    // them later, after a multiplied claim may have replaced them.
    _moneyLeevl = moneyLeevl;
    _moneyHeadShot = moneyHeadShot;
    DisableBar();
    // A place of 3 lights children 0, 1 and 2, so the bar needs at least as many children as the
    // highest place.
    for (int mark = 0; mark < BiomSetting::placeInBiom(wonLevel()); ++mark)
        _levelBar->child(mark).setActive(true);
    callAfter(_gc->waitToWin, isCurveLevel() ? &MainUI::showCurveVictory : &MainUI::showVictory);
}

void MainUI::showVictory() {
    worldCont.at(_gc->getWorldId())->setActive(true);
    winWindows->setActive(true);
    ShowObject("MONEY_count");
    ShowObject("MONEY_2_count");
    showRewardAmounts();

    const Object& rewards = winWindows->child("Rewards");
    textAt(rewards, "headShot/Text") = LocalisationNoAds::translate("HEADSHOT");
    rewards.child("cards/img").get<ui::Image>().picture = BackPackUI::Instance->ImageIconCard->picture;
    textAt(rewards, "cards/Headshot_Text") = gain(_gc->CardToRewardLevelCount());
    // The plain reward and the headshot bonus carry the same factor label, so one text is assigned
    // to both.
    textAt(rewards, "reward/X/X") = textAt(rewards, "headShot/X/X") =
        BiomSetting::Instanse->ItsX3_Or_X5_revard(wonLevel());
    rewards.child("headShot/oldImage").setActive(!_gc->GoldUpgradesOn());
    rewards.child("headShot/newImage").setActive(_gc->GoldUpgradesOn());
    // The gold row needs the gold upgrades switched on as well as an amount; the card row below
    // depends on its amount alone.
    rewards.child("gold").setActive(_gc->GoldUpgradesOn() && _gc->MoneyGoldForLevel() != 0);
    rewards.child("cards").setActive(_gc->CardToRewardLevelCount() != 0);
    CheckButtonAdsWin();
}

// The curve window has its own claim buttons. Both references must be set before TryShowAdsBtn(),
// which uses them without a check.
void MainUI::showCurveVictory() {
    ShowObject("MONEY_count");
    winWindows->setActive(true);
    // The win has already taken its challenge off the list.
    textAt(*winWindows, "Header/Level_num_Text") = toText(curveLevel() - 1);
    showRewardAmounts();
    _claimNoAds = winWindows->child("CLAIM_NO_AD_Button").get<ui::Button>();
    _claimAds = winWindows->child("CLAIM_AD_Button").get<ui::Button>();
    TryShowAdsBtn();
}

// Runs when the window opens and again after a multiplied claim, so it must read the members
// afresh each time. The curve window keeps its bonus label under another path and has no gold
// label to fill.
void MainUI::showRewardAmounts() {
    textAt(*winWindows, "Rewards/reward/Reward_Text") = gain(_moneyLeevl);
    if (isCurveLevel()) {
        textAt(*winWindows, "Levels_bar/bulletBonus/Bullet_Text") = gain(_moneyHeadShot);
    } else {
        textAt(*winWindows, "Rewards/headShot/Headshot_Text") = gain(_moneyHeadShot);
        textAt(*winWindows, "Rewards/gold/Headshot_Text") = gain(_gc->MoneyGoldForLevel());
    }
}

// ---- The ways to claim

bool MainUI::claimsOnlyPlainly() const {
    // True when the box has reached 100 percent or the upgrade window is due after this level;
    // either one is enough to replace the multiplier bar.
    return StaticSetting::getCurrLevelFilBoxProcent(wonLevel(), "end") == 100 ||
           BiomSetting::Instanse->NeedToShotUpgradeWindows(wonLevel());
}

// The multiplier bar, unless the reward box or the upgrade window has an offer of its own to make.
void MainUI::CheckButtonAdsWin() {
    // Asked for separately from claimsOnlyPlainly(), because an upgrade window also leads to the
    // single button but must not block it.
    const bool boxIsFull = StaticSetting::getCurrLevelFilBoxProcent(wonLevel(), "end") == 100;
    const bool single = claimsOnlyPlainly();
    winWindows->child("Down_X/Multi").setActive(!single);
    winWindows->child("Down_X/Free").setActive(single);
    if (!single)
        return;

    log::info("CheckButtonAdsWin disable Miltiplicator");
    _claimNoAds = winWindows->child("Down_X/Free/CLAIM_Button").get<ui::Button>();
    _claimNoAds->object().setActive(true);
    _claimNoAds->pressed.replace(*this, &MainUI::claimOn);
    // Enabled before the box is considered: a full box must have the last word and switch the
    // button off again.
    _claimNoAds->interactable = true;
    // Already now: a claim before the bar has filled would leave the scene without the box.
    if (boxIsFull)
        blockButtonFilledConteyner();
    // From here refreshClaimAds() leaves the advertisement button alone, since this window offers
    // the plain claim.
    _noAdsBtnCheck = true;
}

void MainUI::TryShowAdsBtn() {
    log::info("TryShowAdsBtn start");
    _claimNoAds->interactable = true;
    // The factor is looked up at the press, for the level that was won.
    _claimAds->pressed.replace(*this, [this] { startRoutine(showAdsXX(BiomSetting::rewardFactor(wonLevel()))); });
    if (const Object* label = _claimAds->object().findChild("X_Text"))
        label->get<ui::Text>().text = BiomSetting::Instanse->ItsX3_Or_X5_revard(wonLevel());
    _claimAds->interactable = _ads->getIsLoadRevard();
}

// Shows the advertisement, then polls every three seconds until another one is loaded and the
// button can be used again. The loop also ends once the button reference is empty, so a claim in
// the meantime stops the polling.
Routine MainUI::showAdsXX(int count) {
    _ads->showAdsXXMoney(count);
    while (_claimAds) {
        _claimAds->interactable = _ads->getIsLoadRevard();
        if (_claimAds->interactable)
            break;
        co_await seconds(factorButtonPollPeriod);
    }
}

// Does nothing without a button, while the reward box blocks claiming, or once the single plain
// claim has been chosen.
void MainUI::refreshClaimAds() {
    if (_claimAds && !_blokedAdsButton && !_noAdsBtnCheck)
        _claimAds->interactable = _ads->getIsLoadRevard();
}

// ---- The reward box

void MainUI::blockButtonFilledConteyner() {
    // The flag also holds back refreshClaimAds(), which would otherwise enable the advertisement
    // button again while the box is being dealt with.
    _blokedAdsButton = true;
    if (_claimNoAds)
        _claimNoAds->interactable = false;
}

void MainUI::UnblockButtonFilledConteyner() {
    _blokedAdsButton = false;
    if (_claimNoAds)
        _claimNoAds->interactable = true;
}

// The first cancel unblocks the claim; a repeated one finds the flag set and changes nothing.
void MainUI::fillCancel() {
    if (!std::exchange(_fillCanceled, true))
        UnblockButtonFilledConteyner();
}

void MainUI::showFillAds() {
    _ads->showAdsBundle();
}

void MainUI::FillAdsComplited() {
    UnblockButtonFilledConteyner();
}

// ---- The claim

void MainUI::ClaimOnMiltiply(float milt, ui::Button& btnAds) {
    // Takes over the bar's button, because claimOnX3Ads() needs its position for the burst and
    // claimOn() destroys it.
    _claimAds = btnAds;
    // The cast drops the fraction of each amount by itself: 25 at a factor of 1.5 is 37.5 and
    // becomes 37.
    const auto multiplied = [milt](int amount) { return static_cast<int>(static_cast<float>(amount) * milt); };
    claimOnX3Ads(multiplied(_moneyLeevl), multiplied(_moneyHeadShot));
}

// Takes the multiplied amounts, not a factor. The difference to the plain total has to be worked
// out before the members are overwritten: if FullRewardWinMoney() gives 120 and the new amounts
// are 300 and 60, another 240 is kept.
void MainUI::claimOnX3Ads(int moneyLeevl, int moneyHeadShot) {
    _x3_or_x5_wached = true;
    // The file already holds the plain reward.
    _gc->keepWinnings({.money = moneyLeevl + moneyHeadShot - FullRewardWinMoney()});
    // From here the flights, the labels and the result event work with the multiplied amounts.
    _moneyLeevl = moneyLeevl;
    _moneyHeadShot = moneyHeadShot;
    showRewardAmounts();

    // The burst needs a source that outlives the button.
    const Object& button = _claimAds->object();
    Object& source = button.parent()->addChild("copyClaiAdsBtn");
    source.setPosition(button.position());
    particlesFx->SpawnParticles(EffectType::Blast, {.particlesCount = mostIcons,
                                                    .type = CurrencyType::Cash,
                                                    .from = source,
                                                    .to = winWindows->get<VictoryUI>().moneyReward->object()});
    // Must come last, because it destroys the object that the local reference to the button still
    // names.
    claimOn();
}

// Both the plain and the multiplied claim end here. Either button may be absent, depending on the
// window that was shown, so each reference is tested.
void MainUI::claimOn() {
    for (const Ref<ui::Button>& button : {_claimNoAds, _claimAds})
        if (button) {
            // A second finger must not claim again before the tick ends.
            button->interactable = false;
            destroy(button->object());
        }
    startRoutine(flyAndCreditRewards());

    // The name follows the kind of level, not the factor applied; a plain claim is reported as
    // normal in either case.
    const char* multipliedResult = _gc->gameType == GameTypes::Bonus ? "claim_x5" : "claim_x3";
    _gc->SendEvent("result_window", {{"level_number", wonLevel()},
                                     {"level_name", StaticSetting::eventLevelName()},
                                     {"level_type", StaticSetting::eventLevelType()},
                                     {"result", _x3_or_x5_wached ? multipliedResult : "normal"},
                                     {"level_count", _gc->LevelCountForAds()},
                                     {"level_loop", StaticSetting::getLoopCount()},
                                     {"level_reward", _moneyLeevl},
                                     {"headshot_bonus", _moneyHeadShot}});
}

// Launches all flights at once and returns one check for each. The balances are read before
// creditRewards() runs, so the counters start from values without this reward. The two cash
// flights are always made, while gold and cards fly when there are some.
std::vector<std::function<bool()>> MainUI::flyRewards() {
    const auto& window = winWindows->get<VictoryUI>();
    std::vector<Reward> rewards{
        {CurrencyType::Cash, _moneyLeevl, mostIcons, *window.moneyReward, *moneyContainer, _gc->Money},
        {CurrencyType::Cash, _moneyHeadShot, headShotIcons, *window.bonusReward, *moneyContainer, _gc->Money},
    };
    // Small rewards fly one icon for each piece: 3 gold gives 3 icons, 40 gold gives 10.
    if (const int gold = _gc->MoneyGoldForLevel(); gold > 0)
        rewards.push_back({CurrencyType::Gold, gold, std::min(gold, mostIcons), *window.goldReward, *moneyGoldContainer,
                           _gc->MoneyGold});
    if (const int cards = _gc->CardToRewardLevelCount(); cards > 0) {
        const auto colour = _gc->CardToRewardLevelType();
        // The cards have a balance for each colour, so the colour selects both the icon type and
        // the count to start from.
        rewards.push_back({StaticSetting::GetConvestCartType(colour), cards, std::min(cards, mostIcons),
                           *window.cardReward, *window.CardMoneyForVictory, _gc->GetSave().Cards.GetCartCount(colour)});
    }

    std::vector<UIResourceParticlesFx::Landed> flights;
    flights.reserve(rewards.size());
    for (const Reward& reward : rewards)
        flights.push_back(fly(*particlesFx, reward));
    return flights;
}

Routine MainUI::flyAndCreditRewards() {
    const auto flights = flyRewards();
    // Waiting for the flights in turn takes no longer than the slowest one, since they are all in
    // the air together.
    for (const auto& landed : flights)
        while (!landed())
            co_await endOfFrame();
    co_await seconds(waitAfterLanding);

    // Credited before either way out, so that the upgrade window opens on balances that include
    // the reward. If that window is due, winBtn() is left to closeUpdateWindows().
    creditRewards();
    if (BiomSetting::Instanse->NeedToShotUpgradeWindows(wonLevel()))
        openUpdateWindows();
    else
        _gc->winBtn();
}

// The file has held the reward since the win; now the balances take it too.
void MainUI::creditRewards() {
    // FullRewardWinMoney() is asked for again here, after a multiplied claim has replaced the
    // amounts. Gold and cards are passed on even when they are zero.
    _gc->countIn({.money = FullRewardWinMoney(),
                  .gold = _gc->MoneyGoldForLevel(),
                  .cardType = _gc->CardToRewardLevelType(),
                  .cards = _gc->CardToRewardLevelCount()});
    // Saved after counting in, so that the file is written with the new balances.
    _gc->saveGame();
    _gc->SendSoftCurency(FullRewardWinMoney(), "win", "level");
}

// ---- The upgrade window

void MainUI::openUpdateWindows() {
    HideObject("MONEY_2_count");
    HideObject("CARD_win_count");
    updateWindows->setActive(true);
    // The win window stays active until its fade has finished, because the tween sits on that very
    // object.
    winWindows->get<AlphaTween>().begin().onComplete([this] { winWindows->setActive(false); });
}

// Lets the upgrade window close itself first, then takes the step that flyAndCreditRewards() put
// off.
void MainUI::closeUpdateWindows() {
    updateWindows->get<UpdateUI>().eventClose();
    _gc->winBtn();
}

void MainUI::showAdsBullet() {
    updateWindows->get<UpdateUI>().showAdsBullet();
}

void MainUI::bulletAdsComplite() {
    updateWindows->get<UpdateUI>().setBulletComplited();
}

} // namespace dustmark
