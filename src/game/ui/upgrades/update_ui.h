#pragma once

#include "game/ui/shop/shop_common.h"

namespace dustmark {

class TutorialBlockWindow;

/// The window after certain victories that sells damage for money, and gives reload speed, aim speed and a bullet for
/// advertisements. The level controller changes the stats; this prices, triggers and animates the changes.
class UpdateUI : public Component {
public:
    PreviewHero model;
    /// The button has the icon "bulet" and a sibling "LOCK". The icon flies to `bulletFX`, a sibling of their parent.
    Ref<Object> bulletButton, bulletFX;
    Ref<Object> stats;
    Ref<Object> updateHeal, updateDamge, updateReload, updateAim;
    /// Offers for an advertisement what the player cannot pay.
    Ref<Object> notMoneyWindows;
    Ref<TutorialBlockWindow> tutorBuyDamage;

    void updateDamageBtn();
    void updateHealBtn();
    /// "heal" or "damage".
    void notMoney(std::string_view moneyOrDamage);
    void closeNotMoney();

    void showAdsHealOrDamge();
    void showAdsReload();
    void showAdsAim();
    void showAdsBullet();
    // The advertisement was watched. The level controller has already changed the stat, but for the first of these.
    void AdsHealOrDamgeComplited();
    void AdsReloadComplited();
    void AdsAimComplited();
    void setBulletComplited();

    void eventClose();

private:
    enum class Stat { Health, Damage, Reload, Aim };
    struct Bar;

    void onStart() override;

    Bar barOf(Stat stat) const;
    void showStat(Stat stat);
    void showPanel(Stat stat);
    void updateAllText();
    void updateTextBullet();
    void ActiveUpdateWindowsDamage();
    void withdrawBulletOffer();
    void closeAdsOffer(Stat stat);
    void raiseHealth();
    Routine raiseDamage(float gain, bool offerAgain);
    Routine fillBar(Stat stat);
    Routine flyBullet(Ref<Object> icon);

    Routine pollAdverts();
    void showCovers(bool shown, int countdown);
    void pausePolling();

    /// The first damage upgrade is still to be bought.
    bool isTutorBtn = false;
    /// What the offer for lack of money is about; else it is damage.
    bool _isHealUpdate = false;
    bool _isBlockForCheckLockBtnAds = false;

    // For the closing event.
    int _costHeal = 0, _costDamage = 0, _countBullet = 0;
    bool _aimAdsWatched = false, _reloadAdsWatched = false;
};

} // namespace dustmark
