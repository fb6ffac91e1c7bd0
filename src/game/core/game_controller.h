#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/save.h"
#include "platform/event_params.h"

namespace dustmark {

class AudioSource;
class CameraControll;
class CameraControllFps;
class EnemiesVisibilityManager;
class HeroController;
class Human;
class LootSystemController;
class MainUI;
class MaxAds;
class ParticleSystem;
class WaveManager;
struct SaveArcade;

/// Runs one level of the sniper family from its set-up to its reward, and holds the scene's copy of the main save.
/// Combat only reports to it; it polls for the win and the loss. Each duty has a file game_controller_<duty>.cpp.
class GameController : public Component {
public:
    using GameTypes = dustmark::GameTypes;
    using CardType = CardsData::CardTypeEnum;
    using TypeChalange = ChalengeDataDescription::TypeChalange;

    static constexpr Vec3 normalGravity{0.f, -9.8f, 0.f};

    static inline Ref<GameController> gameController;

    // ---- Set on the scene object.

    GameTypes gameType = GameTypes::Sniper;
    Vec3 phiziks = normalGravity;
    /// The hero's figure; its child "fbi" carries the body.
    Ref<Object> hero;
    /// Objects of the scene, each with a particle system that does not play by itself.
    Ref<Object> sheadShotEff, CritEffect;
    /// The figure in the wanted poster, and the holder of its hats, one child for each.
    Ref<Object> TargetForWindows, HatConteiner;
    Ref<LootSystemController> LootSystemMoney, LootSystemGold, LootSystemCard;
    bool Is3DWalking = false;
    float waitToLose = 3;
    float waitToWin = 2;
    int maxHPEnemy = 100;
    int BossMaxHPEnemy = 500;
    /// Seconds between the bandits' hits on the hero; 0 stands for the usual interval.
    float timeToDamage = 0;
    /// These two give way to the save's values at creation.
    int maxHPHero = 100;
    int damageHero = 80;

    // ---- Mirrors of the save, which `saveGame` writes back.

    int Money = 0;
    int MoneyGold = 0;
    int CurrLevel = 1;
    float MultiMoney = 0;
    bool MusicEnable = true;
    bool VibroEnable = true;
    bool AdsOffPurchase = true;
    bool adsOff = false;
    bool SetGDPR = false;
    int CurrSkinPers = 0;
    int CurrSkinRiffle = 0;
    std::vector<bool> OpenSkinPers, OpenSkinRiffle, OpenSkinFace, OpenSkinPersThreeSlot, OpenSkinRiffleThreeSlot;
    std::optional<UntypedList> QueueBandle;
    bool isHealUpdateBundle = false, isReloadUpdateBundle = false, isHealUpdateInUpdateWindows = false;
    int BulletRifl = 0;
    float AimSpeed = 0, ReloadSpeed = 0;
    int AimSpeedLevel = 0, ReloadSpeedLevel = 0, HeroHealthLevel = 0;
    int DamageLevelExp = 0, DamageLevelExpMax = 0, DamageLevelExpInner = 0;
    int HealLevelExp = 0, HealLevelExpMax = 0, HealLevelExpInner = 0;
    int ReloadSpeedLevelExp = 0, ReloadSpeedLevelExpMax = 0, ReloadSpeedLevelExpInner = 0;
    int AimSpeedLevelExp = 0, AimSpeedLevelExpMax = 0, AimSpeedLevelExpInner = 0;
    std::string CurrCostUpdate, LastCostUpdate;

    int CurrFace() const { return _currFace; }
    int HeroDamageLevel() const { return _heroDamageLevel; }
    int LevelCountForAds() const { return _levelCountForAds; }

    /// What has no mirror is changed in the record itself.
    Save& GetSave() { return _saveGame; }
    const SaveArcade& GetSaveArcade() const { return *_saveArcade; }
    /// Writes the mirrors, and what has been won but not yet counted in, to the file.
    void saveGame();

    /// Money, gold and cards that the player has won, on their way to the balances as flying coins.
    struct Winnings {
        int money = 0, gold = 0;
        CardType cardType = CardType::blue;
        int cards = 0;
    };
    /// What the player is shown as won goes into the file in the tick in which it is won, but into the balances
    /// only when its coins land: `countIn` moves it there, so that the counters count it once.
    void keepWinnings(const Winnings& won);
    void countIn(const Winnings& landed);

    // ---- The state of the level.

    /// A window is open: the cameras, the figures and the curve bullet stand still.
    bool pause = false;
    /// The names of the open windows that must not overlap.
    std::vector<std::string> AnyWindowsIsOpenQueue;
    bool LevelWIN = false;
    bool TargetDead = false;
    bool LoseEscape = false;
    bool IsBoss = false;
    bool IsEscapeLevel = false;
    int CountAmo = 0;
    float TimeToDamageHero = 3;
    int CurrLevelScoreLeaderBoard = 0;
    bool SlowBulletStart = false, SlowBulletBonusLevelStart = false;
    bool PopupWindowsBonusLevelIsOpen = false;
    bool FooterHididng = false;
    bool ClickToBtnBuyAds = false;
    bool IsAdsBuyForNoAdsWindowsOnly = false;
    bool FilBoxSHowDebug = false;
    /// Each wave adds itself.
    Refs<WaveManager> EnemiesPacks;
    Ref<dustmark::MainUI> MainUI;

    /// The first shot has alarmed the bandits.
    Event<> OnAttemptEvent;
    /// Gold was spent.
    Event<> OnGoldUpdateEvent;

    Ref<dustmark::HeroController> HeroController() const { return _hc; }
    Ref<CameraControll> CameraController() const { return _camContr; }
    /// Every figure of the level, civilians included.
    const Refs<Human>& allEnemy() const { return _allEnemy; }
    bool IsAttempt() const { return _isAttempt; }
    int CountEnemy() const { return _countEnemy; }
    int CountKillEnemy() const { return _countKillEnemy; }
    int AllEnemyOnStartLevel() const { return _allEnemyOnStartLevel; }
    int HeadShotCount() const { return _headShot; }
    float EnemyMidleDistance() const { return _enemyMidleDistance; }
    int MaxHPHero() const { return maxHPHero; }
    int StartHeroDamage() const { return _startHeroDamage; }
    int StartHeroHealth() const { return _startHeroHealth; }
    int MoneyGoldForLevel() const { return _moneyGoldForLevel; }
    int CardToRewardLevelCount() const { return _cardToRewardLevelCount; }
    CardType CardToRewardLevelType() const { return _cardToRewardLevelType; }
    int LevelStartShowInter() const { return _levelStartShowInter; }
    bool GoldUpgradesOn() const { return _goldUpgradesOn; }
    bool DeathMatchOn() const { return _deathMatchOn; }
    bool CanShowTutorForNewShop() const { return _canShowTutorForNewShop; }
    /// From 0 to 4, by the number in the scene's name.
    int getWorldId() const;

    void playMusic();
    void stopMusic();
    Ref<AudioSource> backGraundMusic() const { return _backGraundMusic; }
    void SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend = false);
    /// Changes the scene behind the fade overlay.
    static void LoadScreneFade(int val);
    static void LoadScreneFade(const std::string& val);

    // ---- What combat reports.

    void AttamptEnemy();
    void enemyIsDead();
    void targetIsDead();
    void civilIsDead() { _civilDead = true; }
    void sheadShot(Vec3 pos, bool play);
    void HeadShotSlowCachePlay();
    void CritEffectPlay(Vec3 pos);
    void MoneyEffectKill(Vec3 pos);
    void TryDeleteHelper();

    // ---- The end of the level.

    void win();
    void heroDead();
    void saveZonaLose();
    void ChechWinSlowBullet();
    void WinSlowBulletEnd();
    void CheckLoseSlowBullet();
    /// The level is won, or lost and not continued.
    bool LevelEnd() const;
    bool IslastEnemy() const;
    /// The percentage of counted enemies that are dead.
    int getProcentProgress() const;
    void continueWithAds();
    void skipLevelRewards();
    void SendEventLevelStart();
    void TurnOnSlowMo();
    void SetSlowMoValue(float value);
    void CheckSlowCinemaStart(int coint);
    int GetSlowBulletCinemaCountLevelShot() const { return _saveGame.SlowBulletCinemaCountLevelShot; }

    // ---- Leaving the scene.

    /// On to the next level, by way of an interstitial and the rating window when they are due.
    void winBtn();
    void winAndLoadScreen();
    void restart(bool sendEvent);
    void ReturnOnExitSlowBulletMod();
    void rate(int starCount);
    void rateClose();
    void doNotStartTrue();

    // ---- Currencies, rewards and equipment. Nothing here checks a balance: the caller does.

    void moneySpend(int amount, const std::string& events, const std::string& item);
    /// This and `SetCart` leave the saving to the caller.
    void SpendMoneyGold(int count, const std::string& category, const std::string& itemId);
    void SetCart(CardType types, int val, const std::string& category, const std::string& itemId);
    void SetAllCardToWinLevel(const std::string& category, const std::string& itemId);
    void SendSoftCurency(int amount, const std::string& events, const std::string& item);
    /// One step of "heal", "damage", "reload" or "aim"; the caller saves.
    void setSkillUpdate(std::string_view name, float val);
    void SetWeaponBoostUpgrade();
    bool ShowAds() const { return _showAdsXX; }

    // What a rewarded advertisement grants.
    void setXXMoney(int x3_or_x5);
    void setAdsMoney();
    void setBandleRevart();
    void setHealOrDamageAdsComplite();
    void setReloadAdsComplite();
    void setAimAdsComplite();
    void setBulletComplite();

    // What the store sells.
    void SetMoneyBuyPack(int val);
    void SetGoldBuyPack(int val);
    void SetCardBuyPack(int val);
    void TryBuyNoAds();
    void EnableNoAdsPurchase();

    void SetSkinPers(int val);
    void swichSkinPers(int val) { SetSkinPers(val); }
    void SetSkinRiffle(int val);
    void swichSkinRiffle(int val);
    void OpenFace(int val);
    void SwichFace(int val);

    // ---- Enemy health levels.

    LevelHpSystemEnemy& LevelHpSystem() { return _saveGame.LevelHpSystem.value(); }
    /// Lifts the standard types to the level that fits the hero's damage; the caller saves.
    void CheckAndSetEnemyNormalLevel();

    // ---- The offers of the lobby.

    void PopupClickLater(TypeChalange types);
    void PopupSlowBullerTryNow();
    void PopupShooterTryNow();
    void PopupDeathMatchTryNow();
    bool CanShowChalangeBnt() const;
    bool CanShowChalangeAttemptBnt() const;
    bool CanShowNoAdsBuyWindows() const;

    // ---- Developer mode.

    void SetDebugHeroDamage(int dam, int lvl);
    void developNexLevel();
    void delevelopWin();

    /// Before everything else in the scene, which reads the save through it.
    int order() const override { return -100; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroy() override;

    // Set-up.
    void readRemoteConfig();
    void findSceneComponents();
    void dressHero();
    void countEnemies();
    Routine waitAddTargetToScreen();
    void measureEnemyDistance(const std::vector<Human*>& figures);
    void showTargetPortrait(Human& target);
    void prepareLobby();
    void createFooter();
    void startLootSystems();
    void DistributionGold();
    void DistributionCard();

    // The save.
    void loadGame();
    void LoadArcadeSave();
    /// Calls `visit(mirror, saved)` for each mirrored field.
    template <class Visit>
    void forEachMirror(Visit visit);

    // Enemy health levels.
    void CheckBiomSetting();
    void CheckLevelHpSystem();
    void RandomizeEnemyHPSystem();
    void SetHpSystemToWin();

    // The end of the level.
    bool allEnemiesDead() const { return TargetDead && _countKillEnemy == _countEnemy; }
    void lose();
    void closeLevelControls();
    void advanceProgress();
    void advanceCurveChallenge();
    void splitLevelMoney();
    void keepWin();
    Routine slowTime();
    Routine checkLoseThisLevel();
    Routine giveAdsMoney();

    // Leaving the scene.
    void afterInterstitial(const std::string& placement, int levelNumber, void (GameController::*next)());
    bool isRatingDue() const;
    void rateOrLoadNextLevel();
    void reloadLevel();
    void leaveFor(int buildIndex, int endedLevel);

    // Analytics.
    int curveLevel() const;
    void sendTechnical(int level, std::string_view step);
    void sendMainWindow();
    void sendLevelFinish(int level, const std::string& result);
    void sendInterstitialWatch(const std::string& placement, const std::string& result, int levelNumber);
    void sendRestartFinish();
    void sendMilestone(int level);
    void CheckClosedGameBefore();
    void storeProgress() const;
    static void markNoLevelUnderWay();

    // Offers.
    void LoadChalangePopUpData();
    void CheckFirstDataCuveBullet();
    void CheckFirstDataShooting();
    void CheckFirstDataDeathMatch();
    void TryShowPopupBonisLevel();
    void TryShowPopapChalange();
    void TryShowTutorNewShop();
    Routine TryShowNoAdsBuy();

    // Developer mode.
    void CheckDevMenuCanOpen();
    void checkDevButton();

    Save _saveGame;
    std::shared_ptr<const SaveArcade> _saveArcade;
    /// In the file, not yet in the balances.
    int _uncountedMoney = 0, _uncountedGold = 0;
    CardsData _uncountedCards;

    // Mirrors of the save.
    int _currFace = -1;
    int _heroDamageLevel = 0;
    int _levelCountForAds = 0;
    float _timeToDamageHeroHelp = 0;
    bool _winLevelForQuest = false;
    std::string _timeToCloseStar, _timeToShowPopUp;
    bool _closeStar = false, _doNotShowStar = false, _showAdsXX = false, _canShowRateIs = false;

    Ref<dustmark::HeroController> _hc;
    Ref<CameraControll> _camContr;
    Ref<CameraControllFps> _camFPSContr;
    Ref<MaxAds> _ads;
    Ref<AudioSource> _backGraundMusic;
    Ref<EnemiesVisibilityManager> _enemiesVisibilityManager;
    Ref<ParticleSystem> _moneyEffectKill;
    Tween _slowMoSequence;

    Refs<Human> _allEnemy;
    Ref<Human> _bossObj;
    Ref<Object> _targetObj;
    int _countEnemy = 0;
    int _countKillEnemy = 0;
    int _allEnemyOnStartLevel = 0;
    float _enemyMidleDistance = 30;
    bool _isAttempt = false;
    bool _civilDead = false;
    int _headShot = 0;
    /// Where the flying curve bullet has hit heads; their effects wait until it stops.
    std::vector<Vec3> _headShotSlowCache;
    float _timerLevelPlay = 0;
    int _continueThisLevel = 0;
    int _startHeroDamage = 0;
    int _startHeroHealth = 0;

    /// The base of the level's money until the win, and from then on the money without its head-shot share.
    int _moneyForLevel = 100;
    /// That share.
    int _tempMoney = 0;
    int _moneyGoldForLevel = 0;
    int _cardToRewardLevelCount = 0;
    CardType _cardToRewardLevelType = CardType::blue;

    /// Interstitials are shown only above this level.
    int _levelStartShowInter = 3;
    bool _goldUpgradesOn = true;
    bool _deathMatchOn = true;
    bool _canShowTutorForNewShop = true;
    static constexpr int _curveLevelStart = 16, _rovantaLevelStart = 11, _deathMatchLevelStart = 20;
};

} // namespace dustmark
