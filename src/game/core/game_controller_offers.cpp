// What the lobby offers before the first shot: challenges, bonus levels, the shop's tutorial and ad removal.
#include "engine/base/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/shooter/level_list.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/main_ui.h"
#include "game/ui/offers/offer_names.h"
#include "game/ui/prefab_windows_ui_conteyner.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark {
namespace {

using TypeChalange = GameController::TypeChalange;
using Window = PrefabWindowsUiConteyner::PrefabTypeEnym;

constexpr int lastLevelWithoutFooter = 3;
constexpr int lastAnnouncedLevel = 12;
constexpr int shopTutorialLevel = 5;
constexpr int firstCurveLevelCount = 3;
constexpr int levelsBetweenOffers = 8;
constexpr int firstPostponement = 4, laterPostponement = 10;
constexpr int firstNoAdsOfferLevel = 3, levelsBetweenNoAdsOffers = 15;

Template windowOf(Window kind) {
    return EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(kind);
}

// The pointer leads into the save's own list, so changes through it are written by the next
// saveGame. Adding an offer to the list can move its elements, so don't hold the pointer across
// that. The result is null both when the save has no list yet and when the list lacks the type.
ChalengePopUpDescription* findOffer(Save& save, TypeChalange type) {
    if (!save.ShowPopanChalengeData)
        return nullptr;
    auto& offers = *save.ShowPopanChalengeData;
    const auto found = std::ranges::find(offers, type, &ChalengePopUpDescription::TypeChalenge);
    return found == offers.end() ? nullptr : &*found;
}

// Saves even when no offer of this type exists. The TryNow methods call it before they load a
// scene, so the mark is in the file by the time the lobby goes away.
void acceptOffer(GameController& controller, TypeChalange type) {
    if (ChalengePopUpDescription* offer = findOffer(controller.GetSave(), type))
        offer->ShowedFirst = true;
    controller.saveGame();
}

/// The first entry of a list is its current challenge.
std::vector<TypeChalange> openChallenges(const Save& save, int level) {
    std::vector<TypeChalange> open;
    // The order of the lists matters: TryShowPopapChalange goes through the result from the front,
    // so curve bullet is introduced before shooter, and shooter before death match.
    for (const auto* list : {&save.CurveBulletDataChalange, &save.ShooterDataChalange, &save.DeathMatchDataChalange})
        if (!list->empty() && list->front().OpenLevel <= level)
            open.push_back(list->front().TypeChalage);
    return open;
}

std::vector<LevelList::Contracts> LoadContractsFromJson() {
    // A missing file gives an empty list, which sceneNameOfContract treats like a contract number
    // out of range.
    if (!assetExists(LevelList::contractsPath)) {
        log::warning("Contracts file not found at {}", LevelList::contractsPath);
        return {};
    }
    log::info("Contracts loaded from contracts");
    return LevelList::readContracts();
}

/// Empty when the contract or its scene does not exist.
std::string sceneNameOfContract(int contract) {
    const std::vector<LevelList::Contracts> contracts = LoadContractsFromJson();
    if (contract < 0 || contract >= std::ssize(contracts))
        return {};
    // The biome type is an offset from the first scene of this family: type 2 means the scene
    // registered under RovantaBuildIndexStart + 2.
    const int index = StaticSetting::RovantaBuildIndexStart + static_cast<int>(contracts[contract].biomType);
    const auto scene = std::ranges::find(registeredScenes(), index, &SceneInfo::index);
    return scene == registeredScenes().end() ? std::string{} : scene->name;
}

} // namespace

// The three checks fill the challenge lists that TryShowPopapChalange reads, so they have to come
// first. A slow bullet level leaves at once and gets neither offers nor a footer.
void GameController::prepareLobby() {
    if (gameType == GameTypes::SlowBullet)
        return;
    CheckFirstDataCuveBullet();
    CheckFirstDataShooting();
    CheckFirstDataDeathMatch();
    TryShowPopupBonisLevel();
    TryShowPopapChalange();
    createFooter();
}

void GameController::createFooter() {
    Object& footer = instantiate(windowOf(Window::FOOTER_BTN));
    // The footer is created on early levels too and merely switched off: it is hidden at level 3
    // and visible from level 4.
    if (CurrLevel <= lastLevelWithoutFooter)
        footer.setActive(false);
}

// ---- The challenges' entries in the save

void GameController::LoadChalangePopUpData() {
    // Creates the list of offers on a new save and adds the types that an existing list lacks.
    // Without this list findOffer returns null, and the popups have nothing to mark or postpone.
    auto& offers = _saveGame.ShowPopanChalengeData;
    const bool fresh = !offers;
    if (fresh)
        offers.emplace().emplace_back(_curveLevelStart, TypeChalange::Curve_bullet);
    if (!findOffer(_saveGame, TypeChalange::Shooter))
        offers->emplace_back(_rovantaLevelStart, TypeChalange::Shooter);
    if (!findOffer(_saveGame, TypeChalange::DeathMatch))
        offers->emplace_back(_deathMatchLevelStart, TypeChalange::DeathMatch);
    if (fresh) {
        // The offer with the highest start level gets the mark; on a tie it is the one added
        // first. This happens just once, when the list is created, so offers added to an older
        // list leave the mark where it was.
        std::ranges::max_element(*offers, {}, &ChalengePopUpDescription::ShowPopanInLevel)->OlderPopap = true;
        saveGame();
    }
}

void GameController::CheckFirstDataCuveBullet() {
    // Levels count from 1, and the level name below is looked up with level - 1, so a saved 0
    // would ask for index -1.
    _saveGame.CurrentSlowBulletLevel = std::max(_saveGame.CurrentSlowBulletLevel, 1);
    // A saved challenge whose scene is no longer registered could not be loaded by
    // PopupSlowBullerTryNow, so it is dropped before the list is tested for being empty.
    std::erase_if(_saveGame.CurveBulletDataChalange, [](const ChalengeDataDescription& challenge) {
        return std::ranges::count(registeredScenes(), challenge.NameScreen, &SceneInfo::name) == 0;
    });
    if (!_saveGame.CurveBulletDataChalange.empty())
        return;
    // The counter moves on with each entry. Starting at 1, the list gets levels 1, 2 and 3 with
    // the names at indices 0, 1 and 2, and the counter ends at 4, where a later refill goes on.
    for (int added = 0; added < firstCurveLevelCount; ++added) {
        const int level = _saveGame.CurrentSlowBulletLevel++;
        _saveGame.CurveBulletDataChalange.emplace_back(level, _curveLevelStart, TypeChalange::Curve_bullet,
                                                       StaticSetting::GetSlowBulletLevelName(level - 1));
    }
    saveGame();
}

void GameController::CheckFirstDataShooting() {
    if (!_saveGame.ShooterDataChalange.empty())
        return;
    // Shooter and death match keep a placeholder instead of a scene name, because their TryNow
    // methods find the scene by other means than this entry.
    _saveGame.ShooterDataChalange.emplace_back(_saveGame.currentContractGlobal, _rovantaLevelStart,
                                               TypeChalange::Shooter, "empty");
    saveGame();
}

void GameController::CheckFirstDataDeathMatch() {
    if (!_saveGame.DeathMatchDataChalange.empty())
        return;
    _saveGame.DeathMatchDataChalange.emplace_back(_saveGame.currentIOLevelGlobal, _deathMatchLevelStart,
                                                  TypeChalange::DeathMatch, "empty");
    saveGame();
}

// ---- The challenges' offers

bool GameController::CanShowChalangeBnt() const {
    // Compares with the configured start levels, whereas CanShowChalangeAttemptBnt looks at the
    // opening levels of the entries in the save. With starts of 5, 8 and 11 this holds from level
    // 5.
    return CurrLevel >= std::min({_curveLevelStart, _rovantaLevelStart, _deathMatchLevelStart});
}

bool GameController::CanShowChalangeAttemptBnt() const {
    return !openChallenges(_saveGame, CurrLevel).empty();
}

// A challenge that has not been introduced goes first, one for each call. Once all open ones are
// introduced, a repeat may follow after enough levels; otherwise just the button appears.
void GameController::TryShowPopapChalange() {
    if (!CanShowChalangeBnt())
        return;
    // Zero means that no level has been recorded. Recording the current one starts the wait for a
    // repeat: from level 6, the difference of 8 is reached at level 14.
    if (preferences().getInt(offers::lastChallengeLevelKey) == 0)
        preferences().setInt(offers::lastChallengeLevelKey, CurrLevel);

    const std::vector<TypeChalange> open = openChallenges(_saveGame, CurrLevel);
    for (const TypeChalange type : open) {
        ChalengePopUpDescription* offer = findOffer(_saveGame, type);
        if (offer && !offer->ShowedFirst) {
            // Marked before the popup opens, so the next pass moves on to another challenge.
            offer->ShowedFirst = true;
            MainUI->OpenPopupChalange(type);
            return;
        }
    }
    const bool due = CurrLevel - levelsBetweenOffers >= preferences().getInt(offers::lastChallengeLevelKey);
    if (due && !open.empty())
        MainUI->OpenPopupChalange(open[rng().range(0, static_cast<int>(open.size()) - 1)]); // never the last of several
    else
        MainUI->ShowChalangeBtn();
}

// Puts the offer off by 10 levels if it is marked as shown, otherwise by 4: at level 6 that gives
// 16 or 10. The pause ends and the button returns even if the save has no such offer.
void GameController::PopupClickLater(TypeChalange types) {
    if (ChalengePopUpDescription* offer = findOffer(_saveGame, types)) {
        offer->setShowPopanInLevel(CurrLevel + (offer->ShowedFirst ? laterPostponement : firstPostponement));
        saveGame();
    }
    pause = false;
    MainUI->ShowChalangeBtn();
    // TryShowNoAdsBuy waits for this queue to become empty, so a closed window left in it would
    // hold that offer back.
    std::erase(AnyWindowsIsOpenQueue, offers::challengeWindow);
}

void GameController::PopupSlowBullerTryNow() {
    acceptOffer(*this, TypeChalange::Curve_bullet);
    // Needs a non-empty list, which CheckFirstDataCuveBullet provides in the lobby; at() throws
    // otherwise.
    LoadScreneFade(_saveGame.CurveBulletDataChalange.at(0).NameScreen);
}

void GameController::PopupShooterTryNow() {
    log::info("PopupShooterTryNow start");
    acceptOffer(*this, TypeChalange::Shooter);
    log::info("PopupShooterTryNow save");
    const std::string scene = sceneNameOfContract(_saveGame.currentContract);
    log::info("PopupShooterTryNow end");
    // Without a scene the player stays in the lobby, though the offer is already saved as shown.
    if (!scene.empty())
        LoadScreneFade(scene);
}

void GameController::PopupDeathMatchTryNow() {
    acceptOffer(*this, TypeChalange::DeathMatch);
    LoadScreneFade(StaticSetting::IOBuildIndexStart);
}

// ---- Bonus levels, the shop's tutorial and the removal of advertisements

void GameController::TryShowPopupBonisLevel() {
    if (CurrLevel > lastAnnouncedLevel)
        return;
    // Sniper levels 2 to 12 get a small notice inside the lobby's own window, without a pause.
    // Level 1 gets none.
    if (gameType == GameTypes::Sniper && CurrLevel > 1) {
        instantiate(windowOf(Window::BONUS_LVL_SMALL_WINDOWS_POPUP), MainUI->object().child("WANTED_window"));
    } else if (StaticSetting::AnyBonusLevelType(gameType)) {
        pause = true;
        instantiate(windowOf(Window::BONUS_LVL_MAIN_WINDOWS_POPAP), MainUI->object());
        // The queue entry keeps the ad removal offer waiting while this window is open.
        AnyWindowsIsOpenQueue.emplace_back(offers::bonusLevelWindow);
        PopupWindowsBonusLevelIsOpen = true;
    }
}

void GameController::TryShowTutorNewShop() {
    const Ref<FooterBtnController> footer = EntitiesLocator::Instance().footerController;
    const auto levelled = [](const HeroSkinData& skin) { return skin.Open && skin.Level > 1; };
    // The tutorial needs the footer, exactly level 5, and no open skin above level 1, since such a
    // skin shows that the player has already upgraded one.
    _canShowTutorForNewShop =
        footer && CurrLevel == shopTutorialLevel && std::ranges::none_of(_saveGame.HeroSkinsData, levelled);
    if (!footer)
        return;
    if (!_canShowTutorForNewShop) {
        destroy(footer->TutorShop->object());
        return;
    }
    footer->TutorShop->object().setActive(true);
    footer->TutorShop->OnClickBtnEvent.subscribe(*this, [this, footer] {
        footer->TutorShop->OnClickBtnEvent.unsubscribe(*this);
        _canShowTutorForNewShop = false;
        footer->select(FooterBtnController::TypeBtnEnum::shop);
    });
}

// Without the purchase, the offer comes at levels 3, 18, 33 and so on, and once at each: the level
// of the last showing is kept in the preferences.
bool GameController::CanShowNoAdsBuyWindows() const {
    if (AdsOffPurchase)
        return false;
    const int lastShow = preferences().getInt(StaticSetting::LAST_SHOW_NO_ADS_WINDOWS);
    log::info("CanShowNoAdsBuyWindows _lastShow={}", lastShow);
    return lastShow != CurrLevel && CurrLevel >= firstNoAdsOfferLevel &&
           (CurrLevel - firstNoAdsOfferLevel) % levelsBetweenNoAdsOffers == 0;
}

Routine GameController::TryShowNoAdsBuy() {
    // One frame lets the other windows of the lobby enter the queue first.
    co_await nextFrame();
    if (!CanShowNoAdsBuyWindows())
        co_return;
    // Recorded before the wait, so a second call at the same level is refused while this one is
    // still waiting for the queue.
    preferences().setInt(StaticSetting::LAST_SHOW_NO_ADS_WINDOWS, CurrLevel);
    co_await until([this] { return AnyWindowsIsOpenQueue.empty(); });
    pause = true;
    EntitiesLocator::Instance().prefabWindowsUiConteyner->ShowNoAdsBuyWindiws();
}

} // namespace dustmark
