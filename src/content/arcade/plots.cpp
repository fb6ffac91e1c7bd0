// Bare plots and their construction sites.
#include "content/arcade/town_parts.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "game/arcade/buildings/building_construction.h"
#include "game/arcade/buildings/place_for_build.h"
#include "game/arcade/buildings/tool_sellers.h"

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;

/// What a site's board says will stand there.
const std::map<std::string, const char*, std::less<>> comingSoon{
    {"Build_seriff", "SHERIFF"}, {"Build_Update", "OUTFITTER"}, {"Build_blcksmth", "SMITHY"},
    {"Build_lumber", "LUMBER"},  {"Building_mine", "MINE"},     {"Build_sawmill", "SAWMILL"}};

// Each wall is drawn in its own frame, with x running along it from the middle. A wall sets a post
// at its middle and at one end, and the next wall supplies the other corner, so no corner gets two
// posts.
void modelVacantLot(Site& site, Model& m) {
    patch(m, {0, 0.045f, 0}, Vec2{lotSide}, dirt);
    eachWall(m, lotBox, [&](Side, float width) {
        const float half = width / 2;
        for (const float x : {0.f, half})
            m.taperedBox({x, 0, 0}, {0.16f, 0.16f}, {0.12f, 0.12f}, 0.75f, paleWood);
        // The rope sags from 0.62 at the posts to 0.45 halfway between them; mirroring draws the
        // other half of the wall.
        m.mirrored([&] { m.tube({{0, 0.62f, 0}, {half / 2, 0.45f, 0}, {half, 0.62f, 0}}, 0.03f, 0.03f, cream, 3); });
        m.sheet({{half, 0.75f, 0}, {half - 0.36f, 0.66f, 0}, {half, 0.52f, 0}}, red);
    });
    for (const Vec3& stray : {Vec3{-1.6f, 0.05f, 1.2f}, Vec3{1.7f, 0.05f, 0.4f}, Vec3{1.2f, 0.05f, 0.9f}})
        m.rock(stray, Vec3{m.random.range(0.16f, 0.3f)}, stone);
    site.add({.kind = "bush", .at = {-1.5f, 0, -0.4f}, .scale = 0.5f});
    site.add({.kind = "signpost", .at = {0.2f, 0, -1.2f}, .scale = 0.85f, .sign = translated("VACANT")});
}

void modelSite(Site& site, Model& m, std::string_view name) {
    constexpr Vec3 frame{4.6f, 2.4f, 3.6f};
    patch(m, {0, 0.045f, 0}, Vec2{lotSide}, dirt);
    {
        // This shifts the house back by 0.6 until the closing brace. The planks and the board
        // after it are placed from the middle of the plot again.
        const auto house = m.at({0, 0, 0.6f});
        deck(site, {0, 0.25f, 0}, {frame.x + 0.2f, frame.z + 0.2f});
        eachWall(m, frame, [&](Side side, float width) {
            const float half = width / 2;
            m.block({half, 0, 0}, {0.2f, frame.y, 0.2f}, wood);
            // The front gets its corner post and nothing more, so the frame stays open towards the
            // viewer.
            if (side == Side::Front)
                return;
            m.box({0, frame.y, 0}, {width + 0.3f, 0.18f, 0.18f}, paleWood);
            spread(-half / 2, half / 2, 1, [&](float x) { m.block({x, 0, 0}, {0.12f, frame.y, 0.12f}, paleWood); });
            // The back wall is boarded five high and the sides two, which makes the house look
            // half built.
            for (int board = 0; board < (side == Side::Back ? 5 : 2); ++board)
                m.box({0, 0.42f + board * 0.32f, -0.1f}, {width, 0.29f, 0.06f}, weathered(m, wood, 0.12f));
        });
        ladder(m, {1.4f, 0.25f, 0.7f}, {1.4f, frame.y + 0.3f, 1.7f});
    }
    // The planks lie 0.1 apart and are 0.09 thick, so they don't cut into each other. The
    // remainder makes the pile untidy in the same way each time: the angles are -5, 2, -2, 5 and
    // 1.
    for (int board = 0; board < 5; ++board)
        m.box({-1.4f, 0.12f + board * 0.1f, -2.05f}, {2, 0.09f, 0.7f}, weathered(m, paleWood, 0.12f),
              {0, board * 7 % 11 - 5, 0});
    site.add({.kind = "barrel", .at = {-1.4f, 0.25f, 1.2f}, .scale = 0.7f});
    for (const float x : {0.4f, 2.3f})
        m.block({x, 0, -2.3f}, {0.12f, 1.5f, 0.12f}, darkWood);
    const auto leaning = m.at({1.35f, 1.15f, -2.42f}, {15, 0, 0});
    signboard(m, {}, {2.5f, 0.75f}, translated(std::string{name}), cream, darkLeather);
}

// The template for a site under construction. A building missing from the table gets a board
// reading SOON, so a new one works before it has an entry. The solid box is the same as the vacant
// plot's, so the blocked ground doesn't change when work starts.
void buildSite(Object& root, const std::string& building) {
    const auto name = comingSoon.find(building);
    addRisingModel(root,
                   [&](Site& site, Model& m) { modelSite(site, m, name == comingSoon.end() ? "SOON" : name->second); });
    addSolid(root, {}, lotBox);
    // The construction component is created inside this call, because the sign stores its
    // background in it.
    addPriceSign(root, root.add<BuildingConstruction>(), {leftPad.x, 2.2f, -2.2f});
    addPad(root, "Pay", leftPad, "icons/town").add<ColliderBuildConstructor>();
}

} // namespace

// The rules place the background in metres, so this canvas is in metres and what is on it is scaled down.
void addPriceSign(Object& parent, PaidBuilding& building, Vec3 position) {
    constexpr float centimetre = 0.01f;
    Object& sign = addSign(parent, "Canvas_price", position, {2, 2});
    sign.setLocalScale(1.1f);
    throbbing(sign).add<ui::Group>();
    Object& background = panel(sign, "Background", Surface::Shade, sized(190, 90));
    // At this scale the background's 190 by 90 units become 1.9 by 0.9 metres, before the sign's
    // own factor of 1.1.
    background.setLocalScale(centimetre);
    building._backGroundImage = background.get<ui::Rect>();
    // Rows count from 0 but their names from 1, so Res_price_1 is the lowest, at 0.45, followed by
    // 1.25 and 2.05. A row is 80 units or 0.8 metres high, so neighbours touch without
    // overlapping.
    for (int row = 0; row < 3; ++row) {
        Object& line = node(sign, "Res_price_" + std::to_string(row + 1), at(0, 0.45f + 0.8f * row).sized(190, 80));
        line.setLocalScale(centimetre);
        addIconAndNumber(line, "res_icon", "Text");
    }
}

void addPlots(Object& builds) {
    for (const TownPlan::Plot& planned : townPlan().plots) {
        Object& root = builds.addChild(planned.name, planned.at);
        auto& plot = root.add<PlaceForBuild>();
        plot.CanBuilding = planned.open;
        // This must equal the name under which registerSites registers the template, without its
        // "Arcade/" prefix; both read it from the same plan entry.
        plot.NameStroika = planned.site;
        plot.NameCompliteBuild = planned.building;
        plot.ResursNeed = costsOf(planned.costs);
        plot.vacantLook = addModel(root, "Vacant", "Vacant", modelVacantLot);
        // The box hangs from the vacant look and not from the plot, so it belongs to that look and
        // goes where it goes.
        addSolid(*plot.vacantLook, {}, lotBox);
    }
    // The trader's stand is a place without a site, a cost or a vacant look; those fields keep
    // their defaults. What it sells, the axe and its price, is in the component added below.
    Object& stand = builds.addChild("Place_trader_1", townPlan().trader);
    stand.add<PlaceForBuild>().NameCompliteBuild = "Trader";
    const ResursData price = townPlan().axePrice;
    stand.add<TemporarySellerToolsData>().Data =
        std::make_shared<BlackSmitDataSave>(ToolsTypeEnum::AXE, price.ResursType, price.Count);
}

// Each plot has a site of its own name, because the save tells sites apart by name.
void registerSites() {
    for (const TownPlan::Plot& plot : townPlan().plots)
        registerTemplate("Arcade/" + plot.site,
                         [building = plot.building](Object& root) { buildSite(root, building); });
}

} // namespace dustmark::arcade
