#pragma once

#include "game/ui/shop/shop_common.h"

namespace dustmark {

class Animator;
class NewShopControllet;
class PageFaceShop;
class PageHeroSkinShop;
class PageRiffleShop;
class PopapHeroTwistLobby;
class UIResourceParticlesFx;
namespace ui {
class Group;
} // namespace ui

/// A tab of the hero shop, on its button.
class BtnShopPage : public Component {
public:
    enum class PageTypeEnum { CHAR, FACE, GUN };

    PageTypeEnum _pageType = PageTypeEnum::CHAR;
    Ref<NewShopControllet> _newShopControllet;
    Ref<Object> _myPage, _myLightingLine;
    /// The button's tint while its page is shown, and while it is not.
    Color _colorNorman, _colorDisable;

    void ShowPage() { setShown(true); }
    void HidePage() { setShown(false); }

private:
    void onCreate() override;
    void setShown(bool shown);
};

struct PageBtnData {
    Ref<BtnShopPage> Btn;
    BtnShopPage::PageTypeEnum PageType = BtnShopPage::PageTypeEnum::CHAR;
};

/// The root of the hero shop: a turnable model of the hero over the tabs of skins, faces and rifles. The lobby and the
/// footer each make one at the top of the scene, keep it, and hide it by deactivating it.
class NewShopControllet : public Component {
public:
    /// The one that was made or opened last.
    static inline Ref<NewShopControllet> Instance;

    std::vector<PageBtnData> _allBtnPage;
    Ref<PopapHeroTwistLobby> _twistHeroArea;
    Ref<ui::Group> _canvasGroup;
    PreviewHero model;
    Ref<Animator> HeroAnim;
    Ref<PageHeroSkinShop> PageHero;
    Ref<PageRiffleShop> PageRiffle;
    Ref<PageFaceShop> PageFace;
    Ref<UIResourceParticlesFx> ParticlesFx;
    /// Where spent money and gold fly from.
    Ref<Object> MoneyTo, GoldTo;

    void OpenShop();
    void CloseShop();
    void ClickPage(BtnShopPage::PageTypeEnum pageType);
    void CheckAllAttendens();
    void RefrashBaseData();
    void RefrashRiffleData();
    /// Dresses the model in what is worn.
    void SwichHeroUi(bool playAnim);
    void PlayAnumUpgrade();

private:
    void onCreate() override { Instance = this; }
    void onEnable() override { RefrashBaseData(); }
};

} // namespace dustmark
