#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace dustmark {

class CanvasMainFooter;
class TutorialBlockWindow;

/// The bar of pages below the lobby: opens one page at a time, and slides out of the way of larger windows.
class FooterBtnController : public Component {
public:
    /// Also the index of the page's button.
    enum class TypeBtnEnum { inAppShop, shop, scope, chalange, leages };

    // ---- Set on the scene object.

    Ref<CanvasMainFooter> FooterView;
    Ref<ui::Rect> _rectTransform;
    int _dist = 200;
    float _duration = 0.5f;
    float _durationHelperTween = 0.5f;
    Ease _typeTween = Ease::OutCubic, _tweenHelper = Ease::OutCubic;
    /// The tutorial's steps: back to play, into the shop, and the skin's upgrade.
    Ref<TutorialBlockWindow> TutorHelper, TutorShop, CharUpgradeTutor;

    void OpenInAppShop();
    void OpenShop();
    void OpenChalange();
    void OpenLeages();
    /// Back to the play page.
    void CloseAll();
    TypeBtnEnum openPage() const { return _currTypeTap; }
    /// Moves the selection as a press of the page's button does, without opening the page.
    void select(TypeBtnEnum page);
    /// Also true while the footer is not shown at all.
    bool isLocked(TypeBtnEnum page) const;

    void HideFootBar();
    void ShowFootBar();
    void SlideDownFromInspector() { HideFootBar(); }
    void SlideBackFromInspector() { ShowFootBar(); }
    // The same for windows, which also open in scenes without a footer.
    static void slideAway();
    static void slideBack();
    /// For a page that closes by itself: does what the play button does, unless that page is open already.
    static void returnToPlay();

    /// Slides the fire button in, unless the play page is open already.
    void StartTweenHelper();
    void TryShowNextTutor();

private:
    void onCreate() override;
    void onStart() override;

    /// Closes the open page in favour of this one; false when that may not be done now.
    bool turnTo(TypeBtnEnum page);
    Tween slideTo(Vec2 position);
    Routine showWayBack();
    Routine selectPlayOnceBack();

    Ref<Object> _shop, _shopInapp, _chalangeWindows;
    TypeBtnEnum _currTypeTap = TypeBtnEnum::scope;
    Vec2 _startAchor;
};

} // namespace dustmark
