#include "game/arcade/arcade_game_controller.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/arcade/buildings/free_resurs.h"
#include "game/arcade/buildings/place_for_build.h"
#include "game/arcade/max_ads_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/core/fade_load_screen.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/timer_for_ads.h"

namespace dustmark {
namespace {

constexpr const char* interstitialPlacement = "arcade_interstitial";

/// The first building costs about all that the player has, and he can always afford it.
struct FirstPrice {
    int price, money;
};

FirstPrice firstPriceFor(int money) {
    constexpr int step = 500;
    const int price = money / step * step;
    if (price < 1)
        return {step, step + 10};
    if (money - price > step / 2)
        return {price + step, money + step / 2};
    return {price, money};
}

} // namespace

void ArcadeGameController::onCreate() {
    Instance = *this;
    _buildCont = getObject("builds");
    SaveData = readSaveArcade();
    if (SaveData.HeroUpgrade.empty())
        SaveData.HeroUpgrade = {
            {UpgrateType::Weapon}, {UpgrateType::BackPack}, {UpgrateType::Speed}, {UpgrateType::Tools}};
    SaveMainGame = readSave();
    SaveMainGame.repair();
    StaticSetting::lendSave(*this, SaveMainGame);
    fillStock();
    if (SaveData.FirstLoad)
        prepareFirstVisit();
}

void ArcadeGameController::prepareFirstVisit() {
    MyDebug::Log("CheckFirstLoad");
    const FirstPrice first = firstPriceFor(SaveMainGame.money);
    stockOf(ResursTypeEnum::mainMoney).SetStartValue(first.money);
    auto& plot = _buildCont->child("Place_serif").get<PlaceForBuild>();
    plot.SetPrice(first.price, ResursTypeEnum::mainMoney);
    if (hasBankedWins())
        takeBankedWins();
    SaveData.FirstLoad = false;
    // This never runs again, so the money and the price must not wait for the end of the visit.
    SaveMain();
    plot.SaveBuildData();
}

void ArcadeGameController::onStart() {
    TimerForAds::SwichTypeTimer(true);
    physics::setGravity({0, -9.8f, 0});
    for (FreeResurs* cart : _buildCont->allInChildren<FreeResurs>())
        _resAds.emplace_back(cart);
    SetMaxCapacity();
    for (const auto& record : SaveData.Builds)
        rebuild(*record);
    dressHero();
    CheckCanOpenNewTemporarySeller();
    checkGatesAndStairs();
    checkCarts();
    if (const Object* music = findObject("soundBack"))
        backGraundMusic = music->find<AudioSource>();
    audio::setListenerVolume(MusicEnable() ? 1 : 0);
}

void ArcadeGameController::Save(Durability durability) {
    using enum ResursTypeEnum;
    SaveData.Wood = GetResurse(wood);
    SaveData.Rock = GetResurse(rock);
    SaveData.WoodBoard = GetResurse(woodBoard);
    SaveData.ArcadeMoney = GetResurse(arcadeMoney);
    SaveData.MoneyCoin = GetResurse(MoneyCoin);
    writeSaveArcade(SaveData, durability);
}

void ArcadeGameController::SaveMain(Durability durability) {
    SaveMainGame.money = GetResurse(ResursTypeEnum::mainMoney);
    writeSave(SaveMainGame, durability);
}

void ArcadeGameController::saveEverything() {
    // First, so that a plot which they open is saved as open.
    QuestController::Instance->runPendingFollowUps();
    recordAllBuildData();
    Save();
    SaveMain();
    _unsaved = _unsavedMain = false;
}

// A gathered part, a paid instalment or a sale is in the files in the tick in which the screen shows it: one write
// a tick however many there were, and every building with it, so that what the stock has paid the site holds too.
// Parts fly in many times a second, so these writes wait for no disk; a pause or leaving the town syncs.
void ArcadeGameController::onLateUpdate() {
    if (!std::exchange(_unsaved, false))
        return;
    recordAllBuildData();
    Save(Durability::Renamed);
    if (std::exchange(_unsavedMain, false))
        SaveMain(Durability::Renamed);
}

// A paused game may be ended without another word.
void ArcadeGameController::onPause(bool paused) {
    if (paused)
        saveEverything();
}

void ArcadeGameController::GoToContract() {
    saveEverything();
    TimerForAds::showed();
    FadeLoadScreen::create().LoadNewScrene(StaticSetting::sceneOfLevel(SaveMainGame.currLevel));
}

bool ArcadeGameController::ContractIsWin() {
    const bool won = std::exchange(SaveMainGame.winLevelForQuest, false);
    if (won)
        SaveMain();
    return won;
}

void ArcadeGameController::TryShowAdsInterstitial() {
    MyDebug::Log("TryShowAdsInterstitial");
    if (!TimerForAds::isReadyToShow() || !MaxAdsArcade::Instance->showInterstitialMy(interstitialPlacement))
        return;
    MyDebug::Log("TryShowAdsInterstitial show");
    AdFormat& ads = services::advertising().interstitial();
    ads.hidden.subscribe(*this, [this](const AdInfo&) { endInterstitial("canceled"); });
    ads.displayFailed.subscribe(*this, [this](const AdError&) { endInterstitial("failedToDisplay"); });
    ads.loadFailed.subscribe(*this, [this](const AdError&) { endInterstitial("loadFailedEvent"); });
    ads.clicked.subscribe(*this, [this](const AdInfo&) { reportInterstitial("clicked"); });
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", interstitialPlacement, "start");
}

void ArcadeGameController::endInterstitial(const char* result) {
    AdFormat& ads = services::advertising().interstitial();
    ads.hidden.unsubscribe(*this);
    ads.displayFailed.unsubscribe(*this);
    ads.loadFailed.unsubscribe(*this);
    ads.clicked.unsubscribe(*this);
    TimerForAds::showed();
    reportInterstitial(result);
}

void ArcadeGameController::reportInterstitial(const char* result) const {
    StaticSetting::SendAdsEventInter("video_ads_watch", interstitialPlacement, result, SaveMainGame.currLevel,
                                     SaveMainGame.levelCountForAds);
}

void ArcadeGameController::StopAllUiClick() {
    _stopAllClickToUi = true;
    if (ui::Joystick::current)
        ui::Joystick::current->interactable = false;
}

void ArcadeGameController::StartAllUiClick() {
    _stopAllClickToUi = false;
    if (ui::Joystick::current) {
        ui::Joystick::current->interactable = true;
        ui::Joystick::current->release();
    }
}

void ArcadeGameController::setMusic() {
    SaveMainGame.musucEnable = !MusicEnable();
    SaveMain();
    audio::setListenerVolume(MusicEnable() ? 1 : 0);
    if (MusicEnable())
        playMusic();
}

void ArcadeGameController::setVibro() {
    SaveMainGame.vibroEnable = !VibroEnable();
    SaveMain();
}

void ArcadeGameController::playMusic() {
    if (!backGraundMusic)
        return;
    backGraundMusic->volume = audio::listenerVolume();
    if (!backGraundMusic->isPlaying())
        backGraundMusic->resume();
}

void ArcadeGameController::stopMusic() {
    if (backGraundMusic && backGraundMusic->isPlaying())
        backGraundMusic->pause();
}

} // namespace dustmark
