/*
 * Shows one tab of the hero shop at a time and passes redraws on to the pages of skins and rifles.
 * A tab's button calls ClickPage, which switches each tab's page, lighting line and tint together.
 * The pages find the window, its model and its particles through the shared Instance, so that must
 * be set before they refresh.
 */
#include "game/ui/shop/new_shop_controllet.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"
#include "game/ui/shop/page_face_shop.h"
#include "game/ui/shop/page_hero_skin_shop.h"
#include "game/ui/shop/page_riffle_shop.h"
#include "game/ui/shop/popap_hero_twist_lobby.h"

namespace dustmark {

using Page = BtnShopPage::PageTypeEnum;

void BtnShopPage::onCreate() {
    object().get<ui::Button>().pressed.replace(*this, [this] { _newShopControllet->ClickPage(_pageType); });
}

void BtnShopPage::setShown(bool shown) {
    object().get<ui::Image>().color = shown ? _colorNorman : _colorDisable;
    _myPage->setActive(shown);
    _myLightingLine->setActive(shown);
}

void NewShopControllet::OpenShop() {
    // Set first, because two windows can exist and the pages must reach the one being opened.
    Instance = this;
    ClickPage(Page::CHAR);
    _canvasGroup->alpha = 0;
    object().setActive(true);
    object().get<Animator>().playFrom("open", 0);
    CheckAllAttendens();
}

void NewShopControllet::CloseShop() {
    object().setActive(false);
    MainUI& lobby = *shop::level().MainUI;
    if (lobby.ShopButton)
        lobby.ShopButton->get<ui::Button>().interactable = true;
    lobby.CheckShopAttendens();
}

void NewShopControllet::ClickPage(Page pageType) {
    for (const PageBtnData& tab : _allBtnPage) {
        if (tab.PageType == pageType)
            tab.Btn->ShowPage();
        else
            tab.Btn->HidePage();
    }
    // True for the faces tab only.
    _twistHeroArea->restFor(pageType == Page::FACE);
}

void NewShopControllet::CheckAllAttendens() {
    PageFace->SetAttendens(StaticSetting::FaceCanBuyAny());
    PageRiffle->SetAttendens(false);
}

void NewShopControllet::RefrashBaseData() {
    // Both refreshes end in SwichHeroUi without its animation, so the model is dressed here too.
    PageHero->RefreshHeroSkinData(false, true);
    RefrashRiffleData();
}

void NewShopControllet::RefrashRiffleData() {
    PageRiffle->RefreshHeroRiffleData(false);
}

void NewShopControllet::SwichHeroUi(bool playAnim) {
    model.dressAsWorn();
    // Without the animation, whatever the model is playing goes on.
    if (playAnim)
        HeroAnim->playFrom("Hero_inventory_select", 0);
}

void NewShopControllet::PlayAnumUpgrade() {
    HeroAnim->playFrom("Hero_inventory_up", 0);
}

} // namespace dustmark
