/*
 * Builds the modal reward window as a tree of named objects and stores the pieces its
 * FillBoxWindowsNew component needs in that component's fields. A hero page and a rifle page share
 * one card below a live preview, with an advert button and a refusal under the card. Presses and
 * advert events go to the component. The clips of a single animator address objects by path from
 * the root, so renaming a node here means changing the clip paths too. Three of the four clips end
 * by raising "closed", which is bound back to the component.
 */
#include "content/lobby/shop/shop_parts.h"
#include "content/lobby/shop/shop_windows.h"
#include "game/core/layers.h"
#include "game/ui/shop/fill_box_windows_new.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// Heights from the card's centre. The showcase, 660 tall around 190, ends at -140, and the facts
// of both pages end at -525.
constexpr float showcaseLevel = 190, factsLevel = -330;

void addShowcase(FillBoxWindowsNew& box, Object& card) {
    Object& showcase = node(card, "Showcase", at(0, showcaseLevel).sized(780, 660));
    box._backGroundColor = image(showcase, "Back", "", filling());
    box._backGroundColor->keepsAspect = false;
    image(showcase, "Glow", "skin/glow", sized(640)).color = ink::cream.withAlpha(0.6f);

    const HeroStage stage = addHeroStage(showcase, box.object(), sized(780, 660), layers::RewardPreview);
    box.model = stage.model;
    box._heroForCamera = stage.turntable;
    sway(stage.turntable, 0, 32);

    // A rifle's origin is its grip, a little behind its middle.
    Object& swivel = stage.preview.stage.addChild("Swivel", {0, 1, 0});
    sway(swivel, -90, 30);
    // sway writes the whole rotation of the object it turns, with zero for the other two axes, so
    // the fixed tilt of -20 degrees needs this child of its own.
    Object& mount = swivel.addChild("Mount", {}, euler(-20, 0, 0));
    mount.setLocalScale(1.95f);
    // The scale above also stretches this offset: -0.3 becomes -0.585 in the swivel's units.
    box._riffleForCamera = mount.addChild("Riffle", {0, -0.05f, -0.3f});
}

Object& addHeroPage(Object& card) {
    Object& page = node(card, "Hero_page");
    readout(page, "Text_name", "", TextStyle::Heading, at(-90, -195).sized(580, 90)).alignment = anchor::left;
    pill(page, "health", "icons/health", at(285, -195).sized(200, 72)).object().name = "Text_value";
    // Three tiles of 250 and two gaps of 15 make exactly 780, the showcase's width.
    Object& perks = row(page, "perks", 15, at(0, factsLevel - 60).sized(780, 270));
    for (int perk = 1; perk <= perksOfASkin; ++perk) {
        Object& tile = panel(node(perks, fmt::format("Fill_perk_{}", perk), sized(250, 270)), "bck", Surface::Inset);
        readout(tile, "Text_name", "", TextStyle::Note, at(anchor::top, 0, -38).sized(220, 44)).wraps = false;
        image(tile, "Image", "", at(0, 8).sized(124));
        readout(tile, "Text_value", "", TextStyle::Label, at(anchor::bottom, 0, 44).sized(220, 60)).color = ink::green;
    }
    return page;
}

// shop_pages.h declares an addRiflePage with the same parameter in the enclosing namespace.
// Including that header here would make the call in buildRewardBox ambiguous.
Object& addRiflePage(Object& card) {
    Object& page = node(card, "Riffle_page");
    readout(page, "Text_lvl", "", TextStyle::Heading, at(0, showcaseLevel - 270).sized(500, 90));
    cover(node(page, "Plate", at(0, factsLevel - 12).sized(780, 366)), Surface::Plain).color = ink::brown;
    struct Fact {
        const char *name, *icon, *caption;
    };
    constexpr Fact facts[] = {{"damage", "icons/damage", "DAMAGE"},
                              {"critical", "icons/skull", "CRITICAL"},
                              {"stable", "icons/crosshair", "STABILITY"},
                              {"bullets", "icons/bullet", "BULLETS"}};
    // The rows are centred at -216, -300, -384 and -468. At 78 tall with a step of 84 they leave
    // 18 units of the plate free above the first and below the last.
    float height = factsLevel + 114;
    for (const Fact& fact : facts) {
        Object& line = put(addStatLine(page, fact.name, fact.icon, fact.caption, {660, 78}), at(-25, height));
        image(line.child("Text_value"), "Arrow_green", "shop/arrow_better", at(anchor::right, 36, 0).sized(52));
        height -= 84;
    }
    return page;
}

/// It ends the window.
Clip closing(std::string name, float length) {
    constexpr float fade = 0.35f;
    Clip clip{.name = std::move(name), .length = length};
    // The opacity holds at 1 until the last 0.35 seconds, so a clip of 0.9 seconds starts to fade
    // at 0.55.
    clip.alpha("Window", {{0, 1}, {length - fade, 1}, {length, 0}});
    return clip.event(length, "closed");
}

// Gives graphOf four states and no transitions, so no clip leads to another by itself. Each state
// takes the name of its clip.
std::shared_ptr<const AnimatorGraph> boxAnimation() {
    Clip in{.name = "Filbox_window_new_In", .length = 1.2f};
    in.uniformScale("Window/Card", {{0, 0.2f}, {0.45f, 1, Ease::OutBack}});
    // The refusal stays at scale zero for 0.9 seconds and is full size at 1.2, well after the card
    // has settled at 0.45.
    in.uniformScale("Window/Button_cancel", {{0, 0}, {0.9f, 0}, {1.2f, 1, Ease::OutBack}});

    Clip out = closing("Filbox_window_new_Out", 0.9f);
    out.uniformScale("Window/Card", {{0, 1}, {0.3f, 1.08f}, {0.9f, 0, Ease::InBack}});
    for (const char* answer : {"Window/Button_ads", "Window/Button_cancel", "Window/Last_chance"})
        out.uniformScale(answer, {{0, 1}, {0.15f, 0}});

    Clip burn = closing("Filbox_window_new_No1", 3);
    // The flames rise to 0.4 of their height, sink to 0.32 and reach full height at 2.7 seconds,
    // just after the window's fade has begun at 2.65.
    burn.scale("Window/Card/Flames",
               {{0, {0.6f, 0, 1}}, {0.8f, {1, 0.4f, 1}}, {1.2f, {0.92f, 0.32f, 1}}, {2.7f, {1, 1, 1}}});

    Clip countdown = closing("Filbox_window_new_No2", 5);
    // The bar is built inactive, so the clip has to switch it on. Its fill falls evenly and stands
    // at one half after 2.5 seconds.
    countdown.active("Window/Last_chance", {{0, true}});
    countdown.fill("Window/Last_chance/Fill", {{0, 1}, {countdown.length, 0, Ease::Linear}});

    std::vector<AnimatorGraph::State> states;
    for (const Clip& clip : {in, out, burn, countdown})
        states.push_back({.name = clip.name, .clip = share(clip)});
    return graphOf(std::move(states));
}

/// An arrow that bobs towards the left edge of the button whose icon it is given, and shows with that icon.
void addNudge(Object& icon) {
    auto& nudge = icon.add<TutorSinMove>();
    nudge.cloneBtn = node(icon, "Nudge_rest", at(-230, 0)).get<ui::Rect>();
    nudge.tip = image(icon, "Nudge", "icons/arrow_right", sized(110)).rect();
    nudge.animAxis = {1, 0};
}

void addAnswers(FillBoxWindowsNew& box, Object& window) {
    ui::Button& claim = button(window, "Button_ads", "GET IT", Tone::Advert, at(0, -610).sized(580, 170));
    AdsCheckerOnButton& advert = runsAdvert(claim, "bundle");
    advert._eventAfterStart.bind(box, &FillBoxWindowsNew::StartShowAds);
    advert._compliteAds.bind(box, &FillBoxWindowsNew::BundleForAdsComplited);
    advert._eventCancel.bind(box, &FillBoxWindowsNew::OnCancelAds);
    box._btnForAds = claim.object();
    // Has to follow runsAdvert, which sets _adsYes and copies the icon for its clock. An arrow
    // added earlier would be copied along with it.
    addNudge(*advert._adsYes);

    const Placement below = at(0, -780);
    box._btnCancel = textButton(window, "Button_cancel", "NO, THANKS", below)
                         .onPress(box, &FillBoxWindowsNew::CancelBandle)
                         .object();
    // fillBar hands back the moving fill, so its parent is the whole bar. It lies where the
    // refusal stands and waits for the countdown clip.
    Object& fuse = hidden(*fillBar(window, "Last_chance", ink::red, below.sized(580, 70)).object().parent());
    label(fuse, "Text", "LAST CHANCE!", TextStyle::Label, filling(8));
}

} // namespace

void buildRewardBox(Object& root) {
    auto& box = root.add<FillBoxWindowsNew>();
    Object& window = canvas(root, "Window", sorting::modal);
    box._canvasGroop = window.add<ui::Group>();
    dim(window).color = rgb(0x1C4A4E);
    rays(window, "Rays", at(0, 240).sized(2200), ink::cream.withAlpha(0.35f));

    Object& card = panel(window, "Card", Surface::Framed, at(0, 140).sized(920, 1210));
    addShowcase(box, card);
    box._heroPage = addHeroPage(card);
    box._rifflePage = addRiflePage(card);
    ribbon(*box._heroPage, "Title", "NEW HERO!", at(anchor::top, 0, -14));
    ribbon(*box._rifflePage, "Title", "NEW RIFLE!", at(anchor::top, 0, -14));
    ui::Image& flames = image(card, "Flames", "shop/flames", at(anchor::bottom, 0, -10).sized(1040, 1300));
    // With the pivot on the lower edge the flames grow upwards when the clip scales them. The zero
    // scale below keeps them unseen until then.
    flames.rect().setPivot(anchor::bottom);
    flames.object().setLocalScale(0);
    addAnswers(box, window);

    auto& animator = root.add<Animator>();
    animator.graph = boxAnimation();
    // One handler serves all three closing clips and is bound without an argument, so the event
    // alone does not tell which of them ended.
    animator.on("closed").bind(box, &FillBoxWindowsNew::OnAnimationEndForAdsComplited);
}

} // namespace dustmark::lobby
