/*
 * Fills a building's store one unit at a time and hands the units over one by one while the hero
 * stays in its trigger. The amount, the level and the offer go into the save record; the timer
 * does not, and starts in full. Each unit that comes or goes redraws the label and the heap.
 */
#include "game/arcade/buildings/build_auto_resours.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {
namespace {

/// How full, in per cent, the store must be for each piece of the heap to show.
constexpr std::array heapSteps{1, 40, 60, 80, 100};

} // namespace

void BuildAutoResours::SetData(int currLevel, int currCapas, std::shared_ptr<FreeAdsBtnDataSave> dataAds) {
    CurrLevel = std::max(currLevel, 1);
    _currCapacity = currCapas;
    restoreOffer(std::move(dataAds));
}

void BuildAutoResours::writeTo(BuildSave& record) const {
    record.InResurs = _currCapacity;
    record.level = CurrLevel;
    record.FreeAdsBtnData = FreeAdsData;
}

int BuildAutoResours::GetMaxCapacityResurs(int nextLevel, bool) const {
    // Level 1 already has one step on top: 30 + 10 * 1 = 40 by default, and 50 for a `nextLevel`
    // of 1.
    return _startCapacity + _capacityInLevel * (CurrLevel + nextLevel);
}

std::string BuildAutoResours::placement() const {
    return GetResurs() == ResursTypeEnum::rock ? "arcade_mine_stone" : "arcade_lumber_wood";
}

void BuildAutoResours::onStart() {
    _timeToGetResursInner = _timeToGetResurs;
    ArcadeSetting::Instanse->showIcon(canvas().child("Res_colected/res_icon"), _resursType);
    showLabel();
    showHeap();
}

void BuildAutoResours::onUpdate() {
    // The timer stands still while the store is full. It was reset with the last unit, so the next
    // one takes the full time once there is room.
    if (_currCapacity >= maxCapacity())
        return;
    _timeToGetResursInner -= time().delta;
    if (_timeToGetResursInner <= 0)
        SetNewResurs();
}

void BuildAutoResours::SetNewResurs() {
    ++_currCapacity;
    _timeToGetResursInner = _timeToGetResurs;
    showLabel();
    showHeap();
}

void BuildAutoResours::SpendResursToHero() {
    if (_currCapacity <= 0)
        return;
    StartAnim();
    --_currCapacity;
    showLabel();
    showHeap();
    // The unit is the hero's from here on. The part is only for show, so a refused turn skips the
    // flight and not the unit.
    town().SetResurse(_resursType, 1, true);
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        sendPartToHero(*this, _resursType, object().child("Pivot_Res_Out").position(), [this] { StopAnim(); });
}

void BuildAutoResours::StartAnim() {
    setAnimating(canvas(), true);
}

void BuildAutoResours::StopAnim() {
    setAnimating(canvas(), false);
}

void BuildAutoResours::onUpgraded() {
    showLabel();
    SaveBuildData();
    QuestController::Instance->TrySetValue(QuestTypeEnum::UPGRADE_LEVEL, nameOf(_resursType), 1);
}

void BuildAutoResours::showLabel() {
    textIn(canvas(), "Res_colected") = outOf(_currCapacity, maxCapacity());
}

void BuildAutoResours::showHeap() {
    const Object* heap = object().findChild("Res");
    if (!heap)
        return;
    // Rounded down: 20 of 40 is 50 per cent, which shows the pieces for 1 and 40 and hides the
    // later ones. The loop stops at the smaller count, so a heap may have fewer pieces than there
    // are steps.
    const int percent = _currCapacity * 100 / maxCapacity();
    for (int piece = 0; piece < std::min<int>(heap->childCount(), heapSteps.size()); ++piece)
        heap->child(piece).setActive(percent >= heapSteps[piece]);
}

void ColliderBuildAutoResours::onHeroStay(HeroControllerArcade& hero) {
    if (hero.CanSpendResurs() && !hero.BackPackIsFull(ResursTypeEnum::none))
        owner<BuildAutoResours>().SpendResursToHero();
}

void ColliderBuildAutoResours::onHeroExit() {
    town().TryShowAdsInterstitial();
}

} // namespace dustmark
