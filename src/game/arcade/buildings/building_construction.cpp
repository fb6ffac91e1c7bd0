/*
 * Takes a site from payment to the building that replaces it. While the hero stays in the trigger,
 * the site is asked to collect its price; coins are let through at a slower pace, and a payment is
 * shown by a flying part and an animated price. Completion puts the building in the site's place,
 * saves both and removes the site.
 */
#include "game/arcade/buildings/building_construction.h"

#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void BuildingConstruction::SetData(Costs resursNeedType, std::string nameCompliteBuild) {
    ResursNeed = std::move(resursNeedType);
    NameCompliteBuild = std::move(nameCompliteBuild);
    layOutPrices();
}

void BuildingConstruction::writeTo(BuildSave& record) const {
    record.IsBuilded = IsComplited;
    record.NameStroika = name();
    record.NameBuild = NameCompliteBuild;
    record.ResursNeed = savedFormOf(ResursNeed);
}

// Coins are rare, so they go slowly and every one is seen.
bool BuildingConstruction::takesNow(ResursTypeEnum type) const {
    // By default 1.25 * 0.08 = 0.1 seconds must pass between two coins.
    return type != ResursTypeEnum::MoneyCoin ||
           time().now - lastTimeCoinReceived >= 1.25f * ArcadeSetting::Instanse->TimeBeforeNewPartResurs;
}

void BuildingConstruction::showPayment(const HeroControllerArcade& hero, ResursTypeEnum type) {
    const bool coin = type == ResursTypeEnum::MoneyCoin;
    if (coin)
        lastTimeCoinReceived = time().now;
    setAnimating(priceCanvas(), true);
    sendPart(hero, type, !coin);
}

void BuildingConstruction::calmDown() {
    setAnimating(priceCanvas(), false);
}

void BuildingConstruction::complete() {
    const Object* building =
        placeBuilding(NameCompliteBuild, object().position(), object().rotation(), *object().parent());
    // Without a building the site stays, and nothing is saved or counted here.
    if (!building)
        return;
    SaveBuildData();
    const auto* state = building->find<ISaveBuildData>();
    // This is the name with the copy mark, while the quest and the next build go by the plain one.
    town().SaveBuildData(building->name, state ? state->buildType() : BuildTypeEnum::none);
    QuestController::Instance->TrySetValue(QuestTypeEnum::BUILD_BUILDING, NameCompliteBuild, 1);
    raiseBuilding(*building);
    town().OpenNextBuild(NameCompliteBuild);
    town().TryShowAdsInterstitial();
    // Comes last, as the lines above still use the site's own members.
    destroy(object());
}

void ColliderBuildConstructor::onHeroStay(HeroControllerArcade& hero) {
    if (hero.CanSpendResurs())
        owner<BuildingConstruction>().GetResursToBuild(hero);
}

} // namespace dustmark
