// The two offers to remove advertisements, and the small widgets of the outside services.
#include "content/lobby/canvas_parts.h"
#include "content/lobby/store/store.h"
#include "game/services/chech_internet.h"
#include "game/services/cmp_button_ui.h"
#include "game/services/daily_timer_in_app_shop.h"
#include "game/services/no_ads_windows.h"
#include "game/services/price_text.h"
#include "game/services/promo_slot_controller.h"
#include "game/services/purchaser.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

void addPromise(Object& sheet, std::string name, std::string_view icon, std::string words) {
    Object& line = panel(sheet, std::move(name), Surface::Inset, sized(740, 130));
    image(line, "Icon", icon, at(anchor::left, 76, 0).sized(84));
    // The words start at 140, clear of the icon, which ends at 76 + 42 = 118.
    ui::Text& text = label(line, "Text", std::move(words), TextStyle::Body, filling({140, 12, 24, 12}));
    text.alignment = anchor::left;
    text.fontSize = 38;
}

/// Gives the buy button, which is the last thing on the sheet so far. Under its words stands the store's price, as in
/// the store.
ui::Button& addNoAdsPitch(Object& sheet) {
    // The rays stick out 60 on every side of this node. The sheet reckons with the 380 alone, so
    // the glow takes no extra room from the lines below.
    Object& emblem = node(sheet, "Emblem", sized(380));
    rays(emblem, "Rays", sized(500));
    image(emblem, "Icon", "icons/no_ads", sized(300));
    addPromise(sheet, "Breaks", "icons/tick", "No more breaks between contracts, for good");
    addPromise(sheet, "Rewards", "icons/video", "Videos that pay a reward stay, if you want them");
    ui::Button& buy = button(sheet, "Buy", "REMOVE ADS", Tone::Go, sized(600, 176));
    // The caption moves up by 24 to leave the lower part of the face to the price.
    put(buy.object().child("Text"), at(0, 24).sized(540, 84));
    ui::Text& price = readout(buy.object(), "Price", "", TextStyle::Label, at(0, -44).sized(420, 58));
    // The text is left empty, and `PriceText` is told which product it stands for.
    price.object().add<PriceText>().product = PurchaseHelper::PurchaseTypeEnum::no_ads;
    // No action is bound yet, because the two windows that use the pitch treat the press
    // differently.
    return buy;
}

// "hide" leads only from the shown panel, so a purchase made elsewhere does not end somebody else's pause.
std::shared_ptr<const AnimatorGraph> panelGraph() {
    // The first state, so the panel starts out hidden. It switches off "Window" and not the root:
    // the animator sits on the root and must stay awake to hear "show".
    Clip away{.name = "Hidden"};
    away.active("Window", {{0, false}});
    Clip in = motion::fade("Shown", 0, 1, 0.15f, "Window");
    in.active("Window", {{0, true}});
    Clip out = motion::popOut("Hiding", "Window/Panel");
    // The panel pops out while the whole window fades over the same time. "hideEnd" fires on the
    // last frame, when nothing is to be seen any more.
    out.alpha("Window", {{0, 1}, {out.length, 0}}).event(out.length, "hideEnd");
    // "show" names no state to come from, so it also works while the panel is still hiding. The
    // way from "Hiding" back to "Hidden" needs no trigger; it is taken when the clip ends.
    return graphOf({{away.name, share(away)}, {in.name, share(in)}, {out.name, share(out)}},
                   {{.to = in.name, .trigger = "show", .fade = 0},
                    {.from = in.name, .to = out.name, .trigger = "hide", .fade = 0},
                    {.from = out.name, .to = away.name, .atEnd = true, .fade = 0}});
}

} // namespace

// The services hang on the scene and not on a window, so opening and closing the shop does not
// touch them.
void addStoreServices(Object& scene) {
    Object& store = scene.addChild("Purchaser");
    store.add<Purchaser>();
    store.add<DailyTimerInAppShop>();
}

void addNoAdsPanel(MainUI& canvas) {
    Object& root = hidden(node(canvas.object(), "NO_ADS_popup"));
    canvas.popapWindows = root;
    auto& offer = root.add<NoAdsWindowsUI>();
    auto& animator = root.add<Animator>();
    // Built on the first call and shared from then on. That is possible because the graph is
    // constant; what changes while it plays belongs to the animator.
    static const auto graph = panelGraph();
    animator.graph = graph;
    // Tells the offer that the panel has faded away, not merely that "hide" was asked for.
    animator.on("hideEnd").bind(offer, &NoAdsWindowsUI::hideEnd);

    // The name and the level below the root matter: the clips of `panelGraph` look for "Window"
    // and "Window/Panel".
    Object& window = node(root, "Window");
    makeModal(window);
    window.add<ui::Group>();
    Object& sheet = dialog(window, "Panel", "NO ADS");
    closeButton(sheet, "Close").onPress(offer, &NoAdsWindowsUI::hide);
    // The component gets the button itself; no press is bound here, unlike in `buildNoAdsOffer`.
    offer._adsBtn = addNoAdsPitch(sheet);
}

void buildNoAdsOffer(Object& window) {
    makeModal(window);
    auto& offer = window.add<NoAdsBuyWindows>();
    Object& sheet = dialog(window, "Panel", "RIDE IN PEACE");
    // The same pitch as in the panel, but here the press goes straight to `TryBuyNoAds`.
    addNoAdsPitch(sheet).onPress(offer, &NoAdsBuyWindows::TryBuyNoAds);
    button(sheet, "Close", "PLAY WITH ADS", Tone::Wood, sized(600, 124)).onPress(offer, &NoAdsBuyWindows::Cancel);
}

void addConnectionNotice(Object& parent, Placement place) {
    // The watcher sits on a node that stays on, and the notice is a hidden child of it. On the
    // notice itself the watcher would be switched off together with it.
    auto& watch = node(parent, "ChechInternet").add<ChechInternet>();
    // Narrower than a dialog, so that it does not peep out from behind the one that stops an offline level.
    Object& notice = hidden(panel(watch.object(), "Offline", Surface::Wood, place.sized(840, 190)));
    watch._inetWindows = motion::play(notice, motion::popIn());
    image(notice, "Icon", "icons/wifi_off", at(anchor::left, 96, 0).sized(104));
    // The inset of 310 keeps the words off the button, which reaches 170 + 130 = 300 in from the
    // right edge.
    label(notice, "Text", "NO CONNECTION", TextStyle::Label, filling({160, 30, 310, 30})).alignment = anchor::left;
    button(notice, "Retry", "RETRY", Tone::Go, at(anchor::right, -170, 0).sized(260, 124))
        .onPress(watch, &ChechInternet::ChechInternetAgeen);
}

void addPromoSlot(Object& parent, Placement place) {
    Object& slot = node(parent, "PromoSlot", place.sized(140));
    // Captures the slot by reference, which holds because it is called just twice, inside this
    // function. The artwork names serve as object names too.
    const auto artwork = [&slot](const char* game, const char* picture, const char* title) -> Object& {
        Object& art = image(slot, game, picture, filling()).object();
        readout(art, "Text", title, TextStyle::Small, at(anchor::bottom, 0, 0).sized(180, 46));
        return art;
    };
    auto& promotion = slot.add<PromoSlotController>();
    // Both artworks fill the whole slot, one over the other, and the controller gets the two of
    // them.
    promotion._quillan = artwork("Quillan", "promo/quillan", "QUILLAN");
    promotion._torvash = artwork("Torvash", "promo/torvash", "TORVASH");
    // The slot itself is the button, so a press counts the same whichever artwork is on show.
    promotion._btn = makeButton(slot);
}

void addPrivacySettingsButton(Object& parent, Placement place) {
    ui::Button& pressed = button(parent, "PrivacySettings", "PRIVACY SETTINGS", Tone::Neutral, place);
    auto& privacy = pressed.object().add<CMPButtonUi>();
    // `onPress` gives the button back, so it is bound and stored in one step. The component also
    // gets the face and the caption.
    privacy._button = pressed.onPress(privacy, &CMPButtonUi::OpenCMPButton);
    privacy._image = pressed.object().get<ui::Image>();
    privacy._txt = pressed.object().child("Text").get<ui::Text>();
}

} // namespace dustmark::lobby
