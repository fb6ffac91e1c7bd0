#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/arcade/resurs_data.h"
#include "game/core/save.h"

namespace dustmark {

class AudioSource;
class FreeResurs;
class PlaceForBuild;

/// The town's controller. It owns the town's save and a copy of the main one, keeps the stock, brings the saved
/// buildings back and dresses the hero.
class ArcadeGameController : public Component {
public:
    static inline Ref<ArcadeGameController> Instance;
    /// The building that opens the way back to the main game.
    static constexpr const char* sheriffOffice = "Build_seriff";

    // By the ids that the main save stores.
    std::vector<Template> allHeroHadMaterial, allHeroRiffle;
    std::vector<TexturePtr> allHeroCloathText;

    SaveArcade SaveData;
    dustmark::Save SaveMainGame;

    // ---- The stock. The backpack is its wood, rock and boards.

    /// One entry for each kind; they stay where they are for as long as the controller lives.
    std::vector<ResursData>& AllResurs() { return _allResurs; }
    int GetResurse(ResursTypeEnum type) const;
    void SetResurse(ResursTypeEnum type, int val, bool needUpdateUi);
    void SpendResurse(ResursTypeEnum type, int val, bool needShowMoneyUi, bool saveNeed);
    /// Spends one instalment of what is still needed and takes it off `need`; false when there is nothing to pay.
    bool payInstalment(ResursTypeEnum type, int& need);
    int CurrBackPackCapacity() const;
    int MaxBackPackCapacity() const { return _maxBackPackCapacity; }
    bool BackPackIsFull() const { return CurrBackPackCapacity() >= _maxBackPackCapacity; }
    /// Main money does not count.
    bool ResursIsEmpty() const;
    bool CanShowSellWindows() const;
    bool HaveOnlyArcadeMoneyResurs() const;
    /// Null unless exactly one kind other than main money is in stock.
    const ResursData* GetOnlyOneResurs() const;

    /// Whether wins of the main game wait to be claimed.
    bool hasBankedWins() const;
    /// Moves their rewards into the stock, without saving.
    void takeBankedWins();

    // ---- Saving.

    void Save(Durability durability = Durability::Synced);
    void SaveMain(Durability durability = Durability::Synced);
    void SaveBuildData(const std::string& nameBuild, BuildTypeEnum type);
    void SavaAllBuildData();
    /// The stock or a building has changed: the town's file follows at the end of this tick, and the main save too
    /// when the main game's money has changed.
    void keepSoon(ResursTypeEnum changed = ResursTypeEnum::none) {
        _unsaved = true;
        _unsavedMain = _unsavedMain || changed == ResursTypeEnum::mainMoney;
    }

    // ---- Buildings, tools and the trader.

    bool BuildIsBuilded(std::string_view name, BuildTypeEnum type) const;
    /// Of the plot that the building belongs on.
    Vec3 GetPosBuild(std::string_view name) const;
    Quat GetEulerBuild(std::string_view name) const;
    void OpenNextBuild(std::string_view complitedName);
    bool HaveTool(ToolsTypeEnum tool) const;
    std::vector<ToolsTypeEnum>& GetOpenTools() { return SaveData.ToolsOpen; }
    void CheckCanOpenNewTemporarySeller();
    void HideTempSeller();
    void OpenPick();
    void ShowTelejki();

    // ---- The hero's upgrades.

    std::vector<HeroUpgradeData>& HeroUpgrade() { return SaveData.HeroUpgrade; }
    int GetLevelUgrade(UpgrateType type) const;
    void SetMaxCapacity();
    void HeroUpgradeComplite(HeroUpgradeData& data);
    void UpgradeMainLevelHero(int lvl);

    // ---- The hero's looks, which the main save keeps.

    int CurrSkinPers() const { return SaveMainGame.currSkinPers; }
    int CurrSkinRiffle() const { return SaveMainGame.currSkinRiffle; }
    int CurrFace() const { return SaveMainGame.currFace; }
    const std::vector<bool>& OpenSkinPers() const { return SaveMainGame.openSkinPers; }
    const std::vector<bool>& OpenSkinPersThreeSlot() const { return SaveMainGame.openSkinPersThreeSlot; }
    const std::vector<bool>& OpenSkinRiffle() const { return SaveMainGame.openSkinRiffle; }
    const std::vector<bool>& OpenSkinRiffleThreeSlot() const { return SaveMainGame.openSkinRiffleThreeSlot; }
    const std::vector<bool>& OpenSkinFace() const { return SaveMainGame.openSkinFace; }
    // Each first of a pair makes the item owned as well as worn.
    void setSkinPers(int val);
    void SwichSkinPers(int val);
    void setSkinRiffle(int val);
    void swichSkinRiffle(int val);
    void OpenFace(int val);
    void SwichFace(int val);
    // For the hero and his preview: the holder's first child gives way to what is worn.
    void putOnOutfit(Object& hatHolder, Object& body) const;
    void putOnRifle(Object& rifleHolder) const;

    // ---- Settings.

    bool MusicEnable() const { return SaveMainGame.musucEnable; }
    bool VibroEnable() const { return SaveMainGame.vibroEnable; }
    void setMusic();
    void setVibro();
    void playMusic();
    void stopMusic();

    // ---- The visit.

    /// Whether a level of the main game was won since the last call.
    bool ContractIsWin();
    void TryShowAdsInterstitial();
    void GoToContract();
    /// The lock on the screen while the camera flies.
    bool StopAllClickToUi() const { return _stopAllClickToUi; }
    void StopAllUiClick();
    void StartAllUiClick();

    int order() const override { return -100; }

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override { saveEverything(); }

    void fillStock();
    ResursData& stockOf(ResursTypeEnum type);
    void saveStock(ResursTypeEnum changed);
    void prepareFirstVisit();
    void saveEverything();
    void recordBuildData(const std::string& nameBuild, BuildTypeEnum type);
    void recordAllBuildData();
    void endInterstitial(const char* result);
    void reportInterstitial(const char* result) const;

    PlaceForBuild* findPlotOf(std::string_view building) const;
    const PlaceForBuild& plotOf(std::string_view building) const;
    void rebuild(const BuildSave& record);
    Object* placeAgain(std::string_view templateName, std::string_view building);
    void placeTrader(const TemporarySeller& trader);
    void checkGatesAndStairs();
    void checkCarts();
    void dressHero();

    std::vector<ResursData> _allResurs;
    int _maxBackPackCapacity = 1;
    /// Something has changed in this tick that the files do not yet hold.
    bool _unsaved = false, _unsavedMain = false;
    bool _stopAllClickToUi = false;
    Ref<Object> _buildCont, _lastSeller;
    Ref<AudioSource> backGraundMusic;
    Refs<FreeResurs> _resAds;
};

/// The running town's controller; an engine error in any other scene.
inline ArcadeGameController& town() {
    return *ArcadeGameController::Instance;
}

} // namespace dustmark
