// How a level is won, lost, continued and skipped.
#include "game/core/game_controller.h"

#include "engine/storage/preferences.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/core/rifles_templates.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/league_controller.h"
#include "game/services/max_ads.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr const char* weaponBoostKey = "weaponBoost";
constexpr int freshWeaponBoost = 100, highestWeaponBoost = 120, weaponBoostPerWin = 20;
constexpr float multiMoneyPerWin = 0.5f;
constexpr float hitDelayAfterLoss = 0.6f;
constexpr int levelsToNextCurveOffer = 10;
constexpr float usualPhysicsStep = 0.02f;

void wearWeaponBoostDown() {
    const int boost = preferences().getInt(weaponBoostKey);
    if (boost > 0)
        preferences().setInt(weaponBoostKey, std::max(std::min(boost, highestWeaponBoost) - weaponBoostPerWin, 0));
}

} // namespace

void GameController::onUpdate() {
    _timerLevelPlay += time().delta;
    if (gameType == GameTypes::SlowBullet) {
        // The bullet reports its own kills, but a trap, a kill box or the level skip does not.
        ChechWinSlowBullet();
    } else if (!LevelEnd()) {
        if (allEnemiesDead()) {
            startRoutine(slowTime());
            win();
        } else if (_civilDead) {
            lose();
        }
    }
    checkDevButton();
}

bool GameController::LevelEnd() const {
    return gameType == GameTypes::Bonus ? _camFPSContr->LevelEnd : _camContr->LevelEnd;
}

bool GameController::IslastEnemy() const {
    if (std::ranges::count_if(_allEnemy, [](const Ref<Human>& figure) { return figure && !figure->IsDead; }) != 1)
        return false;
    return !_bossObj || _bossObj->IsDead || _bossObj->CurrHP <= _hc->GetDamagePower();
}

int GameController::getProcentProgress() const {
    if (_countEnemy == 0)
        return 0;
    return static_cast<int>(static_cast<float>(_countKillEnemy) / static_cast<float>(_countEnemy) * 100);
}

// ---- The win

void GameController::win() {
    if (LevelWIN)
        return;
    wearWeaponBoostDown();
    SoundControll::sound->playSound("sound/other/win");
    closeLevelControls();
    _timeToDamageHeroHelp = 0;
    LevelWIN = true;
    SetHpSystemToWin();

    const bool isCurve = gameType == GameTypes::SlowBullet;
    const int wonLevel = isCurve ? curveLevel() : CurrLevel;
    advanceProgress();
    splitLevelMoney();
    if (gameType == GameTypes::Bonus) {
        _camFPSContr->levelWin(_moneyForLevel, _tempMoney);
    } else {
        _camContr->gunGoToPlace();
        _camContr->levelWin(_moneyForLevel, _tempMoney);
    }
    MultiMoney += multiMoneyPerWin;

    sendLevelFinish(wonLevel, "win");
    if (!isCurve)
        sendMilestone(wonLevel);
    markNoLevelUnderWay();
    LeagueController::Instance->UpdatePlayersScores(CurrLevelScoreLeaderBoard,
                                                    StaticSetting::getMoneyForLevel(_moneyForLevel, MultiMoney));
    // Kept with the win, as the window that opens later shows it.
    if (!isCurve && MainUI->claimsOnlyPlainly())
        _showAdsXX = true;
    keepWin();
}

// The next level and the reward that the victory window shows are in the files from the tick of the win on, so that
// a game closed before the coins have landed loses neither; the window's flights only count them into the balances.
void GameController::keepWin() {
    keepWinnings({.money = _moneyForLevel + _tempMoney,
                  .gold = _moneyGoldForLevel,
                  .cardType = _cardToRewardLevelType,
                  .cards = _cardToRewardLevelCount});
    ArcadeSaveBridge::SetArcadeCointWin();
}

void GameController::SetWeaponBoostUpgrade() {
    preferences().setInt(weaponBoostKey, freshWeaponBoost);
}

void GameController::closeLevelControls() {
    _ads->hideBaner();
    MainUI->lastChance->setActive(false);
    MainUI->blockRestart();
}

void GameController::advanceProgress() {
    if (gameType == GameTypes::SlowBullet) {
        advanceCurveChallenge();
    } else {
        ++CurrLevel;
        _saveGame.CritBonusUpgradeLogic.NextPosition();
    }
    if (CurrLevel > StaticSetting::LevelToOpenArcade)
        ++_saveGame.LevelWinArcadeCount;
    if (gameType == GameTypes::Sniper)
        --_saveGame.SlowBulletCinemaCountLevelShot;
    _winLevelForQuest = true;
}

void GameController::advanceCurveChallenge() {
    if (auto& offers = _saveGame.ShowPopanChalengeData) {
        const auto made = std::ranges::find_if(*offers, &ChalengePopUpDescription::ShowedFirst);
        if (made != offers->end())
            made->setShowPopanInLevel(CurrLevel + levelsToNextCurveOffer);
    }

    const int won = curveLevel();
    auto& challenges = _saveGame.CurveBulletDataChalange;
    challenges.erase(challenges.begin());
    if (challenges.empty()) {
        _saveGame.CurrentSlowBulletLevel = won + 1;
        challenges.emplace_back(won + 1, CurrLevel + StaticSetting::SlowBulletAddNewLevelCount,
                                TypeChalange::Curve_bullet, StaticSetting::GetSlowBulletLevelName(won));
    }
    saveGame();
}

// The head-shot bonus is carved out of the level's money, not added to it.
void GameController::splitLevelMoney() {
    int money = StaticSetting::getMoneyForLevel(_moneyForLevel, MultiMoney);
    if (gameType != GameTypes::Bonus)
        money =
            roundToInt(static_cast<float>(money) * RiflesTemplates::Instance->Rifles().at(CurrSkinRiffle).bonusReward);
    _tempMoney = StaticSetting::getMoneyHeadShotForLevel(money, _headShot, false);
    _moneyForLevel = money - _tempMoney;
}

// ---- The loss

void GameController::lose() {
    if (LevelWIN)
        return;
    closeLevelControls();
    if (gameType == GameTypes::Bonus) {
        _camFPSContr->levelLose();
    } else {
        _camContr->gunGoToPlace();
        _camContr->levelLose();
    }
    SoundControll::sound->playSound("sound/other/lose");
    _timeToDamageHeroHelp = hitDelayAfterLoss;
    saveGame();
}

void GameController::heroDead() {
    if (_hc->HeroDead)
        return;
    lose();
    _hc->HeroDead = true;
}

void GameController::saveZonaLose() {
    if (LevelWIN)
        return;
    LoseEscape = true;
    lose();
}

void GameController::continueWithAds() {
    ++_continueThisLevel;
    // Or the next poll would lose the level again.
    _civilDead = false;
    MainUI->loseWindows->setActive(false);
    MainUI->loseWindowsEscape->setActive(false);
    _hc->heroResuraction();
    destroy(findObject("Escape_Zone"));
    if (gameType == GameTypes::Bonus)
        _camFPSContr->levelResuraction();
    else
        _camContr->levelResuraction();
    for (Human* human : findAll<Human>())
        human->continueShot();
}

void GameController::skipLevelRewards() {
    // Also those whom a wave still hides, or the level would go on.
    for (Human* human : findAll<Human>(Inactive::Include))
        if (human->humanBanditType != Human::HumanBanditType::civil)
            human->addDamageExplosuv(true);
}

// ---- The curve bullet's ends

void GameController::ChechWinSlowBullet() {
    if (!allEnemiesDead() || _camContr->LevelEnd)
        return;
    const Ref<SlowmoBulletFlyController> bullet = SlowmoBulletFlyController::Instanse;
    if (bullet && bullet->IsStarted()) {
        _camContr->LevelEnd = true;
        bullet->StopBullet(true);
    } else if (!SlowBulletBonusLevelStart) { // or the next poll after the stopped bullet has given the view back
        WinSlowBulletEnd();
    }
}

void GameController::WinSlowBulletEnd() {
    startRoutine(slowTime());
    win();
}

void GameController::CheckLoseSlowBullet() {
    if (!allEnemiesDead() && !LevelEnd())
        lose();
}

// ---- Slow motion

// Half speed for one second of game time; the physics step follows, so that ragdolls stay smooth.
Routine GameController::slowTime() {
    const float step = time().physicsStep;
    time().scale = 0.5f;
    time().physicsStep = step * 0.5f;
    co_await seconds(1);
    time().scale = 1;
    time().physicsStep = step;
}

void GameController::TurnOnSlowMo() {
    constexpr float slowest = 0.3f, eachWay = 0.3f;
    const auto set = [this](float scale) { SetSlowMoValue(scale); };
    _slowMoSequence.kill();
    _slowMoSequence = tween::sequence(*this).unscaled();
    _slowMoSequence.append(tween::value(*this, time().scale, slowest, eachWay, set));
    _slowMoSequence.append(tween::value(*this, slowest, 1.f, eachWay, set));
}

void GameController::SetSlowMoValue(float value) {
    time().scale = value;
    time().physicsStep = value * usualPhysicsStep;
}

void GameController::CheckSlowCinemaStart(int coint) {
    if (coint > 0 && _saveGame.SlowBulletCinemaCountLevelShot < 0)
        _saveGame.SlowBulletCinemaCountLevelShot = coint - 1;
}

} // namespace dustmark
