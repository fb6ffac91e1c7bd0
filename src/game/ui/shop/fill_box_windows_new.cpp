/*
 * Shows the front item of the save's reward queue, a rifle or a skin, and carries out the player's
 * claim or refusal. The page is filled on creation while the item stays in the queue. A claim
 * removes and grants it; a refusal postpones it, saves, and then fades out or plays one of the
 * refusal animations. The refused item is remembered, so that a claim during such an animation
 * still gives what is on the screen, whatever now heads the queue.
 */
#include "game/ui/shop/fill_box_windows_new.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/layers.h"
#include "game/core/mesh_conteiner.h"
#include "game/core/static_setting.h"
#include "game/ui/child_widgets.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

using shop::level;
using Kind = EquipForQueue::EquipTypeEnum;

constexpr Color betterStat{0.4606438f, 1, 0, 1};
constexpr float rifleLevelPerLevel = 0.8f;
constexpr float fadeSeconds = 0.4f;

QueueEquipsData& queue() {
    return level().GetSave().QueueEquips;
}

/// Once everything has been won, the rifles come round again, stronger each time.
void queueStrongerRifle() {
    QueueEquipsData& prizes = queue();
    // After the last rifle the count goes back to id 1.
    const int id = prizes.LastRiffleID < Save::rifleCount ? prizes.LastRiffleID + 1 : 1;
    // At level 10 the rifle gets level 8.
    const int rifleLevel = roundToInt(static_cast<float>(level().CurrLevel) * rifleLevelPerLevel);
    // The counter rises before it is used, so successive repeats get different numbers.
    prizes.Add(id, Kind::GUN, rifleLevel, ++prizes.IdForCircleRiffle);
}

// With other items waiting, the refused one gives up the front and is added anew. A lone item
// stays and is offered again, unless it is a rifle the player already has: that one is dropped,
// and the next box finds an empty queue and makes a stronger rifle.
void postpone(EquipForQueue offer) {
    QueueEquipsData& prizes = queue();
    if (prizes.Queue.size() > 1) {
        prizes.RemoveFromIndex(0);
        prizes.Add(offer.Id, offer.EquipType, offer.Level, 0);
    } else if (offer.EquipType == Kind::GUN && level().GetSave().rifle(offer.Id).Open) {
        prizes.RemoveFromIndex(0);
    }
}

// A rifle takes over the level and the round number of the prize, also when it was open before,
// while a skin begins at level 1. Both are put on at once.
void grant(const EquipForQueue& prize) {
    if (prize.EquipType == Kind::GUN) {
        HeroRiffleData& rifle = level().GetSave().rifle(prize.Id);
        rifle.Open = true;
        rifle.Level = prize.Level;
        rifle.SetIdCurcle(prize.IdCurcle);
        level().SetSkinRiffle(prize.Id);
        level().SetWeaponBoostUpgrade();
    } else {
        HeroSkinData& skin = level().GetSave().skin(prize.Id);
        skin.Open = true;
        skin.Level = 1;
        level().SetSkinPers(prize.Id);
    }
}

/// A skin's own background is named "Back_icon_" and its number among the rifles' backgrounds.
const std::string& backgroundOf(const ScriptableHeroSkinParams& skin) {
    // The names count from 1 and the list from 0, so "Back_icon_3" gives entry 2. A name without a
    // number gives the first background.
    return MeshConteiner::meshCont->BackgroundImageForRiffle.at(parseInt(digitsOf(skin.BackColor)).value_or(1) - 1);
}

// A better value colours both the name and the number and shows the arrow. The else case sets
// white and hides the arrow, so a row may be drawn over an earlier one.
void showStat(const Object& row, std::string value, bool better) {
    textAt(row, "Text_value") = std::move(value);
    labelAt(row, "Text_value").color = labelAt(row, "Text_name").color = better ? betterStat : colors::white;
    row.child("Text_value/Arrow_green").setActive(better);
}

} // namespace

void FillBoxWindowsNew::onCreate() {
    // An empty queue is refilled first, since the next step reads its front.
    if (queue().IsEmpty())
        queueStrongerRifle();
    const EquipForQueue offer = queue().GetIndex(0);
    const bool isRifle = offer.EquipType == Kind::GUN;
    _rifflePage->setActive(isRifle);
    _riffleForCamera->setActive(isRifle);
    _heroPage->setActive(!isRifle);
    _heroForCamera->setActive(!isRifle);
    if (isRifle)
        offerRifle(offer);
    else
        offerSkin(offer);
}

void FillBoxWindowsNew::onDestroy() {
    // When the whole scene is torn down, the controller may go before this window.
    if (GameController::gameController)
        level().FilBoxSHowDebug = false;
}

void FillBoxWindowsNew::offerSkin(const EquipForQueue& offer) {
    const ScriptableHeroSkinParams& skin = StaticSetting::GetHeroDataScriptable(offer.Id);
    textAt(*_heroPage, "Text_name") = LocalisationNoAds::translate(skin.HeroName);
    textAt(*_heroPage, "health/Text_value") = toText(skin.StartHP);
    _backGroundColor->picture = loadPicture(backgroundOf(skin));
    int number = 0;
    for (const PerkData& perk : skin.Perks) {
        // The cards count from 1, so the number goes up before it is used.
        const Object& card = _heroPage->child(fmt::format("perks/Fill_perk_{}/bck", ++number));
        textAt(card, "Text_name") = LocalisationNoAds::translate(perk.Name);
        textAt(card, "Text_value") = StaticSetting::GetValueAndProcent(perk);
        showPicture(card, "Image", perk.Icon);
    }
    model.wear(skin, layers::RewardPreview);
}

void FillBoxWindowsNew::offerRifle(const EquipForQueue& offer) {
    const ScriptableHeroRiffleParams& rifle = StaticSetting::GetGunDataScriptable(offer.Id);
    const ScriptableHeroRiffleParams& worn = StaticSetting::GetGunDataScriptable(level().CurrSkinRiffle);
    // Stats depend on the round as well as on the rifle. The offered rifle is read at its own
    // round and the worn one at the round in the save, so a later copy of the worn rifle can still
    // show as better.
    const int stats = offer.IdCurcle, wornStats = level().GetSave().rifle(level().CurrSkinRiffle).GetIdCurcle();
    // Takes a getter and compares both rifles by it. Equal values do not count as better and stay
    // white.
    const auto beats = [&](auto stat) { return (rifle.*stat)(stats) > (worn.*stat)(wornStats); };
    using Tuning = ScriptableHeroRiffleParams;

    const Object& page = *_rifflePage;
    textAt(page, "Text_lvl") = fmt::format("<voffset=0.16em><size=70%>{} </size></voffset>{}",
                                           LocalisationNoAds::translate("level"), offer.Level);
    showStat(page.child("damage"), toText(rifle.GetDamage(stats)), beats(&Tuning::GetDamage));
    showStat(page.child("critical"), fmt::format("{}%", rifle.GetCrit(stats)), beats(&Tuning::GetCrit));
    showStat(page.child("stable"), fmt::format("{:.2f}", rifle.GetStability(stats)), beats(&Tuning::GetStability));
    showStat(page.child("bullets"), toText(rifle.GetBullet(stats)), beats(&Tuning::GetBullet));
    _backGroundColor->picture = loadPicture(StaticSetting::GetBackgroundColorForRiffleOnLevel(offer.Level));
    showModel(*_riffleForCamera, rifle.Gun, layers::RewardPreview);
}

void FillBoxWindowsNew::CancelBandle() {
    StaticSetting::SendEventFreeBundleWindows("close");
    // Copied before postpone changes the queue, because BundleForAdsComplited may need it after
    // the refusal.
    _forLastChance = queue().GetIndex(0);
    postpone(*_forLastChance);
    level().isReloadUpdateBundle = !level().isReloadUpdateBundle;
    level().saveGame();

    chooseCancelType();
    _btnCancel->setActive(false);
    if (_playCancelType == PlayCancelTypeEnum::HIDE) {
        hide();
        return;
    }
    destroy(_btnCancel);
    play(_playCancelType == PlayCancelTypeEnum::FIRE ? "Filbox_window_new_No1" : "Filbox_window_new_No2");
}

// The developer's preference numbers the styles from 1.
void FillBoxWindowsNew::chooseCancelType() {
    // Style 1 in the preference becomes 0, the first type. Zero or less becomes -1 and, like a
    // number past LAST_CHANCE, leaves the type as it was set.
    const int style = std::max(preferences().getInt("typeAnimFillBox"), 0) - 1;
    if (StaticSetting::DevMenuEnable && style >= 0 && style <= static_cast<int>(PlayCancelTypeEnum::LAST_CHANCE))
        _playCancelType = static_cast<PlayCancelTypeEnum>(style);
}

void FillBoxWindowsNew::hide() {
    // Goes first, so that no claim can begin while the window fades.
    _btnForAds->setActive(false);
    // Unscaled, so the fade also runs while game time is stopped. It is owned by this component
    // because its callback uses it.
    tween::fade(*_canvasGroop, 0, fadeSeconds).unscaled().ownedBy(*this).onComplete([this] {
        OnAnimationEndForAdsComplited();
    });
}

void FillBoxWindowsNew::BundleForAdsComplited() {
    // After a refusal the front of the queue may be another item, so the remembered one comes
    // first. It is removed by id and kind, as its place in the queue may have changed.
    const EquipForQueue prize = _forLastChance ? *_forLastChance : queue().GetIndex(0);
    queue().RemoveFromId(prize.Id, prize.EquipType);
    grant(prize);
    StaticSetting::SendEventFreeBundleWindows("claim", &prize);
    StaticSetting::SendEventSkinUnlock(prize.EquipType == Kind::GUN ? "gun" : "skin", toText(prize.Level), "bundle");
    // A press during the closing would act on the next item of the queue.
    _canvasGroop->interactable = false;
    play("Filbox_window_new_Out");
}

void FillBoxWindowsNew::OnAnimationEndForAdsComplited() {
    // Gives the lobby its buttons back; without this they would stay blocked after the window has
    // gone.
    level().MainUI->UnblockButtonFilledConteyner();
    object().setActive(false);
    destroy(object());
}

void FillBoxWindowsNew::play(std::string_view state) {
    auto& animator = object().get<Animator>();
    // holdLastChance may have stopped the animator, and a new state would then stand still at its
    // first frame.
    animator.speed = 1;
    animator.play(state);
}

// Stops the last-chance animation while held and lets it run on after; the other refusal types
// take no notice.
void FillBoxWindowsNew::holdLastChance(bool held) {
    if (_playCancelType == PlayCancelTypeEnum::LAST_CHANCE)
        object().get<Animator>().speed = held ? 0 : 1;
}

} // namespace dustmark
