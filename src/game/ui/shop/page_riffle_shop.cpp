/*
 * Draws the rifle slots and two views of the equipped rifle: the main figures, which add perks and
 * upgrades, and a passing panel with the rifle's own. RefreshHeroRiffleData fills all of them from
 * the save and dresses the model, so it must follow a change of rifle, perk or skin. The panel
 * comes up on switching or holding, and a routine hides it after a short wait.
 */
#include "game/ui/shop/page_riffle_shop.h"

#include "engine/base/text.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/static_setting.h"
#include "game/ui/child_widgets.h"
#include "game/ui/shop/new_shop_controllet.h"

namespace dustmark {
namespace {

using namespace shop;
using Perk = PerkData::PerkTypeEnum;
using StaticSetting::GetGunDataScriptable;

constexpr Color equippedDamage{0.7935429f, 1, 0, 1};
constexpr float bulletWidth = 18;
constexpr int mostBulletsShown = 6;
/// The bullet upgrade counts from here.
constexpr int firstBulletLevel = 4;
constexpr float statsAfterHolding = 0.5f, statsAfterSwitch = 1;

int perk(Perk kind) {
    // The cast drops the fraction, so a perk value of 12.9 counts as 12.
    return static_cast<int>(StaticSetting::GetPerkValue(kind));
}

} // namespace

void PageRiffleShop::onEnable() {
    SetAttendens(false);
    RefreshHeroRiffleData(false);
}

void PageRiffleShop::onDisable() {
    // With the timer stopped nothing else would close the panel, so it is closed here.
    stopRoutines();
    if (_riffleStat)
        _riffleStat->setActive(false);
}

void PageRiffleShop::RefreshHeroRiffleData(bool animPlay) {
    const Save& save = level().GetSave();
    for (const HeroRiffleData& rifle : save.HeroRifflesData)
        showSlot(rifle);
    LoadMainInfoRiffle(save.rifle(level().CurrSkinRiffle));
    LoadStatOnInfoPanel(save.rifle(level().CurrSkinRiffle));
    NewShopControllet::Instance->SwichHeroUi(animPlay);
}

void PageRiffleShop::showSlot(const HeroRiffleData& rifle) {
    const ScriptableHeroRiffleParams& tuning = GetGunDataScriptable(rifle.Id);
    const bool equipped = rifle.Id == level().CurrSkinRiffle;
    const Object& slot = slotOf(*listItem, rifle.Id);
    slot.child("Open").setActive(rifle.Open);
    slot.child("Close").setActive(!rifle.Open);
    slot.child("Select").setActive(equipped);

    showPicture(slot, "Open/Icon", tuning.Icon);
    showPicture(slot, "Open/Frame/Back", StaticSetting::GetBackgroundColorForRiffleOnLevel(rifle.Level));
    textAt(slot, "Open/Text_lvl") = levelText(rifle.Level);
    ui::Text& damage = labelAt(slot, "Open/Dmg/Text_dmg");
    // As the panel of the rifle that he carries counts it.
    damage.text = toText(StaticSetting::fullDamageWith(rifle.Id));
    damage.color = equipped ? equippedDamage : colors::white;
    // The bar has room for six: 4 bullets give a width of 72, and 9 are cut to 6 and give 108.
    // Perks and upgrades are left out.
    const int bullets = std::clamp(tuning.GetBullet(rifle.GetIdCurcle()), 0, mostBulletsShown);
    setWidth(slot, "Open/Bull_bar_base/Bull_bar", bulletWidth * static_cast<float>(bullets));
}

void PageRiffleShop::LoadMainInfoRiffle(const HeroRiffleData& rifle) {
    const ScriptableHeroRiffleParams& tuning = GetGunDataScriptable(rifle.Id);
    // One index picks the rifle's values from all its tuning figures.
    const int stats = rifle.GetIdCurcle();
    const Object& info = *_infoRifle;
    textAt(info, "damage/Text") = toText(StaticSetting::GetFullDamage());
    // The rifle's chance and the perk's are added as percentages: 5 and 10 show as 15%.
    textAt(info, "critical/Text") =
        fmt::format("{}<voffset=0.18em><size=80%>% </size></voffset>", tuning.GetCrit(stats) + perk(Perk::CRIT_CHANCE));
    textAt(info, "stable/Text") = fmt::format("{:.2f}", tuning.GetStability(stats));
    textAt(info, "aim/Text") = fmt::format("{}%", perk(Perk::AIM_BONUS) + speedRating(level().AimSpeedLevel));
    textAt(info, "reload/Text") = fmt::format("{}%", perk(Perk::RELOAD_SPEED) + speedRating(level().ReloadSpeedLevel));
    // At upgrade level 4 the upgrade adds nothing. A rifle with 6 bullets, a perk of 1 and level 5
    // shows 6 + 1 + 5 - 4 = 8.
    textAt(info, "bullet/Text") =
        toText(tuning.GetBullet(stats) + perk(Perk::EXSTRA_BULLET) + level().BulletRifl - firstBulletLevel);
}

// Shows what the rifle itself brings, without perks or upgrades, so these numbers can be lower
// than the main ones.
void PageRiffleShop::LoadStatOnInfoPanel(const HeroRiffleData& rifle) {
    const ScriptableHeroRiffleParams& tuning = GetGunDataScriptable(rifle.Id);
    const int stats = rifle.GetIdCurcle();
    textAt(*_riffleStat, "damage/Text_value") = fmt::format("+{}", tuning.GetDamage(stats));
    ui::Text& critical = labelAt(*_riffleStat, "critical/Text_value");
    critical.text = fmt::format("+{}<voffset=0.23em><size=70%>% </size></voffset>", tuning.GetCrit(stats));
    // A chance below 1 gets the idle colour.
    critical.color = tuning.GetCrit(stats) >= 1 ? activeValue : idleValue;
    textAt(*_riffleStat, "stable/Text_value") = fmt::format("+{:.2f}", tuning.GetStability(stats));
    textAt(*_riffleStat, "bullet/Text_value") = fmt::format("+{}", tuning.GetBullet(stats));
}

void PageRiffleShop::SwichSkin(int val) {
    if (val == level().CurrSkinRiffle)
        return;
    level().swichSkinRiffle(val);
    RefreshHeroRiffleData(true);
    // Names the rifle just taken up, whereas the skin page reports the skin taken off.
    reportSkinUse("rifle", fmt::format("HeroRiffle_{}", val));
    // Follows the refresh, so the panel already holds the new rifle's figures.
    showStats();
    startRoutine(hideStatsAfter(statsAfterSwitch));
}

void PageRiffleShop::StartHolding(int val) {
    // Other slots do not answer, because the panel describes the equipped rifle.
    if (val == level().CurrSkinRiffle)
        showStats();
}

void PageRiffleShop::StopHolding() {
    // Restarts the wait, so the panel stays for half a second after release whatever timer was
    // running.
    stopRoutines();
    startRoutine(hideStatsAfter(statsAfterHolding));
}

void PageRiffleShop::showStats() {
    // A hide left over from an earlier switch would otherwise close the panel while the slot is
    // still held.
    stopRoutines();
    _riffleStat->setActive(true);
}

Routine PageRiffleShop::hideStatsAfter(float wait) {
    co_await seconds(wait);
    _riffleStat->setActive(false);
}

} // namespace dustmark
