// The level's loot: the pieces that fall out of the dead, their icons, and the backpack with the counters.
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/lobby/canvas_parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/loot/loot_system_controller.h"
#include "game/combat/loot/loot_system_ui.h"
#include "game/core/layers.h"
#include "game/ui/back_pack_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// The object from glowing is held in a named local so that it lives until the last shape has been
// added; as an unnamed temporary it would end before the first extrude.
void modelCoin(Model& m) {
    const auto shining = m.glowing(0.5f);
    m.extrude({}, circleOutline(0.19f, 10), 0.06f, rgb(0xEAF4FF), 0.015f);
    // The star is thicker than the disc, 0.075 against 0.06, so its faces do not coincide with the
    // disc's and it stands out as relief.
    m.extrude({}, starOutline(0.13f, 0.06f), 0.075f, palette::green);
}

void modelIngot(Model& m) {
    const auto shining = m.glowing(0.5f);
    m.taperedBox({0, -0.07f, 0}, {0.44f, 0.22f}, {0.34f, 0.13f}, 0.14f, rgb(0xFFB61E));
}

MeshPtr cardMesh(const std::string& colourName, Color colour) {
    // The key carries the colour's name and not its value, so two different colours must not come
    // under one name.
    return cachedMesh("Card " + colourName, [&](Model& m) {
        const auto shining = m.glowing(0.5f);
        // The three layers shrink in outline while they grow in thickness, 0.04, 0.05 and 0.06, so
        // the frame, the coloured field and the star all show.
        m.box({}, {0.34f, 0.46f, 0.04f}, palette::cream);
        m.box({}, {0.28f, 0.4f, 0.05f}, colour);
        m.extrude({}, starOutline(0.11f, 0.05f), 0.06f, palette::cream);
    });
}

Builder pieceOf(MeshPtr mesh) {
    // The mesh is captured by value, which keeps it alive for as long as the builder may be run.
    return [mesh](Object& root) {
        root.layer = layers::ForNotBULLET;
        root.add<MeshRenderer>(mesh).castsShadow = false;
        // The collider is a plain box of the mesh's bounds, so a coin bounces as a flat block.
        root.add<Collider>(BoxShape{mesh->bounds().size()}).bounciness = 0.35f;
        auto& body = root.add<Body>();
        body.mass = 4;
        // It is thrown with more spin than the eye can follow.
        body.angularDrag = 3;
    };
}

Builder iconOf(std::string picture) {
    return [picture](Object& root) {
        put(root, at(anchor::bottomLeft, 0, 0).sized(84)).add<ui::Image>().picture = loadPicture(picture);
    };
}

BackPackUI& addBackPack(Object& canvas) {
    using Colour = CardsData::CardTypeEnum;
    Object& holder = node(canvas, "BackPack", at(anchor::topRight, -110, -250).sized(140));
    auto& pack = holder.add<BackPackUI>();
    image(holder, "Image_end", "icons/backpack");
    pack.Slots = node(holder, "Slots");
    pack.CardSprite = {{loadPicture("icons/card_blue"), Colour::blue},
                       {loadPicture("icons/card_yellow"), Colour::yellow},
                       {loadPicture("icons/card_pink"), Colour::pink}};

    Clip claim{.name = "BackPack_claim", .length = 0.3f};
    // The swell peaks at 1.25 after 0.08 seconds and ends at the size it began with, so the claim
    // can be played again and again without drift.
    claim.uniformScale("Image_end", {{0, 1}, {0.08f, 1.25f}, {0.3f, 1}});
    pack.Anim = holder.add<Animator>();
    pack.Anim->graph = graphOf({{.name = "Idle"}, {.name = claim.name, .clip = share(claim)}});
    return pack;
}

/// With its counter, which is the next slot under the backpack.
LootSystemController& addDropper(Object& scene, BackPackUI& pack, const std::string& name, const char* icon) {
    // The count is taken before pill adds this counter to the slots. The first counter gets -110,
    // the second -194 and the third -278, so reading it any later would leave a gap.
    const float y = -110 - 84.f * static_cast<float>(pack.Slots->childCount());
    auto& screen = node(*pack.object().parent(), name).add<LootSystemUI>();
    screen.moneyCounterLabel = pill(*pack.Slots, name, icon, at(-4, y).sized(190, 66));
    // The flight's end is looked up by the name just given to the pill, so both must use the same
    // one.
    screen._endPosition = pack.Slots->child(name).child("Icon");
    screen.canvasParticlePref = {"Icon", iconOf(icon)};

    auto& dropper = scene.addChild(name).add<LootSystemController>();
    dropper.UI = screen;
    return dropper;
}

} // namespace

// The order of the three droppers is the order of their counters, from the top: money, gold,
// cards. Coins and ingots get their world piece here, while the card pieces and their icons are
// registered as templates, one for each colour, in registerLootCards.
void addLoot(Object& canvas, Object& scene, GameController& controller) {
    BackPackUI& pack = addBackPack(canvas);
    controller.LootSystemMoney = addDropper(scene, pack, "LootMoney", "icons/money");
    controller.LootSystemMoney->worldParticlePref = {"Coin", pieceOf(cachedMesh("Loot coin", modelCoin))};
    controller.LootSystemGold = addDropper(scene, pack, "LootGold", "icons/gold");
    controller.LootSystemGold->worldParticlePref = {"Ingot", pieceOf(cachedMesh("Loot ingot", modelIngot))};
    controller.LootSystemCard = addDropper(scene, pack, "LootCards", "icons/card_blue");
    // The backpack gets the image at which the card icons end their flight, so the card dropper
    // must be made first.
    pack.ImageIconCard = controller.LootSystemCard->UI->_endPosition->get<ui::Image>();
}

void registerLootCards() {
    const std::pair<std::string, Color> colours[] = {
        {"blue", ink::blue}, {"yellow", ink::gold}, {"pink", rgb(0xF06AB4)}};
    for (const auto& [name, colour] : colours) {
        // The colour's name completes both template paths and the icon's path, so a renamed colour
        // needs a picture and callers that agree with it.
        registerTemplate("prebaf/Loot_particles/Res_heroCard_snip_" + name, pieceOf(cardMesh(name, colour)));
        registerTemplate("prebaf/Loot_particles/Canvas money particle card_" + name, iconOf("icons/card_" + name));
    }
}

} // namespace dustmark::lobby
