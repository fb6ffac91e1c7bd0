/*
 * Turns the town's two JSON assets into typed data. The plan is read once and kept, while the
 * quests are read anew on each call because their markers belong to the scene that is passed in.
 * Small readers for points, amounts, spots and offers are put together by planOf and questOf. Keys
 * read with at() are required and those read with value() have a default. All of it runs inside
 * fromAsset, which reports a standard exception together with the asset's path.
 */
#include "content/arcade/town_plan.h"

#include "content/kit/scenery/scenery.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

namespace dustmark::arcade {
namespace {

/// The panel stays away for this long before a new quest.
constexpr float questPause = 0.4f;

template <class Read>
auto fromAsset(const char* path, Read read) {
    try {
        // `read` is called inside the try, so a missing key or a wrong type is reported like a
        // syntax error. The handler has no value to return, so it relies on fail to leave the
        // function.
        return read(parseJson(readAsset(path)));
    } catch (const std::exception& mistake) {
        fail("{}: {}", path, mistake.what());
    }
}

template <class Enum>
Enum named(const Json& name) {
    Enum value{};
    fromJson(name, storedType(value), &value);
    return value;
}

Vec3 pointOf(const Json& point) {
    return kit::readPoint(nlohmann::json(point));
}

/// {"mainMoney": 100, "wood": 15}
std::vector<ResursData> amountsOf(const Json& amounts) {
    // Each entry gives the count first and the type second: "wood": 15 becomes {15, wood}. An
    // empty object gives an empty list.
    std::vector<ResursData> list;
    for (const auto& amount : amounts.items())
        list.push_back({amount.value().get<int>(), named<ResursTypeEnum>(amount.key())});
    return list;
}

// Only the first amount under "gives" counts. If there is none, at(0) throws and fromAsset reports
// it.
FreeAdsBtnDataSave offerOf(const Json& entry) {
    const ResursData gift = amountsOf(entry.at("gives")).at(0);
    return {gift.ResursType, gift.Count, entry.at("respawn").get<float>()};
}

TownPlan::Spot spotOf(const Json& entry) {
    return {pointOf(entry.at("at")), amountsOf(entry.at("costs"))};
}

// "upgrades" may be left out. Its prices are plain numbers in mainMoney, in the order of the
// steps: [50, 120] makes a first step for 50 and a second for 120.
TownPlan::Works worksOf(const Json& entry) {
    TownPlan::Works works{offerOf(entry)};
    for (const int price : entry.value("upgrades", std::vector<int>{}))
        works.upgrades.push_back({price, ResursTypeEnum::mainMoney});
    return works;
}

TownPlan planOf(const Json& json) {
    // Designated initialisers must keep the order in which TownPlan declares its fields. The lists
    // are not named here, so they start empty and are filled below.
    TownPlan plan{.spawn = pointOf(json.at("spawn")),
                  .wagon = pointOf(json.at("wagon")),
                  .range = pointOf(json.at("range")),
                  .trader = pointOf(json.at("trader").at("at")),
                  .axePrice = amountsOf(json.at("trader").at("price")).at(0),
                  .pickPrice = amountsOf(json.at("pickPrice")).at(0),
                  .gate = spotOf(json.at("gate")),
                  .stairs = spotOf(json.at("stairs"))};
    for (const Json& plot : json.at("plots"))
        plan.plots.push_back(
            {spotOf(plot), plot.at("name"), plot.at("site"), plot.at("building"), plot.value("open", false)});
    for (const Json& cart : json.at("carts"))
        plan.carts.push_back({pointOf(cart.at("at")), offerOf(cart)});
    for (const Json& tree : json.at("trees"))
        plan.trees.push_back(pointOf(tree));
    for (const Json& rock : json.at("rocks"))
        plan.rocks.push_back(pointOf(rock));
    for (const Json& wall : json.at("walls"))
        plan.walls.push_back({pointOf(wall.at("at")), pointOf(wall.at("size"))});
    for (const auto& works : json.at("works").items())
        plan.works.emplace(works.key(), worksOf(works.value()));
    return plan;
}

// The place is worked out once from the target's position, so the target must already be in the
// scene, and the marker does not follow if it moves later. The sum is used as a place under
// `markers`, which should therefore stand at the origin.
Object& markerOf(const Json& entry, const Object& scene, Object& markers) {
    const Vec3 position =
        scene.descendant(entry.at("target").get<std::string>()).position() + pointOf(entry.at("offset"));
    Object& marker = markers.addChild(entry.at("code"), position);
    // With an "area" the marker also gets a trigger of that size, standing on it; without one it
    // is only a point.
    if (entry.contains("area")) {
        const Vec3 size = pointOf(entry.at("area"));
        marker.add<Collider>(BoxShape{size}, Vec3{0, size.y / 2, 0}).isTrigger = true;
    }
    return marker;
}

QuestDataSetting questOf(const Json& entry) {
    QuestDataSetting quest;
    quest.Code = entry.at("code");
    quest.QuestType = named<QuestTypeEnum>(entry.at("type"));
    quest.DescriptionText = entry.at("text");
    quest.TextItemForComplited = entry.value("item", "");
    quest.OpenSomethingAfterComplited = entry.value("opens", "");
    quest.ValueToComplited = entry.value("count", 1);
    quest.WaitTimeToStart = questPause;
    // A quest without "resource" is read as "none". Need and progress are separate objects of one
    // type: a count of 20 with wood gives a need of 20 wood and a progress of 0 wood.
    const auto resource = named<ResursTypeEnum>(entry.value("resource", "none"));
    quest.NeedToComplited = std::make_shared<ResursDataSave>(resource, quest.ValueToComplited);
    quest.ValueResursInner = std::make_shared<ResursDataSave>(resource, 0);
    quest.Reward = std::make_shared<ResursDataSave>(ResursTypeEnum::mainMoney, entry.at("reward").get<int>());
    quest.Icon = loadPicture(entry.at("icon").get<std::string>());
    quest.ShowFingerComplitedQuest = entry.value("finger", false);
    return quest;
}

} // namespace

const TownPlan& townPlan() {
    // Read on the first call. Later calls give the same object, so references to it stay good
    // until the program ends.
    static const TownPlan plan = fromAsset("town/plan.json", planOf);
    return plan;
}

// Keeps the order of the file. Each call adds a new set of markers, so it should run once for a
// scene.
std::vector<QuestDataSetting> readQuests(const Object& scene, Object& markers) {
    return fromAsset("town/quests.json", [&](const Json& list) {
        std::vector<QuestDataSetting> quests;
        for (const Json& entry : list)
            quests.emplace_back(questOf(entry)).Arrow = markerOf(entry, scene, markers);
        return quests;
    });
}

} // namespace dustmark::arcade
