/*
 * Runs a converter with two stores: the hero's units fill the input store, a timed batch turns
 * _needInForOutOne of them into one unit of output, and the hero carries the output away.
 * onUpdate() drives the batches, one at a time, while two trigger zones drive loading and fetching
 * for as long as the hero stays in them. Both capacities grow with the level.
 */
#include "game/arcade/buildings/prodaction_build.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void ProdactionBuild::SetData(int currLevel, int currCapasIn, int currCapasOut,
                              std::shared_ptr<FreeAdsBtnDataSave> dataAds) {
    // A record with level 0 or less is lifted to 1, because the upgrade price is looked up at
    // CurrLevel - 1 and the lookup would throw below that.
    CurrLevel = std::max(currLevel, 1);
    _currCapacityIn = currCapasIn;
    _currCapacityOut = currCapasOut;
    restoreOffer(std::move(dataAds));
}

void ProdactionBuild::writeTo(BuildSave& record) const {
    record.InResurs = _currCapacityIn;
    record.OutResurs = _currCapacityOut;
    record.level = CurrLevel;
    record.FreeAdsBtnData = FreeAdsData;
}

void ProdactionBuild::readFrom(const BuildSave& record) {
    SetData(record.level, record.InResurs, record.OutResurs, record.FreeAdsBtnData);
}

int ProdactionBuild::GetMaxCapacityResurs(int nextLevel, bool main) const {
    const int level = CurrLevel + nextLevel;
    // Here `main` picks the output store. The whole level is multiplied, so with the default
    // values level 1 already holds 30 + 10 * 1 = 40, and a nextLevel of 1 previews 50.
    return main ? _startCapacityOut + _capacityLevelOut * level : _startCapacityIn + _capacityLevelIn * level;
}

void ProdactionBuild::onStart() {
    ArcadeSetting::Instanse->showIcon(canvas().child("Res_colected/res_icon"), _resursInType);
    ArcadeSetting::Instanse->showIcon(canvas().child("Res_sub/res_icon"), _resursOutType);
    showLabels();
    showProgress(0);
}

void ProdactionBuild::onUpdate() {
    if (_startProccess) {
        _timeToCreateResursInner -= time().delta;
        // With a batch time of 2 and 0.5 left, the bar stands at 1 - 0.5 / 2 = 0.75.
        showProgress(1 - _timeToCreateResursInner / _timeToCreateResurs);
        if (_timeToCreateResursInner <= 0)
            SetNewResurs();
    } else if (_currCapacityIn >= _needInForOutOne && _currCapacityOut < maxCapacityOut()) {
        // The input is used up when a batch starts, not when it ends. Room for the output is
        // checked only at this point, which is enough because a batch adds a single unit and the
        // hero can only take units away meanwhile.
        _currCapacityIn -= _needInForOutOne;
        _timeToCreateResursInner = _timeToCreateResurs;
        _startProccess = true;
        showLabels();
    }
}

void ProdactionBuild::SetNewResurs() {
    _startProccess = false;
    ++_currCapacityOut;
    showProgress(0);
    showLabels();
}

void ProdactionBuild::GetResursToHeroForLoad(const HeroControllerArcade& hero) {
    if (town().GetResurse(_resursInType) <= 0)
        return;
    town().SpendResurse(_resursInType, 1, true, false);
    // The unit has been spent by now, so callers must ask CanLoadResours() first: with a full
    // store the clamp would drop it.
    _currCapacityIn = std::clamp(_currCapacityIn + 1, 0, maxCapacityIn());
    showLabels();
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        throwPart(*this, _resursInType, hero.InOutPointResurs->position(), object().position());
}

void ProdactionBuild::GetOutResursToHero() {
    // This runs again and again while the hero stays, so the call that finds the store empty is
    // the one that ends the animation. Leaving the zone ends it too.
    if (!CanGetOutResurs())
        return StopAnim();
    StartAnim();
    --_currCapacityOut;
    town().SetResurse(_resursOutType, 1, true);
    showLabels();
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        sendPartToHero(*this, _resursOutType, object().position() + axis::up);
}

void ProdactionBuild::StartAnim() {
    setAnimating(canvas(), true);
}

void ProdactionBuild::StopAnim() {
    setAnimating(canvas(), false);
}

// CurrLevel has already gone up, so the labels show the new capacities and the record gets the new
// level.
void ProdactionBuild::onUpgraded() {
    showLabels();
    SaveBuildData();
}

void ProdactionBuild::showLabels() {
    textIn(canvas(), "Res_colected") = outOf(_currCapacityIn, maxCapacityIn());
    textIn(canvas(), "Res_sub") = outOf(_currCapacityOut, maxCapacityOut());
}

void ProdactionBuild::showProgress(float share) {
    canvas().child("Bar/Bar").get<ui::Image>().fillAmount = share;
}

void InProdaction::onHeroStay(HeroControllerArcade& hero) {
    auto& building = owner<ProdactionBuild>();
    if (hero.CanSpendResurs() && building.CanLoadResours())
        building.GetResursToHeroForLoad(hero);
}

void OutProdaction::onHeroStay(HeroControllerArcade& hero) {
    if (hero.CanSpendResurs() && !hero.BackPackIsFull(ResursTypeEnum::none))
        owner<ProdactionBuild>().GetOutResursToHero();
}

} // namespace dustmark
