#pragma once

#include "engine/base/math.h"
#include "game/core/equipment_records.h"
#include "game/core/progress_records.h"
#include "platform/event_params.h"

#include <array>
#include <string_view>

namespace dustmark {
class Camera;
class Component;
class Object;
struct Save;
struct ScriptableHeroRiffleParams;
struct ScriptableHeroSkinParams;
} // namespace dustmark

/// The game's constants, level tables, formulas and analytics senders.
/// What speaks of the current level, the worn skin or the worn rifle reads `GameController::gameController`.
namespace dustmark::StaticSetting {

// ---- Constants

/// The last main level with a scene of its own; later ones replay the last `LevelLoop` scenes.
inline constexpr int MaxLevel = 75;
inline constexpr int LevelLoop = 45;
inline constexpr int MaxLevelUpdate = 4;
inline constexpr int StartShowAds = 3;
inline constexpr int EnableDropGoldOnLevel = 3;
inline constexpr int EnableDropCardOnLevel = 3;
inline constexpr int EnableNewUpdateOnLevel = 3;
inline constexpr int ShowBtnShop = 4;
inline constexpr int MaxBulletLevel = 12;
inline constexpr int SlowBulletAddNewLevelCount = 5;
inline constexpr int SlowBulletLevelLoop = 11;
inline constexpr int DamageForOneLevelUpgrade = 5;
inline constexpr int MaxLevelHeroSkinUpgrade = 10;
inline constexpr const char* GameFileName = "sniper_relase";
inline constexpr const char* ArcadeGameFileName = "arcede_relase";
inline constexpr bool EnabeFPS = true;
/// Whether grenades also hurt the hero in cover.
inline constexpr bool GranateDamageOnWall = false;
inline constexpr bool EnableBuyAds = true;
/// Whether a target that reaches the escape zone loses the level.
inline constexpr bool EscapeLevelEnable = true;
inline constexpr float TwistSpeedSwichLobby = 25;
inline constexpr int MaxLevelInContract = 3;
inline constexpr int LevelToOpenArcade = 5;
inline constexpr const char* ArcadeScreenName = "level_arcade_1";
/// The price of the next face, by the number of faces already open.
inline constexpr std::array CostFaceOpen{500, 1500, 3500, 7000, 10000, 20000, 30000, 40000};
inline constexpr int RovantaBuildIndexStart = 91;
inline constexpr int RovantaScenesNumber = 3;
inline constexpr int LeaderBoardShowLevel = 7;
inline constexpr int IOBuildIndexStart = 94;

// Preference keys.
inline constexpr const char* DAILY_COUNTER_KEY = "DailyCounter";
inline constexpr const char* FREE_REVARD_CLIMED_KEY = "FreeRevardClimed";
inline constexpr const char* DISCOUNT_REVARD_CLIMED_KEY = "DiscontRevardClimed";
inline constexpr const char* LAST_SHOW_NO_ADS_WINDOWS = "LastShowNoAdsWindows";

/// Developer mode. The application sets it at the start of every launch, from `--dev`.
inline bool DevMenuEnable = false;
/// Seconds for which the aim camera waits after a shot; the developer console may change it.
float& WaitToBack();

// ---- Levels

/// The build index of a main level's scene.
int sceneOfLevel(int level);
int loopOfLevel(int level);
int getLoopCount();
int GetLoopCountArcade();
int GetLoopCountCurve(int curr);
std::string GetSlowBulletLevelName(int num);
/// "level_7", "level_8(b)", "level_15(Boss)".
std::string getLevelName(int num);
/// How full the reward box is at the "start" of a level or, for any other text, at its end.
int getCurrLevelFilBoxProcent(int currLevel, std::string_view startOrEnd);
int getCurrLevelUpdate(int n);
/// The level at which the rifle at position `id` (0 to 11) becomes due in the reward box.
int GetFirstCurcleLevelGun(int id);
CardsData::CardTypeEnum GetRandomCardDropType(int currLevel);
int GetRandomCardDrop(int currLevel);
bool AnyBonusLevelType(GameTypes gtype);

// ---- Device and lobby

bool internetDown();
bool InternetUp();
/// Whether the screen is wider than a phone's 9 : 16.
bool isTable();
CurrencyType GetConvestCartType(CardsData::CardTypeEnum cardType);
/// The numbers of the footer buttons whose flag is set.
std::vector<int> GetAttendensBtnArray(bool inAppShop, bool shop, bool chalange, bool leage);
/// The numbers of the footer buttons whose flag is clear.
std::vector<int> GetLocketBtnArray(bool inAppShop, bool shop, bool chalange, bool leage);
bool CanShowAttendensInApp(bool isOpen);
/// A picture's path.
std::string GetBackgroundColorForRiffleOnLevel(int lvl);

// ---- Money

int getMoneyForLevel(int moneyForLevel, float multiMoney);
int getMoneyGoldForLevel(int moneyForLevel, float multiMoney);
int getMoneyHeadShotForLevel(int moneyForLevel, int headShot, bool isGoldEnable);
int GetMoneyBonusForLevel(bool isGoldEnable, const std::vector<UpgradeSystemDescription>& upgrade);

// ---- Damage

int GetDamageForLevelUpgrade();
int GetRiffleDamage(int val);
int GetFullDamage();
/// What a shot of that rifle would do in the hero's hands, upgrades and perk counted, as `GetFullDamage` does for the
/// rifle that he carries.
int fullDamageWith(int riffleId);
bool GetIsCritShot(int riffleId);
int GetCritDamage(int dam);
bool GetCritChance_old(int critsCount, int enemiesCount);
/// Shows the child "Blood" of `effect` to `cam`, or to the main camera.
void BulletEffectNew(Object& effect, bool headShot, Camera* cam = nullptr);

// ---- Hero and rifles

/// 0 unless the worn skin has the perk and it is open.
float GetPerkValue(PerkData::PerkTypeEnum perkType);
int GetFillHpHero();
/// Id 0 counts as 1.
const ScriptableHeroSkinParams& GetHeroDataScriptable(int id);
const ScriptableHeroRiffleParams& GetGunDataScriptable(int id);
int GetLevelHeroSkin(int val);
int GetCurcleIdRiffle(int val);
int GetRiffleBullet(int val);
float GetRiffleStabilityInvers(int val);
Vec3 GetStabilyParamsTowerUpPower();
Vec3 GetStabilyParamsTowerUpPowerRandom();
float GetStabilyParamsReturnValue();
Vec3 GetPowerRot(Vec3 rot);
float GetScaleMultipl(float multy);

// ---- Prices and shops

/// The price of the damage upgrade at a damage level; 0 below level 1.
int damageUpgradePrice(int damageLevel);
/// The next damage upgrade's price; it is also stored in the level controller, which then saves.
std::string GetCostUpgradeNewHpSystem();
int GetCostUpgradeLobby(int level, TypeUpgradeEnum typeUpgrade);
bool HeroCanUpgradeLevelAny();
bool FaceCanBuyAny();
std::string GetValueAndProcent(const PerkData& perk);
bool AllHeroAndRiffleOpen(const std::vector<HeroSkinData>& skins, const std::vector<HeroRiffleData>& rifles);
QueueEquipsData GetNewQueueBandle(const std::vector<HeroSkinData>& skins, const std::vector<HeroRiffleData>& rifles);

// ---- Analytics

/// The town's controller and the shooter's level manager lend their copy of the main save, for as long as they live.
/// It gives the standing parameters and `GetLoopCountArcade` where there is no level controller.
void lendSave(Component& owner, const Save& save);

/// Adds the standing parameters and sends every value as lower-case text without blanks.
void SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend = false);
void SendAdsEvent(const std::string& eventsType, const std::string& ad_type, const std::string& placement,
                  const std::string& result);
void SendAdsEventInter(const std::string& event_name, const std::string& place, const std::string& result,
                       int currLevel, int levelCountForAds);
void SendMainWindowsEvent(int number, const std::string& name, int numberLoop, const std::string& type);
void SendEventSkinUnlock(const std::string& skinType, const std::string& skinName, const std::string& unlockType);
/// Without `eq`, the first entry of the reward-box queue is reported.
void SendEventFreeBundleWindows(const std::string& type, const EquipForQueue* eq = nullptr);
void SendEventCloseGame(const std::string& names, float timerLevel, int procent, int continues);
void SendEventVideoAdsWatch(const std::string& ad_type, const std::string& placement, const std::string& result);
void SendArcadeStep(int step, const std::string& step_name, int lvl);
void CrossPromoEventClick(const std::string& game);
void ChallaneEventOpen(const std::string& types);
void ChallaneEventClose(const std::string& clickType, const std::string& typeWindows);
void SendEventLevelArchivedAppFlyer(int lvl);
/// The values of "level_name" and "level_type" for the current level.
std::string eventLevelName();
std::string eventLevelType();

} // namespace dustmark::StaticSetting
