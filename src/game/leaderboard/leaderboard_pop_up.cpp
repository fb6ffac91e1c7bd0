/*
 * Shows the season's result, pays the prize once or threefold after an advertisement, and starts
 * the new season. The state decides which claim is heard: both lead to GetReward(), which saves
 * the prize, ends the season and sends a flight of coins for each reward. The last flight to
 * arrive saves the game and closes the window. Ending the season is guarded by a flag, because
 * payment and closing both ask for it.
 */
#include "game/leaderboard/leaderboard_pop_up.h"

#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/services/max_ads.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {
namespace {

using Effect = UIResourceParticlesFx::EffectType;

constexpr int advertisementFactor = 3;
constexpr int burstIcons = 5, flyingIcons = 10;
constexpr float lockSeconds = 10, advertisementPollSeconds = 3;
/// Brings a panel that is shown alone to the middle.
constexpr float lonePanelShift = 110;

LeagueController& leagues() {
    return *LeagueController::Instance;
}

MaxAds& ads() {
    return *EntitiesLocator::Instance().maxAds;
}

CurrencyType currencyOf(LeagueController::RewardTypes type) {
    return type == LeagueController::RewardTypes::dollars ? CurrencyType::Cash : CurrencyType::Gold;
}

Object& panelOf(const ui::Text& amount) {
    return *amount.object().parent();
}

} // namespace

void LeaderboardPopUp::onStart() {
    UpdatePopUpText();
    EntitiesLocator::Instance().prefabWindowsUiConteyner->StartTryHideFooret();
}

void LeaderboardPopUp::UpdatePopUpText() {
    const int place = leagues().GetPlayerPlaceInLegue();
    const auto rewards = leagues().GetRewardForPlace(place).rewardItems;
    // Both panels start hidden, and only those with a reward come back.
    for (const Ref<ui::Text>& amount : {reward1, reward2}) {
        amount->text.clear();
        panelOf(*amount).setActive(false);
    }
    for (const auto& [type, amount] : rewards) {
        amountTextOf(type).text = fmt::format("+{}", amount);
        Object& panel = panelOf(amountTextOf(type));
        panel.setActive(true);
        if (rewards.size() == 1) {
            auto& rect = panel.get<ui::Rect>();
            // Dollars move 110 to the left and gold 110 to the right. The shift is added to the
            // panel's present position, so this is meant to run once per window.
            const float shift = type == RewardTypes::dollars ? -lonePanelShift : lonePanelShift;
            rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{shift, 0});
        }
    }

    chestImage->picture = chests.at(LeagueController::chestOf(place));
    currentLeagueImage->picture = leagues().GetLeaguesList().at(leagues().currentLeague()).leagueImage;
    nextLeagueImage->picture = leagues().GetLeaguesList().at(leagues().leagueAfter(place)).leagueImage;
    moveTo->text = LocalisationNoAds::translate(leagues().isPromoted(place) ? "Move to the next league"
                                                                            : "You did not move to the next league");
}

// ---- The two claims

void LeaderboardPopUp::Claim() {
    if (_state == State::Offering)
        GetReward(1);
}

void LeaderboardPopUp::ClaimX3() {
    if (_state != State::Offering || !ads().getIsLoadRevard())
        return;
    _state = State::WatchingAdvertisement;
    DisableButtons();
    // The timer starts after DisableButtons(), which would stop it, and the listeners are in place
    // before the advertisement is shown, so that no answer is missed.
    _unlocking = startRoutine(unlockButtons());
    ads().onRewardCompliteEvent.subscribe(*this, &LeaderboardPopUp::onAdvertisementWatched);
    ads().onRewardCancelEvent.subscribe(*this, &LeaderboardPopUp::onAdvertisementCancelled);
    ads().ShowRewards("leaderboard_get_x3_reward");
}

void LeaderboardPopUp::onAdvertisementWatched() {
    GetReward(advertisementFactor);
}

void LeaderboardPopUp::onAdvertisementCancelled() {
    stopListening();
    _state = State::Offering;
    // Only the single claim returns at once. The routine in _unlocking runs on, and brings back
    // the other button when its wait is over and an advertisement is loaded.
    claim->interactable = true;
}

void LeaderboardPopUp::stopListening() {
    ads().onRewardCompliteEvent.unsubscribe(*this);
    ads().onRewardCancelEvent.unsubscribe(*this);
}

void LeaderboardPopUp::DisableButtons() {
    // A routine left running would switch the buttons on again later, even during the payment.
    _unlocking.stop();
    claim->interactable = claimAds->interactable = false;
}

// An advertisement that never answers must not trap the player, so the single claim comes back in any case; whichever
// is paid first is the only one.
Routine LeaderboardPopUp::unlockButtons() {
    co_await seconds(lockSeconds);
    _state = State::Offering;
    claim->interactable = true;
    // The triple claim returns only with an advertisement to show, which is looked for every 3
    // seconds.
    while (!ads().getIsLoadRevard())
        co_await seconds(advertisementPollSeconds);
    claimAds->interactable = true;
}

// ---- The payment

void LeaderboardPopUp::GetReward(int count) {
    _state = State::Paying;
    // An advertisement that is still out must neither pay as well nor, by failing, offer the claim again.
    stopListening();
    DisableButtons();
    // The rewards are copied while the old season still stands; endSeason() below replaces the
    // standing that they are worked out from.
    const auto rewards = leagues().GetRewardForPlace(leagues().GetPlayerPlaceInLegue()).rewardItems;
    // Set in full before the first flight starts, so that an early arrival cannot bring the count
    // to zero while another is still to leave.
    _flightsUnderWay = static_cast<int>(rewards.size());
    // The prize and the new season are in the files at once; the coins only count the prize into the balances.
    GameController::Winnings prize;
    // With a count of 3, rewards of 500 dollars and 20 gold make a prize of 1500 and 60.
    for (const auto& [type, amount] : rewards)
        (type == RewardTypes::dollars ? prize.money : prize.gold) += count * amount;
    GameController::gameController->keepWinnings(prize);
    endSeason();
    for (const auto& [type, amount] : rewards) {
        amountTextOf(type).text = fmt::format("+{}", count * amount);
        // The burst from the advertisement's button belongs to the triple claim alone; the flight
        // to the counter follows for either.
        if (count == advertisementFactor)
            particlesFx->SpawnParticles(Effect::Blast, {.particlesCount = burstIcons,
                                                        .type = currencyOf(type),
                                                        .from = claimAds->object(),
                                                        .to = iconOf(type)});
        StartCoin(type, count * amount);
    }
}

void LeaderboardPopUp::StartCoin(RewardTypes type, int amount) {
    GameController& controller = *GameController::gameController;
    const bool isMoney = type == RewardTypes::dollars;
    // Read before the flight, as the value from which the counter's label starts; countIn() adds
    // the amount only on arrival.
    const int balance = isMoney ? controller.Money : controller.MoneyGold;
    Object& counter = isMoney ? *controller.MainUI->moneyContainer : *controller.MainUI->moneyGoldContainer;
    const auto arrived = [this, &controller, isMoney, amount] {
        controller.countIn(isMoney ? GameController::Winnings{.money = amount}
                                   : GameController::Winnings{.gold = amount});
        // With two rewards the first arrival leaves 1 and the second 0, so the window closes once,
        // 0.3 seconds after the later one.
        if (--_flightsUnderWay == 0)
            callAfter(0.3f, &LeaderboardPopUp::saveAndClose);
    };
    particlesFx->SpawnParticles(Effect::Swap, {.particlesCount = flyingIcons,
                                               .type = currencyOf(type),
                                               .from = iconOf(type),
                                               .to = counter,
                                               .onEnd = arrived,
                                               .fromLabel = amountTextOf(type),
                                               .fromLabelStartValue = amount,
                                               .toLabel = counter.getInChildren<ui::Text>(),
                                               .toLabelStartValue = balance,
                                               .resourceCount = amount});
}

void LeaderboardPopUp::saveAndClose() {
    GameController::gameController->saveGame();
    Close();
}

void LeaderboardPopUp::endSeason() {
    // After a claim the season has already ended, and Close() finds the flag set. A window closed
    // without a claim ends it here, with no prize paid.
    if (!std::exchange(_seasonEnded, true))
        leagues().UpdateLeague();
}

void LeaderboardPopUp::Close() {
    FooterBtnController::slideBack();
    FooterBtnController::returnToPlay();
    endSeason();
    // Called after endSeason(), so the listener already finds the new season.
    if (ClosePopUpCallback)
        ClosePopUpCallback();
    object().setActive(false);
}

} // namespace dustmark
