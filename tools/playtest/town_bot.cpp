/*
 * Plays the town quest by quest, one tick of walking at a time. Each tick the current quest is
 * read anew and pursued through calls that go down to what is missing: a building asks for planks,
 * planks for wood, wood for a tree. Now and then the bot also looks for a button to press, which
 * is how windows opened by standing on a pad get used. When a contract takes it out of the town,
 * the same bot plays a level and comes back.
 */
#include "playtest/town_bot.h"

#include "engine/ui/graphic.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/buildings/build_auto_resours.h"
#include "game/arcade/buildings/building_construction.h"
#include "game/arcade/buildings/prodaction_build.h"
#include "game/arcade/buildings/stayers_or_gate_building.h"
#include "game/arcade/buildings/tool_sellers.h"
#include "game/arcade/buildings/vagon_sale.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/resurs_controller.h"
#include "game/arcade/ui/prompts.h"
#include "game/core/fade_load_screen.h"
#include "playtest/campaign.h"
#include "playtest/thumb.h"
#include "playtest/town_walker.h"

namespace dustmark {
namespace {

using enum ResursTypeEnum;

constexpr float reactionSeconds = 0.25f;
/// How often the bot looks over the screen for something to press.
constexpr int ticksPerGlance = 15;
/// A window that has not opened by then will not, until the hero has left and come back.
constexpr float longestWaitOnPad = 2;
constexpr int woodPerTrip = 30;

template <class Trigger>
Vec3 placeOf(const Object& building) {
    return building.getInChildren<Trigger>().object().position();
}

// Returns the first match in the order of the scene, or null.
template <class Building, class Test>
Building* findBuilding(Test test) {
    for (Building* building : getObject("builds").allInChildren<Building>())
        if (test(*building))
            return building;
    return nullptr;
}

// Null also when the name is no resource, which upgrade() uses to tell yards from the hero's own
// upgrades.
BuildAutoResours* yardOf(std::string_view resource) {
    return findBuilding<BuildAutoResours>([&](const auto& yard) { return nameOf(yard._resursType) == resource; });
}

class TownBot : public Bot {
public:
    void act(Driver& driver) override;
    std::optional<Outcome> outcome() const override { return _outcome; }

private:
    void earnInMainGame(Driver& driver);
    bool pressSomething(Driver& driver);
    std::vector<std::string> wantedButtons() const;

    // Each does one tick's worth towards its end.
    void pursue(Driver& driver, QuestData& quest);
    void build(Driver& driver, const PaidBuilding& building);
    void buyTool(Driver& driver);
    void upgrade(Driver& driver, const std::string& item);
    void sell(Driver& driver, ResursTypeEnum type, int count);
    void gather(Driver& driver, ResursTypeEnum type);
    void saw(Driver& driver, int planks);
    void takeContract(Driver& driver);
    /// Sets about getting what is lacking, and tells whether anything is.
    bool fetch(Driver& driver, ResursTypeEnum type, int count);
    /// True when he stands there.
    bool goTo(Driver& driver, Vec3 goal, float near = 0.45f);
    /// For a place that acts only when he arrives.
    void visit(Driver& driver, Vec3 pad);

    TownWalker _walker;
    std::optional<Outcome> _outcome;
    /// The gate or stairs that must be paid for before he can go on.
    Ref<StayersOrGateBuilding> _inTheWay;
    // The tree or rock being worked on, kept between ticks so that he does not wander between two.
    Ref<ResursController> _node;
    // Seconds spent on the present pad without leaving it.
    float _waited = 0;
    bool _wantsContract = false, _hasWon = false;
};

void TownBot::act(Driver& driver) {
    // The scene is changing, so the stick is released and nothing of the town is touched.
    if (findFirst<FadeLoadScreen>())
        return pushStick(driver, {});
    if (!ArcadeGameController::Instance)
        return earnInMainGame(driver);
    // Glances go before the walking, since an open window may be what holds him up.
    if (driver.ticks() % ticksPerGlance == 0 && pressSomething(driver))
        return;
    // Cleared after the glance, which reads what the last tick wanted; takeContract() sets it
    // again if it still holds.
    _wantsContract = false;
    const QuestData* current = QuestController::Instance->currentQuest();
    if (!current || current->IsComplited || !current->ShowArrow || town().StopAllClickToUi())
        return pushStick(driver, {});
    // A gate in the way comes before the quest, whose goal cannot be reached until it is paid for.
    if (_inTheWay && !_inTheWay->IsComplited)
        return build(driver, *_inTheWay);
    // A copy, because pursue() takes a reference it could change.
    QuestData quest = *current;
    pursue(driver, quest);
}

void TownBot::earnInMainGame(Driver& driver) {
    pressOnToLobby(driver);
    // A win is remembered until the town button can be pressed, which may take several acts.
    if (_hasWon && driver.tryTap("Button_town")) {
        _hasWon = false;
        return;
    }
    // The level is played even if an earlier win is still noted, and a defeat does not erase that
    // win.
    _hasWon |= play(driver) == Outcome::Win;
    pressOnToNextLevel(driver);
}

/// The most urgent first; what a window sells goes before its way out.
std::vector<std::string> TownBot::wantedButtons() const {
    std::vector<std::string> wanted{"Advert/Finish", "LootStartWindows/Panel/Claim"};
    const QuestController& quests = *QuestController::Instance;
    if (quests.GetCurrentTypeQuest() == QuestTypeEnum::UPGRADE_LEVEL && !quests.GetCurrentQuestIsComplited()) {
        // The slot is counted for every upgrade, wanted or not, because the buttons are numbered
        // from 1 by place in this list.
        for (int slot = 0; const HeroUpgradeData& upgrade : town().HeroUpgrade())
            if (++slot; quests.asksToUpgrade(nameOf(upgrade.Type)))
                wanted.push_back(fmt::format("Slot_Upgrade_{}/Btn_upgrade", slot));
        const BuildAutoResours* yard = yardOf(quests.GetCurrentQuestTextItemForComplited());
        // A yard's upgrade is pressed while he stands waiting on a pad, not in passing.
        if (yard && yard->CanUpgrade() && _waited > 0)
            wanted.insert(wanted.end(), {"Upgrade_btn", "UP_btn"});
    }
    if (town().CanShowSellWindows())
        wanted.insert(wanted.end(), {"Answers/Yes", "SellAll"});
    if (_wantsContract)
        wanted.push_back("Button_contract/Image");
    wanted.insert(wanted.end(), {"Image/Close", "Panel/Close"});
    return wanted;
}

bool TownBot::pressSomething(Driver& driver) {
    const auto press = [&](std::string_view path) {
        if (!canTap(path))
            return false;
        // Lets go of the stick first, since the thumb would still be down when the button is to be
        // pressed.
        pushStick(driver, {});
        driver.run(reactionSeconds);
        const bool pressed = driver.tryTap(path);
        driver.run(reactionSeconds);
        return pressed;
    };
    // Tries the buttons in order and stops at the first one pressed, so at most one of these is
    // pressed per glance.
    if (std::ranges::any_of(wantedButtons(), press))
        return true;
    // Tried when nothing else could be pressed; taking this reward is what ends the bot's run as a
    // win.
    if (press("Revard/Image"))
        _outcome = Outcome::Win;
    return _outcome.has_value();
}

void TownBot::pursue(Driver& driver, QuestData& quest) {
    const auto [done, target] = progressOf(quest);
    switch (quest.QuestType) {
    // The arrow is looked up even while hidden.
    case QuestTypeEnum::GO_TO_POINT: goTo(driver, getObject("QuestArrow", Inactive::Include).position()); break;
    case QuestTypeEnum::EXTRACT_RESURS: gather(driver, quest.NeedToComplited->Type); break;
    // Asks for the rest alone: with 20 wanted and 5 sold, he sells 15.
    case QuestTypeEnum::SELL_RESURS: sell(driver, quest.NeedToComplited->Type, target - done); break;
    case QuestTypeEnum::BUY_SOMETHING: buyTool(driver); break;
    case QuestTypeEnum::UPGRADE_LEVEL: upgrade(driver, quest.TextItemForComplited); break;
    case QuestTypeEnum::COMPLITING_CONTRACT:
        // The sheriff takes a moment to hear of a win.
        town().SaveMainGame.winLevelForQuest ? pushStick(driver, {}) : takeContract(driver);
        break;
    case QuestTypeEnum::BUILD_BUILDING:
        if (const auto* site = findBuilding<BuildingConstruction>(
                [&](const auto& one) { return one.NameCompliteBuild == quest.TextItemForComplited; }))
            build(driver, *site);
        break;
    case QuestTypeEnum::NONE: break;
    }
}

// Works on the first cost that is still lacking, and walks onto the plot once everything is in
// hand.
void TownBot::build(Driver& driver, const PaidBuilding& building) {
    // Money first: earning it sells whatever he carries.
    for (const bool money : {true, false})
        for (const auto& cost : building.ResursNeed)
            if ((cost->ResursType == mainMoney) == money && fetch(driver, cost->ResursType, cost->Count))
                return;
    goTo(driver, placeOf<HeroTrigger>(building.object()));
}

// Counters whose tool type is NONE are passed over. With no counter left, nothing is done this
// tick.
void TownBot::buyTool(Driver& driver) {
    auto* counter =
        findBuilding<ToolCounter>([](const auto& one) { return one.BLdata->ToolsType != ToolsTypeEnum::NONE; });
    if (counter && !fetch(driver, counter->BLdata->CostType, counter->BLdata->Count))
        goTo(driver, dynamic_cast<Component&>(*counter).object().child("Buy").position());
}

// The item names either a yard's resource or a hero upgrade; yards are tried first.
void TownBot::upgrade(Driver& driver, const std::string& item) {
    if (const BuildAutoResours* yard = yardOf(item)) {
        if (!fetch(driver, yard->GetResursUpdateInfo().ResursType, yard->GetCostUpgrade()))
            visit(driver, placeOf<ColliderForUi>(yard->object()));
        return;
    }
    for (const HeroUpgradeData& upgrade : town().HeroUpgrade())
        if (nameOf(upgrade.Type) == item && !fetch(driver, mainMoney, ArcadeSetting::Instanse->GetCostUpgrade(upgrade)))
            visit(driver, placeOf<ColliderToUpgrade>(getObject("builds")));
}

// The goods must be in hand before he goes to the wagon; the selling itself is done by
// pressSomething() once its window shows.
void TownBot::sell(Driver& driver, ResursTypeEnum type, int count) {
    if (!fetch(driver, type, count))
        visit(driver, placeOf<VagonSaleCollider>(getObject("builds")));
}

// Does one tick of work and returns true while something is lacking, even if that tick brought it
// in. Callers go on to their own goal when it returns false.
bool TownBot::fetch(Driver& driver, ResursTypeEnum type, int count) {
    const int lacking = count - town().GetResurse(type);
    if (lacking <= 0)
        return false;
    if (type == wood || type == rock)
        gather(driver, type);
    else if (type == woodBoard)
        saw(driver, lacking);
    else if (type == mainMoney && town().HaveTool(ToolsTypeEnum::AXE))
        sell(driver, wood, woodPerTrip);
    else
        takeContract(driver);
    return true;
}

void TownBot::gather(Driver& driver, ResursTypeEnum type) {
    // A full backpack can take no more, so he sells before gathering on.
    if (town().BackPackIsFull())
        return visit(driver, placeOf<VagonSaleCollider>(getObject("builds")));
    // Keeps the present node until it is gone, empty or of the wrong type.
    if (!_node || _node->IsEmpty() || _node->ResursType != type) {
        // What the last blow has freed is still in the air.
        if (_node && _node->InCollider) {
            _node = nullptr;
            return driver.run(1);
        }
        const Vec3 here = HeroControllerArcade::instance->object().position();
        const auto effort = [&](const ResursController* node) {
            // Unsuitable nodes get an infinite effort, so they lose to any that will do.
            return node->ResursType != type || node->IsEmpty() ? infinity : distance(here, node->object().position());
        };
        _node = std::ranges::min(findAll<ResursController>(), {}, effort);
    }
    // Stops a little inside striking distance, so that he does not halt just short of it.
    goTo(driver, _node->object().position(), _node->DistToHit - 0.3f);
}

void TownBot::saw(Driver& driver, int planks) {
    const auto* mill = findFirst<ProdactionBuild>();
    if (!mill) {
        // Its plot is the one that no quest opens, so its site is the only one left.
        return build(driver, *findFirst<BuildingConstruction>());
    }
    // Counts finished planks and those the wood already inside will give; a part of a plank's wood
    // is dropped by the division.
    const int underWay = mill->CurrCapacityOut() + mill->CurrCapacityIn() / mill->_needInForOutOne;
    // A moving bar means one more plank, whose wood has already left the store.
    const bool sawing = mill->object().child("Canvas_sub/Bar/Bar").get<ui::Image>().fillAmount > 0;
    // When enough is under way he waits at the exit. Otherwise, for 5 planks at 3 wood each, with
    // 1 plank out and 4 wood inside, he fetches (5 - 2) * 3 - 1 = 8 wood.
    if (underWay + sawing >= planks)
        goTo(driver, placeOf<OutProdaction>(mill->object()));
    else if (!fetch(driver, wood,
                    (planks - underWay - sawing) * mill->_needInForOutOne -
                        mill->CurrCapacityIn() % mill->_needInForOutOne))
        goTo(driver, placeOf<InProdaction>(mill->object()));
}

// Sets the wish for the button as well, since without it pressSomething() would leave the
// contract's window alone.
void TownBot::takeContract(Driver& driver) {
    _wantsContract = true;
    visit(driver, placeOf<ColliderToContract>(getObject("builds")));
}

bool TownBot::goTo(Driver& driver, Vec3 goal, float near) {
    const TownWalker::Progress progress = _walker.step(driver, goal, near);
    if (progress == TownWalker::Progress::NoWay) {
        const Ref<StayersOrGateBuilding> way =
            findBuilding<StayersOrGateBuilding>([](const auto& one) { return !one.IsComplited; });
        // Being stopped by the same gate again means that he cannot even reach it to pay, so the
        // run is refused instead of going round for ever.
        if (!way || way == _inTheWay)
            throw Refusal{"found no way to ({}, {}, {})", goal.x, goal.y, goal.z};
        _inTheWay = way;
    }
    // Every step that is not an arrival restarts the wait, so it measures one unbroken stay.
    if (progress != TownWalker::Progress::Arrived)
        _waited = 0;
    return progress == TownWalker::Progress::Arrived;
}

void TownBot::visit(Driver& driver, Vec3 pad) {
    if (!goTo(driver, pad))
        return;
    _waited += time().delta;
    if (_waited < longestWaitOnPad)
        return;
    // Steps back for 40 ticks to get off the pad, so that his return counts as a new arrival.
    for (int tick = 0; tick < 2 * ticksPerGlance + 10; ++tick)
        pushStick(driver, -axis::forward);
}

} // namespace

// Judged by the scene at this moment; the bot itself copes with leaving the town later.
std::unique_ptr<Bot> makeTownBot() {
    return ArcadeGameController::Instance ? std::make_unique<TownBot>() : nullptr;
}

} // namespace dustmark
