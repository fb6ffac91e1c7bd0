/*
 * Drives the heads-up layer of a shooter scene and its lose and win windows. All three reach the
 * progress through LevelManager::Instance, so that must exist before any of them starts. The lose
 * window leads either to a rewarded revival or to a restart of the contract. The win window shows
 * the loot, flies coins, then saves, reports the result and returns to the main game.
 */
#include "game/shooter/shooter_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {

namespace {

/// After a contract, the next pop-up offer waits this many main levels.
constexpr int offerPause = 10;

Save& save() {
    return LevelManager::Instance->saveMainGame;
}

ModeManager::Standing rewardedStanding() {
    return {save().currentContractGlobal, save().countLevelForAds, save().currentContractLoop};
}

// Moves only the first offer marked ShowedFirst, and does nothing if the save has no offers or
// none is marked. With currLevel at 7, that offer is set to level 17.
void postponeOffer() {
    if (!save().ShowPopanChalengeData)
        return;
    std::vector<ChalengePopUpDescription>& offers = *save().ShowPopanChalengeData;
    const auto shown = std::ranges::find_if(offers, &ChalengePopUpDescription::ShowedFirst);
    if (shown != offers.end())
        shown->setShowPopanInLevel(save().currLevel + offerPause);
}

} // namespace

// ---- The heads-up layer

void ShooterUI::onCreate() {
    ModeHud::onCreate();
    Instance = *this;
}

// The first two marks serve both as samples for the pictures and as marks of the row. Their
// pictures must be read before UpdateMissionsStates overwrites them. Clones fill up the row, so a
// contract of five levels adds three.
void ShooterUI::InitHeader() {
    Object& marks = headerLayer->child(1);
    const Object& missionPrefab = marks.child(0);
    missionPassed = missionPrefab.get<ui::Image>().picture;
    missionNotPassed = marks.child(1).get<ui::Image>().picture;
    while (marks.childCount() < LevelManager::Instance->GetCurrentContractLevelsNumber())
        clone(missionPrefab, marks);
    for (const Object* mark : marks.childrenView())
        missionImages.push_back(mark->get<ui::Image>());
    // The saved contract number counts from zero, so contract 0 reads as mission 1.
    missionText->text = LocalisationNoAds::translate("MISSION") + " " + toText(save().currentContractGlobal + 1);
}

void ShooterUI::UpdateMoneyText() {
    moneyCount->text = toText(LevelManager::Instance->MoneyLoot());
}

// Takes the number of levels already passed: with 2, marks 0 and 1 show as passed and the rest do
// not.
void ShooterUI::UpdateMissionsStates(int currentLevel) {
    for (int mark = 0; mark < std::ssize(missionImages); ++mark)
        missionImages[mark]->picture = mark < currentLevel ? missionPassed : missionNotPassed;
}

void ShooterUI::WinGame() {
    winLayer->setActive(true);
}

void ShooterUI::ShowSettingUI() {
    settingWindows->setActive(true);
    time().scale = 0;
}

void ShooterUI::LoadMainGame() {
    LevelManager::Instance->SendEventLevelFinishShooter("leave");
    LevelManager::Instance->LoadMainGame(true, "leave");
}

void ShooterUI::DefeatQuit() {
    loseLayer->setActive(false);
    LevelManager::Instance->LoadMainGame(true, "DefeatQuit");
}

// Only hides the lose window; LoseUI::DefeatTryAgain starts the restart of the contract itself.
void ShooterUI::Restart() {
    loseLayer->setActive(false);
}

// ---- The lose window

void LoseUI::onEnable() {
    // The window is reused for each death, and a granted revival leaves the restart buttons off,
    // so they are turned on again here.
    allowLeaving(true);
    checkAdsState = true;
    startRoutine(CheckAdsState(adsButton));
}

void LoseUI::allowLeaving(bool allowed) {
    restartButton->interactable = restart2Button->interactable = allowed;
}

void LoseUI::DefeatTryAgain() {
    ShooterUI::Instance->Restart();
    LevelManager::Instance->RestartConrtNoCorut();
}

// The restart buttons stay off while the advertisement is pending, so the contract cannot be
// restarted from this window under it. A refusal turns them on again through onRefused, a revival
// through the next onEnable.
void LoseUI::ReviveAds() {
    adsButton->interactable = false;
    allowLeaving(false);
    showRewarded("rovanta_continue_play");
}

void LoseUI::countReward() {
    ++save().countLevelForAds;
}

void LoseUI::onRewarded() {
    object().setActive(false);
    HeroControllerShooter::instance->Revive();
}

ModeManager::Standing LoseUI::standing() const {
    return rewardedStanding();
}

// ---- The win window

void WinUI::onStart() {
    chalangeText->text = toText(save().currentContractGlobal);
    // With the pay and the next contract, in the commit that shows them.
    postponeOffer();
    showRewards(LevelManager::Instance->MoneyLoot());
    startRoutine(CheckAdsState(claimAdsButton));
}

void WinUI::animEnd() {
    object().get<Animator>().setEnabled(false);
}

void WinUI::showWallet(int money) {
    ShooterUI::Instance->moneyCount->text = toText(money);
}

void WinUI::flyCoins() {
    using enum UIResourceParticlesFx::EffectType;
    const auto fly = [this](UIResourceParticlesFx::EffectType effect, int count, Ref<Object> from, Ref<Object> to) {
        particlesFx->SpawnParticles(effect,
                                    {.particlesCount = count, .type = CurrencyType::Cash, .from = from, .to = to});
    };
    // The 10 main and 5 bonus coins fly to the wallet. A tripled claim adds 10 more, which burst
    // from the advertisement button towards the main pile instead.
    fly(Swap, 10, coinStartPointMain, endPosForParticle);
    fly(Swap, 5, coinStartPointBonus, endPosForParticle);
    if (x3_wached)
        fly(Blast, 10, claimAdsButton->object(), coinStartPointMain);
}

void WinUI::onPaid() {
    LevelManager& manager = *LevelManager::Instance;
    // The pay is saved and reported before the scene is left. A tripled claim changes the reported
    // result and also passes false as the first argument of LoadMainGame.
    manager.SaveData();
    manager.SendEvent("result_window", {{"level", save().currentContractGlobal},
                                        {"level_name", activeScene().name},
                                        {"level_type", "normal"},
                                        {"result", x3_wached ? "claim_x3" : "normal"},
                                        {"level_loop", save().currentContractLoop},
                                        {"level_reward", levelReward + lootReward}});
    manager.LoadMainGame(!x3_wached, "win_all_level");
}

ModeManager::Standing WinUI::standing() const {
    return rewardedStanding();
}

} // namespace dustmark
