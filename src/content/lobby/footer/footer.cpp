/*
 * Builds the bar of five tabs along the foot of the screen and the tutorial overlays that go with
 * it. `addView` runs first, because it loads the pictures and sets the prefabs on the view that
 * `addTab` then reads from. Each tab adds itself to the view's list and returns its button, which
 * is bound to the controller. Two of those buttons are kept, so that overlays can be handed the
 * very tab to press.
 */
#include "content/lobby/footer/footer.h"

#include "content/lobby/canvas_parts.h"
#include "content/lobby/tutorial_overlay.h"
#include "game/ui/footer/canvas_main_footer.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using Footer = FooterBtnController;

constexpr float tabHeight = 176;
constexpr float rowWidth = 1080;
/// Far enough for the selected icon, which stands above the bar.
constexpr int slideDistance = 280;
constexpr ui::Insets tabBorders{40, 12, 40, 40};

void buildLock(Object& root) {
    put(root, at(0, 4).sized(84)).add<ui::Image>().picture = loadPicture("icons/lock");
}

void buildBadge(Object& root) {
    put(root, at(anchor::topRight, -38, -20).sized(60));
    motion::play(badge(root, "Dot", "!", {}), motion::pulse());
}

void buildGlare(Object& root) {
    // The mask cuts the streak off at the root's bounds, which lie 10 inside the parent at the
    // sides.
    put(root, filling({10, 0, 10, 10})).add<ui::Mask>();
    image(root, "Streak", "footer/glare").object().add<Glare>();
}

ui::Button& addTab(CanvasMainFooter& view, Object& tabs, std::string name, std::string_view icon, std::string title) {
    Object& tab = node(tabs, std::move(name), at(anchor::bottomLeft, 0, 0).sized(view.buttonWidthMinMax.x, tabHeight));
    // Every tab starts in the same corner at the least width. With the pivot at the bottom left, a
    // change of width moves the right edge and leaves the left one where it is.
    tab.get<ui::Rect>().setPivot(anchor::bottomLeft);
    auto& back = tab.add<ui::Image>();
    back.picture = view.unselectedBack;
    back.slices = tabBorders;

    auto& page = tab.add<CanvasMainFooterButton>();
    // In a holder of its own the icon can hop while the tab changes its width.
    Object& holder = node(tab, "IconPlace", at(anchor::top, 0, 0));
    page.mainIcon = image(holder, "Icon", icon, at(0, page.iconMinMaxY.x).sized(124)).rect();
    page.nameLabel = label(tab, "Name", std::move(title), TextStyle::Label, across(anchor::bottom, 44, 56, 22));
    page.nameLabel->fontSize = 40;
    // The tab starts in its unselected look: the plain back, the icon at its first height and no
    // name.
    hidden(page.nameLabel->object());
    page.MainButton = makeButton(tab);
    // The order of the `addTab` calls becomes the order of this list: the store is 0, play is 2
    // and the leagues are 4.
    view.buttons.push_back(page);
    return *page.MainButton;
}

CanvasMainFooter& addView(Object& root) {
    // A middle at 88 and a height of 176 put the bar's foot on the edge of the screen.
    Object& bar = node(root, "Bar", across(anchor::bottom, tabHeight / 2, tabHeight));
    // Negative insets carry the plank past the bar on three sides.
    panel(bar, "Plank", Surface::Wood, filling({-60, -40, -60, 24}));
    auto& view = bar.add<CanvasMainFooter>();
    view.selectedBack = loadPicture("footer/tab_selected");
    view.unselectedBack = loadPicture("footer/tab");
    view.lockedImagePrefab = {"Lock", buildLock};
    view.attentionIconPrefab = {"Attention", buildBadge};
    view.glareUIMat = {"Glare", buildGlare};
    return view;
}

} // namespace

void buildFooter(Object& root) {
    auto& footer = makeCanvas(root, sorting::footer).add<Footer>();
    CanvasMainFooter& view = addView(root);
    footer.FooterView = view;
    // The bar's rectangle, not the canvas's. The tutorial overlays hang from the root, so they do
    // not move with the bar.
    footer._rectTransform = view.object().get<ui::Rect>();
    // The bar takes 176 of the 280, which leaves 104 for what stands above it.
    footer._dist = slideDistance;

    Object& tabs = node(view.object(), "Tabs", sized(rowWidth, tabHeight));
    addTab(view, tabs, "Tab_store", "icons/shop", "STORE").onPress(footer, &Footer::OpenInAppShop);
    ui::Button& shop = addTab(view, tabs, "Tab_hero", "icons/hero", "HERO").onPress(footer, &Footer::OpenShop);
    // The slide asks which page is open, so it goes first.
    ui::Button& play = addTab(view, tabs, "Tab_play", "icons/crosshair", "PLAY")
                           .onPress(footer, &Footer::StartTweenHelper)
                           .onPress(footer, &Footer::CloseAll);
    addTab(view, tabs, "Tab_challenges", "icons/challenges", "CHALLENGES").onPress(footer, &Footer::OpenChalange);
    addTab(view, tabs, "Tab_leagues", "icons/league", "LEAGUE").onPress(footer, &Footer::OpenLeages);

    footer.TutorShop = addTutorialOverlay(root, "TutorShop", "Your gunman can grow stronger. Pay him a visit!");
    footer.TutorShop->buttonToPress = shop;
    footer.CharUpgradeTutor = addTutorialOverlay(root, "CharUpgradeTutor", "Level him up with cards and gold!");
    footer.TutorHelper = addTutorialOverlay(root, "TutorHelper", "Well done! Now back to the contract.");
    footer.TutorHelper->buttonToPress = play;
}

} // namespace dustmark::lobby
