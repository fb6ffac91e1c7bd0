/*
 * Draws the skin slots, wears a skin, and raises its level for cards with either gold or an
 * advertisement. Both purchases pay, call LevelUp, which saves, and redraw through
 * celebrateUpgrade. If the level opens a perk, a popup comes up and the health gain waits for its
 * confirmation; otherwise the gain shows at once. Holding, wearing and levelling share the two
 * stat panels, so each stops the page's running routines before it starts a timer of its own.
 */
#include "game/ui/shop/page_hero_skin_shop.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/static_setting.h"
#include "game/ui/child_widgets.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"
#include "game/ui/shop/new_shop_controllet.h"
#include "game/ui/shop/tween_hp_scale_and_color.h"
#include "game/ui/tutorial/tutorial_block_window.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {
namespace {

using namespace shop;
using CardType = CardsData::CardTypeEnum;
using StaticSetting::GetHeroDataScriptable;

constexpr int baseHealth = 100;
constexpr int tutorialLevel = 5;
constexpr int mostIcons = 10;
constexpr float barCoverTravel = 209, barCoverRest = 3;
// In seconds; the first three are waits before the panels go, and the last is the length of the
// fade.
constexpr float statsAfterHolding = 0.5f, statsAfterSwitch = 1, statsAfterUpgrade = 2, statsFade = 0.2f;

/// What a skin's next level costs, and what the player has for it.
struct LevelPrice {
    CardType colour;
    int cards, gold;
    int cardsOwned;

    // Prices the step up from the level the skin has now, and keeps those numbers. It must
    // therefore be made before LevelUp, and what it holds afterwards is still what was paid.
    explicit LevelPrice(int skinId) {
        const ScriptableHeroSkinParams& tuning = GetHeroDataScriptable(skinId);
        const Save& save = level().GetSave();
        colour = tuning.CardTypeNeedToUpgrade;
        cards = tuning.GetCostCard(save.skin(skinId).Level);
        gold = tuning.GetCostGold(save.skin(skinId).Level);
        cardsOwned = save.Cards.GetCartCount(colour);
    }
    bool hasCards() const { return cardsOwned >= cards; }
    // Reads the gold afresh at each call, while cardsOwned stays as it was at construction.
    bool hasGold() const { return level().MoneyGold >= gold; }
    // SetCart takes a change and not a new total, hence the minus; the tutorial adds cards with a
    // positive number.
    void payCards() const { level().SetCart(colour, -cards, "buy", "skin_upgrade"); }
};

// What the hero has above the base: a health of 130 gives 30.
int healthGain() {
    return PageHeroSkinShop::GetHealth() - baseHealth;
}

Object& cardCounter(const Object& page, CardType colour) {
    // Colours count from 0 and the counters from 1.
    return page.child(fmt::format("Mod_money_{}", static_cast<int>(colour) + 1));
}

Object& perkIcon(const Object& icons, int position) {
    return icons.child(fmt::format("Prk_{}", position + 1));
}

// The count is capped for the eye only: a price of 250 sends 10 icons, a price of 4 sends 4.
void flyInto(Object& slot, CurrencyType type, int count, Ref<Object> from) {
    NewShopControllet::Instance->ParticlesFx->SpawnParticles(
        UIResourceParticlesFx::EffectType::SwapFade,
        {.particlesCount = std::min(count, mostIcons), .type = type, .from = from, .to = slot});
}

} // namespace

void PageHeroSkinShop::onEnable() {
    SetAttendens(false);
    RefreshHeroSkinData(false, true);
    // Comes after the refresh, since the tutorial step points at a button which that refresh shows
    // or hides.
    TryOpenTutor();
}

void PageHeroSkinShop::onDisable() {
    // Stopping the routines also drops the hiding they had still to do, so the panels are hidden
    // here directly.
    stopRoutines();
    for (const Ref<Object>& passing : {_statHero, _infoHeroHp})
        if (passing)
            passing->setActive(false);
}

int PageHeroSkinShop::GetHealth() {
    return StaticSetting::GetFillHpHero();
}

// ---- Drawing the page

void PageHeroSkinShop::RefreshHeroSkinData(bool animPlay, bool refreshPerkBtn) {
    const Save& save = level().GetSave();
    for (const CardType colour : {CardType::blue, CardType::yellow, CardType::pink})
        textAt(cardCounter(object(), colour), "Text_count") = toText(save.Cards.GetCartCount(colour));
    _heroHp->text = toText(GetHealth());
    for (const HeroSkinData& skin : save.HeroSkinsData) {
        showSlot(skin);
        // Wearing a skin changes no level, cards or gold, so SwichSkin leaves the upgrade buttons
        // as they are.
        if (refreshPerkBtn)
            LoadUpgradeButton(skin);
    }
    _heroName->text = LocalisationNoAds::translate(GetHeroDataScriptable(level().CurrSkinPers).HeroName);
    LoadStatOnInfoPanel(save.skin(level().CurrSkinPers));
    NewShopControllet::Instance->SwichHeroUi(animPlay);
}

void PageHeroSkinShop::showSlot(const HeroSkinData& skin) {
    const ScriptableHeroSkinParams& tuning = GetHeroDataScriptable(skin.Id);
    const Object& slot = slotOf(*listItem, skin.Id);
    showPicture(slot, "Frame/Icon", tuning.Icon);
    showPicture(slot, "Frame/Back", tuning.BackColor);
    slot.child("Open").setActive(skin.Open);
    slot.child("Close").setActive(!skin.Open);
    slot.child("Select").setActive(skin.Id == level().CurrSkinPers);
    textAt(slot, "Open/Text_lvl") = levelText(skin.Level);
}

// The buttons and "Max" lie over the card bar.
void PageHeroSkinShop::LoadUpgradeButton(const HeroSkinData& skin) {
    // All the controls lie under Open, which showSlot turns off for a closed skin, so filling them
    // in for such a skin shows nothing.
    const Object& controls = slotOf(*listItem, skin.Id).child("Open");
    const LevelPrice price{skin.Id};
    const bool atMost = skin.Level >= StaticSetting::MaxLevelHeroSkinUpgrade;
    // Exactly one of the four controls below shows. If the next level costs 10 cards and 200 gold,
    // then 12 cards with 250 gold give Button_money, 12 cards with 150 gold give Button_ads, and 8
    // cards give Bar whatever the gold.
    const bool offered = !atMost && price.hasCards();
    controls.child("Max").setActive(atMost);
    controls.child("Button_money").setActive(offered && price.hasGold());
    controls.child("Button_ads").setActive(offered && !price.hasGold());
    controls.child("Bar").setActive(!atMost && !offered);
    if (atMost)
        return;

    textAt(controls, "Button_money/Mod_money/Text_count") = toText(price.gold);
    textAt(controls, "Bar/Text_count") = fmt::format("{}/{}", price.cardsOwned, price.cards);
    showPicture(controls, "Bar/Icon", GetHeroDataScriptable(skin.Id).SmallCard);
    // The casts keep the division from dropping its fraction, and the cap keeps surplus cards from
    // making the width below shrink past its rest.
    const float collected = std::min(static_cast<float>(price.cardsOwned) / static_cast<float>(price.cards), 1.f);
    // Bar_in covers the part still to be collected, so it narrows as cards come in: 0 of 10 gives
    // 212, 5 of 10 gives 107.5, and 10 or more gives 3.
    setWidth(controls, "Bar/Mask/Bar_in", (1 - collected) * barCoverTravel + barCoverRest);
}

void PageHeroSkinShop::LoadStatOnInfoPanel(const HeroSkinData& skin) {
    // The stat panel shows the whole health and the other one only the gain: at 130 they read +130
    // and +30.
    textAt(*_statHero, "heals/Text_value") = fmt::format("+{}", GetHealth());
    textAt(*_infoHeroHp, "info_hp/text_hp") = fmt::format("+{}", healthGain());
    const std::vector<PerkData>& perks = GetHeroDataScriptable(skin.Id).Perks;
    // The tuning's perks and the saved ones are matched by position, so the save must hold at
    // least as many.
    for (int position = 0; position < std::ssize(perks); ++position)
        showPerk(position, perks[position], skin.Perks.at(position).Open);
}

// Draws the perk twice, as an icon on the page and as a row of the stat panel. A closed perk keeps
// its name and value, in the idle colour and under a cover.
void PageHeroSkinShop::showPerk(int position, const PerkData& perk, bool open) {
    const Object& icon = perkIcon(*_perkCont, position);
    showPicture(icon, "Icon", perk.Icon);
    icon.child("Close").setActive(!open);
    textAt(icon, "Close/Text") = fmt::format("<voffset=0em><size=70%>{}</size></voffset>{}",
                                             LocalisationNoAds::translate("lv."), perk.OnLevelOpening);

    const Object& row = _statHero->child(fmt::format("Perk_{}", position + 1));
    ui::Text &name = labelAt(row, "Text_name"), &value = labelAt(row, "Text_value");
    name.text = LocalisationNoAds::translate(perk.Name);
    name.color = open ? colors::white : idleValue;
    value.text = StaticSetting::GetValueAndProcent(perk);
    value.color = open ? activeValue : idleValue;
    showPicture(row, "Prk/Icon", perk.Icon);
    row.child("Prk/Close").setActive(!open);
}

// ---- Wearing and levelling

void PageHeroSkinShop::SwichSkin(int val) {
    if (val == level().CurrSkinPers)
        return;
    // The event names the skin that is taken off.
    reportSkinUse("hat", GetHeroDataScriptable(level().CurrSkinPers).HeroName);
    level().swichSkinPers(val);
    RefreshHeroSkinData(true, false);
    // The rifle page adds perk values to its figures, so it is redrawn after a change of skin.
    // This does not restart the select animation, because that redraw asks for none.
    NewShopControllet::Instance->RefrashRiffleData();
    // Follows the refresh, which has filled the panel for the new skin.
    ShowInfoStatSwich();
}

void PageHeroSkinShop::TryBuyForMoney(int slot) {
    const LevelPrice price{slot};
    // Both prices are checked before either is paid, so a refusal takes nothing.
    if (!price.hasCards() || !price.hasGold())
        return;
    price.payCards();
    level().SpendMoneyGold(price.gold, "buy", "skin_upgrade");
    level().MainUI->setMoneyUI();
    // Does nothing if the skin is already worn. It runs before LevelUp so that both health
    // readings there are taken with the same skin on.
    SwichSkin(slot);
    LevelUp(level().GetSave().skin(slot));
    // The price still holds the cost of the level just bought, though the skin has moved on.
    celebrateUpgrade(slot, price.cards);
    flyInto(slotOf(*listItem, slot), CurrencyType::Gold, price.gold, NewShopControllet::Instance->GoldTo);
}

// The cards must suffice, as they do when LoadUpgradeButton shows Button_ads. Unlike the purchase
// for gold, this does not put the skin on.
void PageHeroSkinShop::TryBuyForAds(int slot) {
    const LevelPrice price{slot};
    price.payCards();
    LevelUp(level().GetSave().skin(slot));
    celebrateUpgrade(slot, price.cards);
}

void PageHeroSkinShop::LevelUp(HeroSkinData& skin) {
    playUpgradeSound();
    // Read before the level rises, so that the animation can run from the old gain to the new one,
    // say from 30 to 40.
    const int healthBefore = healthGain();
    ++skin.Level;
    std::optional<int> firstOpened;
    for (int position = 0; position < std::ssize(skin.Perks); ++position)
        if (skin.Perks[position].LevelUp(skin.Level) && !firstOpened)
            firstOpened = position;
    // Saved before the popup, so the level does not depend on its being confirmed.
    level().saveGame();

    if (firstOpened) {
        announcePerk(GetHeroDataScriptable(skin.Id).Perks.at(*firstOpened), *firstOpened, healthBefore);
    } else {
        ShowInfoStatOnlyHP(false, healthBefore, healthGain());
        NewShopControllet::Instance->RefrashRiffleData();
    }
}

void PageHeroSkinShop::announcePerk(const PerkData& perk, int position, int healthBefore) {
    // Paired with slideBack in confirmPerk; the footer stays away until the popup is confirmed.
    FooterBtnController::slideAway();
    const Object& popup = _perkOpenPopup->child("Perk_popup");
    showPicture(popup, "prk_icon/Icon", perk.Icon);
    textAt(popup, "Text_perk") = LocalisationNoAds::translate(perk.Desctiption);
    _perkOpenPopup->setActive(true);
    _perkOpenPopup->get<Animator>().playFrom("Perk_popup_in", 0);
    // The position and the old health are captured by value, because the listener runs long after
    // this method has returned.
    popup.child("Button_free").get<ui::Button>().pressed.listen(*this, [=, this] {
        confirmPerk(position, healthBefore);
    });
}

void PageHeroSkinShop::confirmPerk(int position, int healthBefore) {
    // Each popup adds a listener, so without this the next press would also run the confirmation
    // of an earlier perk.
    _perkOpenPopup->child("Perk_popup/Button_free").get<ui::Button>().pressed.removeListeners();
    _perkOpenPopup->setActive(false);
    playEffectAt(*_effectPerkOpen, perkIcon(*_perkCont, position));
    // True brings up the stat panel too, where the new perk has its row.
    ShowInfoStatOnlyHP(true, healthBefore, healthGain());
    NewShopControllet::Instance->RefrashRiffleData();
    FooterBtnController::slideBack();
    // The flag is cleared as it is read, so a single confirmation moves the tutorial on and later
    // ones do not.
    if (std::exchange(_tryToShowTutorHelper, false))
        EntitiesLocator::Instance().footerController->TryShowNextTutor();
}

void PageHeroSkinShop::celebrateUpgrade(int slot, int cardsSpent) {
    EffectUpgradePlay(slot, cardsSpent);
    RefreshHeroSkinData(false, true);
    // Last, so that it replaces the select animation which SwichSkin may have started on the same
    // animator.
    NewShopControllet::Instance->PlayAnumUpgrade();
}

void PageHeroSkinShop::EffectUpgradePlay(int slot, int countPart) {
    Object& upgraded = slotOf(*listItem, slot);
    playEffectAt(*_effectOpen, upgraded);
    _effectHeroUpgrade->play();
    upgraded.get<Animator>().playFrom("Shop_slot_hero_Up", 0);
    const CardType colour = GetHeroDataScriptable(slot).CardTypeNeedToUpgrade;
    flyInto(upgraded, StaticSetting::GetConvestCartType(colour), countPart, cardCounter(object(), colour));
}

// The tutorial makes up whatever the worn skin's next level lacks, so that its one button always buys.
void PageHeroSkinShop::TryOpenTutor() {
    const Ref<FooterBtnController> footer = EntitiesLocator::Instance().footerController;
    if (!footer || !footer->CharUpgradeTutor)
        return;
    TutorialBlockWindow& step = *footer->CharUpgradeTutor;
    // A closed skin does not count as levelled, whatever its level.
    const auto levelled = [](const HeroSkinData& skin) { return skin.Open && skin.Level > 1; };
    if (level().CurrLevel != tutorialLevel || std::ranges::any_of(level().GetSave().HeroSkinsData, levelled)) {
        // The step is destroyed and not just hidden: it has no use on another level, or once an
        // open skin is past level 1.
        destroy(step.object());
        return;
    }

    if (const LevelPrice price{level().CurrSkinPers}; !price.hasCards() || !price.hasGold()) {
        // Tops up and never takes away. With a price of 10 cards and 200 gold, a player with 4
        // cards and 350 gold gets 6 cards and keeps the 350.
        level().SetCart(price.colour, std::max(price.cards - price.cardsOwned, 0), "add", "tutor");
        level().MoneyGold = std::max(level().MoneyGold, price.gold);
        level().saveGame();
        // Turns the slot's bar or advertisement button into Button_money, which the step is about
        // to point at.
        RefreshHeroSkinData(false, true);
    }
    const Object& slot = slotOf(*listItem, level().CurrSkinPers);
    step.buttonToPress = slot.child("Open/Button_money").get<ui::Button>();
    step.objToClone = slot.get<ui::Rect>();
    step.object().setActive(true);
    step.OnClickBtnEvent.subscribe(*this, [this, &step] {
        // The step counts one click only. The flag just notes it, and the next tutorial waits
        // until the perk popup is confirmed.
        step.OnClickBtnEvent.unsubscribe(*this);
        _tryToShowTutorHelper = true;
    });
}

// ---- The stat panel

void PageHeroSkinShop::StartHolding(int val) {
    // The panel is filled for the worn skin alone, so holding another slot shows nothing.
    if (val == level().CurrSkinPers)
        ShowInfoStatTab();
}

void PageHeroSkinShop::StopHolding() {
    // An earlier timer would otherwise run out first and cut the half second short.
    stopRoutines();
    startRoutine(hideStatsAfter(statsAfterHolding));
}

void PageHeroSkinShop::ShowInfoStatTab() {
    showStats(true);
}

void PageHeroSkinShop::ShowInfoStatSwich() {
    ShowInfoStatTab();
    // Started after the panel is shown, because showing it stops all routines.
    startRoutine(hideStatsAfter(statsAfterSwitch));
}

void PageHeroSkinShop::ShowInfoStatOnlyHP(bool showPerk, int startHp, int endHp) {
    showStats(showPerk);
    // Needs the panel that showStats has just made active.
    _infoHeroHp->child("info_hp").get<TweenHpScaleAndColor>().PlayUpgradeAnim(startHp, endHp);
    startRoutine(hideHealthGain(showPerk));
}

// The health gain shows either way.
void PageHeroSkinShop::showStats(bool shown) {
    stopRoutines();
    _infoHeroHp->child("info_hp").setActive(true);
    _infoHeroHp->setActive(true);
    _statHero->setActive(shown);
    auto& group = _statHero->get<ui::Group>();
    // A fade still running would go on lowering the alpha, and its end would hide the panel that
    // is being shown.
    tween::kill(group);
    group.alpha = shown ? 1 : 0;
}

Routine PageHeroSkinShop::hideStatsAfter(float wait) {
    co_await seconds(wait);
    HideStatHeroTween();
}

// The health gain goes at once after two seconds; the stat panel, if it was shown with it, then
// fades.
Routine PageHeroSkinShop::hideHealthGain(bool showPerk) {
    co_await seconds(statsAfterUpgrade);
    _infoHeroHp->setActive(false);
    if (showPerk)
        HideStatHeroTween();
}

void PageHeroSkinShop::HideStatHeroTween() {
    // The panels stay active during the fade and are switched off only at its end. The page owns
    // the tween, since the callback uses the page.
    tween::fade(_statHero->get<ui::Group>(), 0, statsFade).ownedBy(*this).onComplete([this] {
        _statHero->setActive(false);
        _infoHeroHp->setActive(false);
    });
}

} // namespace dustmark
