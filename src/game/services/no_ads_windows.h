#pragma once

#include "engine/scene/component.h"

// The two windows outside the shop that offer the removal of interstitial advertisements.
namespace dustmark {

class Animator;
class GameController;
namespace ui {
class Button;
}

/// The lobby's panel. Its animator has the triggers "show" and "hide", and calls `hideEnd` when it has hidden.
class NoAdsWindowsUI : public Component {
public:
    Ref<ui::Button> _adsBtn;

    void init();
    void show();
    void hide();
    void hideEnd();
    void BuyNoAds();

private:
    void onStart() override { init(); }
    void initOnce();

    Ref<GameController> _gc;
    Ref<Animator> _anim;
};

/// The offer that the level controller opens every so many levels, having paused the game.
class NoAdsBuyWindows : public Component {
public:
    static inline Ref<NoAdsBuyWindows> Instance;

    void TryBuyNoAds();
    void Cancel() { CloseWindows(); }
    void ActiveNoAdsAndClose();

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void CloseWindows();

    Ref<GameController> _gc;
};

} // namespace dustmark
