// The frame of the hero shop: the room, the model, the tabs and the counters.
#include "content/kit/widgets/flights.h"
#include "content/lobby/shop/shop_pages.h"
#include "content/lobby/shop/shop_windows.h"
#include "engine/render/camera.h"
#include "game/core/entities_locator.h"
#include "game/core/layers.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/shop/new_shop_controllet.h"
#include "game/ui/shop/popap_hero_twist_lobby.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using Page = BtnShopPage::PageTypeEnum;

// The hero stands slightly turned away from the front until the player turns him.
constexpr float restingHeading = -18;

/// While its object shows, the model's camera looks closely at the face.
class CloseUp : public Component {
public:
    // The usual place is read once, at construction, so the camera must already stand where it
    // should return to.
    explicit CloseUp(Camera& camera) : _camera(camera.object()), _usual(_camera->localPosition()) {}

private:
    static constexpr Vec3 close{0, 1.9f, 2.7f};

    void onEnable() override { moveTo(close); }
    void onDisable() override { moveTo(_usual); }
    void moveTo(Vec3 place) {
        // Nothing is moved when the reference is empty, as it may be when the page is hidden
        // during teardown.
        if (!_camera)
            return;
        // A move still under way is ended first; otherwise a quick change of tabs would leave two
        // moves pulling the camera to different places.
        tween::kill(*_camera);
        tween::localMove(*_camera, place, 0.4f);
    }

    // This must stay declared before the usual place, because members are initialised in the order
    // of declaration and the second reads its value through the first.
    Ref<Object> _camera;
    Vec3 _usual;
};

/// Whichever button opened the shop, its close button leads back to the play page.
void returnToPlay(NewShopControllet&) {
    // Without a footer there is no page to return to, and the shop merely closes.
    const Ref<FooterBtnController> footer = EntitiesLocator::Instance().footerController;
    if (!footer)
        return;
    // Everything is closed before the play page is selected; the other way round, the page just
    // opened would be closed too.
    footer->CloseAll();
    footer->select(FooterBtnController::TypeBtnEnum::scope);
}

// Needs the face page and the "Room" image to exist already, since it attaches to the one and
// takes its depth from the other.
void addModel(NewShopControllet& shop, Object& window) {
    const Placement place = at(anchor::top, 0, -560).sized(1000, 730);
    const HeroStage stage = addHeroStage(window, shop.object(), place, layers::ShopPreview);
    shop.model = stage.model;
    shop.HeroAnim = stage.animator;
    // The close-up sits on the face page's own object, so opening and leaving that tab moves the
    // camera without any call from the tabs.
    shop.PageFace->object().add<CloseUp>(stage.preview.camera);

    Object& area = stage.preview.image.object();
    // The preview is created after the pages and would cover them. It is moved to just above the
    // room, which leaves the shelf and the pages in front.
    area.setSiblingIndex(window.child("Room").siblingIndex() + 1);
    // The image has to take touches for the trigger below to hear the finger go down and up, which
    // drives the turning of the turntable.
    stage.preview.image.takesTouches = true;
    stage.turntable.setLocalAngles({0, restingHeading, 0});
    auto& twist = area.add<PopapHeroTwistLobby>();
    twist._cont_y = stage.turntable;
    auto& finger = area.add<ui::PointerTrigger>();
    finger.down.bind(twist, &PopapHeroTwistLobby::PointEnter);
    finger.up.bind(twist, &PopapHeroTwistLobby::PointExit);
    shop._twistHeroArea = twist;
}

// A template, because the three pages are of different types and the function needs their own
// members. It ties tab and page together: the tab knows its page, its type and the shop, the shop
// lists the tab, and the page gets the attention badge that hangs on the tab.
template <class ShopPage>
void addTab(NewShopControllet& shop, Object& tabs, ShopPage& page, Page type, std::string name, std::string_view icon,
            std::string caption) {
    Object& face = iconButton(tabs, std::move(name), icon, std::move(caption), Tone::Wood, sized(336, 124)).object();
    auto& tab = face.add<BtnShopPage>();
    tab._pageType = type;
    tab._newShopControllet = shop;
    tab._myPage = page.object();
    tab._myLightingLine = put(highlight(face, "Line"), filling({-10, -6, -10, -12}));
    tab._colorDisable = rgb(0x9C8B80);
    shop._allBtnPage.push_back({tab, type});
    page._attemptPage = hidden(badge(face, "Attention"));
}

} // namespace

void buildHeroShop(Object& root) {
    auto& shop = hidden(root).add<NewShopControllet>();
    Object& window = canvas(root, "Window", sorting::page);
    shop._canvasGroup = window.add<ui::Group>();
    // The fade runs on unscaled time, so the shop still opens while the game's time is stopped.
    playsOnDemand(root, motion::fade("open", 0, 1, 0.2f, "Window")).unscaledTime = true;

    dim(window, 1);
    image(window, "Room", "shop/room", at(anchor::top, 0, -shelfTop / 2).sized(1600, shelfTop));
    panel(window, "Shelf", Surface::Wood, filling({-50, -50, -50, shelfTop - 60}));
    Object& tabs = row(window, "Tabs", 14, at(anchor::top, 0, -shelfTop + 48).sized(1060, 124));

    // Pages come first, then the model, which needs the face page, then the tabs, which need all
    // three.
    shop.PageHero = addSkinPage(window);
    shop.PageFace = addFacePage(window);
    shop.PageRiffle = addRiflePage(window);
    addModel(shop, window);
    addTab(shop, tabs, *shop.PageHero, Page::CHAR, "Tab_skins", "icons/hero", "HERO");
    addTab(shop, tabs, *shop.PageFace, Page::FACE, "Tab_faces", "faces/face_1", "FACE");
    addTab(shop, tabs, *shop.PageRiffle, Page::GUN, "Tab_rifles", "icons/rifle", "RIFLE");
    sameCaptionSize(tabs, {&tabs.child("Tab_skins"), &tabs.child("Tab_faces"), &tabs.child("Tab_rifles")});

    shop.MoneyTo = addBalance(window, "Money", "icons/money", MoneyTextChecker::MonetTypeEnum::MONEY, -180);
    shop.GoldTo = addBalance(window, "Gold", "icons/gold", MoneyTextChecker::MonetTypeEnum::GOLD, -496);
    // Two handlers are bound to one press: the shop closes itself, and the footer is led back to
    // the play page.
    closeButton(window, "Close_shop", at(anchor::topLeft, 95, topRow).sized(124))
        .onPress(shop, &NewShopControllet::CloseShop)
        .onPress(shop, returnToPlay);
    // The flights are made last, so that flying icons pass over the pages and the counters.
    shop.ParticlesFx = flights(window);
}

} // namespace dustmark::lobby
