/*
 * Takes a building's costs from the town one instalment at a time, redraws the price rows and
 * completes the building once no cost is above zero. A payment may launch a part that flies to the
 * building; completion is checked when a part lands, or straight after a payment if none is in the
 * air. A restored building goes through the same check once the quest chain has a current quest.
 */
#include "game/arcade/buildings/paid_building.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/window_parts.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

constexpr int mostRows = 3;
constexpr float panelWidth = 190;
/// For one, two and three rows.
constexpr struct { float height, level; } panelShapes[mostRows] = {{90, 0.45f}, {169, 0.85f}, {250, 1.25f}};

Object& rowOf(const Object& canvas, int index) {
    return canvas.child("Res_price_" + toText(index + 1));
}

} // namespace

void PaidBuilding::layOutPrices() {
    const int rows = static_cast<int>(ResursNeed.size());
    for (int row = 0; row < mostRows; ++row)
        rowOf(priceCanvas(), row).setActive(row < rows);
    // The shapes are indexed from zero, so two costs give a panel 190 wide and 169 high at level
    // 0.85. With no costs, or more than three, the panel keeps the shape it had.
    if (rows >= 1 && rows <= mostRows) {
        Object& background = _backGroundImage->setSize({panelWidth, panelShapes[rows - 1].height}).object();
        background.setLocalPosition(withY(background.localPosition(), panelShapes[rows - 1].level));
    }
    showPrices();
}

void PaidBuilding::showPrices() {
    const Object& canvas = priceCanvas();
    // Costs past the third have no row, yet they are still charged and still hold up completion.
    for (int index = 0; index < std::min<int>(std::ssize(ResursNeed), mostRows); ++index) {
        const Object& row = rowOf(canvas, index);
        row.getInChildren<ui::Text>().text = toText(ResursNeed[index]->Count);
        ArcadeSetting::Instanse->showIcon(row.child("res_icon"), ResursNeed[index]->ResursType);
    }
}

void PaidBuilding::GetResursToBuild(const HeroControllerArcade& hero) {
    bool paid = false;
    for (const auto& cost : ResursNeed) {
        if (!takesNow(cost->ResursType) || !town().payInstalment(cost->ResursType, cost->Count))
            continue;
        paid = true;
        showPrices();
        showPayment(hero, cost->ResursType);
    }
    if (paid && _partsInAir == 0)
        checkCompletion();
}

void PaidBuilding::sendPart(const HeroControllerArcade& hero, ResursTypeEnum type, bool throttled) {
    if (throttled && !ArcadeSetting::Instanse->CanRespawnNewPart())
        return;
    // The count rises here and falls only in the landing callback, so a part that the throttle
    // holds back must return before this line, or the count would not get back to zero.
    ++_partsInAir;
    throwPart(*this, type, hero.object().position() + axis::up, object().position(), [this] {
        --_partsInAir;
        checkCompletion();
    });
}

// It waits for the chain, which would not hear of the building before it has a current quest.
Routine PaidBuilding::completeIfRestoredPaid() {
    co_await until([] { return QuestController::Instance->currentQuest() != nullptr; });
    checkCompletion();
}

void PaidBuilding::checkCompletion() {
    calmDown();
    if (IsComplited || std::ranges::any_of(ResursNeed, [](const auto& cost) { return cost->Count > 0; }))
        return;
    // Set before complete() runs, so that parts landing later find the building done and do not
    // complete it twice. An empty cost list also gets this far, as it has nothing left to pay.
    IsComplited = true;
    townSound::play("sound/Arcade_sounds/Build");
    complete();
}

} // namespace dustmark
