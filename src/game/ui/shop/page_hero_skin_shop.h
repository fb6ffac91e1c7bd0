#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class ClipPlayer;
struct HeroSkinData;
struct PerkData;
namespace ui {
class Text;
}

/// The hero shop's page of skins: it wears them, and levels them for cards and gold. A slot's number is its skin's id.
class PageHeroSkinShop : public Component {
public:
    /// The parent of the slots.
    Ref<Object> listItem;
    /// The tab's attention mark.
    Ref<Object> _attemptPage;
    Ref<ClipPlayer> _effectOpen, _effectHeroUpgrade, _effectPerkOpen;
    Ref<ui::Text> _heroName, _heroHp;
    /// These two show only for a moment. `_statHero` has a `ui::Group`.
    Ref<Object> _infoHeroHp, _statHero;
    Ref<Object> _perkCont, _perkOpenPopup;

    void RefreshHeroSkinData(bool animPlay, bool refreshPerkBtn);
    void TryBuyForMoney(int slot);
    /// The advertisement has taken the place of the gold.
    void TryBuyForAds(int slot);
    /// Does not ask whether the skin is open.
    void SwichSkin(int val);
    void StartHolding(int val);
    void StopHolding();
    void SetAttendens(bool val) { _attemptPage->setActive(val); }
    static int GetHealth();

private:
    void onEnable() override;
    void onDisable() override;

    void showSlot(const HeroSkinData& skin);
    void LoadUpgradeButton(const HeroSkinData& skin);
    void LoadStatOnInfoPanel(const HeroSkinData& skin);
    void showPerk(int position, const PerkData& perk, bool open);

    void LevelUp(HeroSkinData& skin);
    void announcePerk(const PerkData& perk, int position, int healthBefore);
    void confirmPerk(int position, int healthBefore);
    void celebrateUpgrade(int slot, int cardsSpent);
    void EffectUpgradePlay(int slot, int countPart);
    void TryOpenTutor();

    void ShowInfoStatTab();
    void ShowInfoStatSwich();
    void ShowInfoStatOnlyHP(bool showPerk, int startHp, int endHp);
    void showStats(bool shown);
    Routine hideStatsAfter(float wait);
    Routine hideHealthGain(bool showPerk);
    void HideStatHeroTween();

    /// The perk that is confirmed next ends the tutorial's upgrade step.
    bool _tryToShowTutorHelper = false;
};

} // namespace dustmark
