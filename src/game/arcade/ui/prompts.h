#pragma once

#include "game/arcade/hero_trigger.h"

// Small things that answer to where the hero is, or to what he has.
namespace dustmark {

/// Shows the contract button.
class ColliderToContract : public HeroTrigger {
    void onHeroEnter() override;
    void onHeroExit() override;
};

/// Opens the hero's upgrades, once each time that he comes to stand here.
class ColliderToUpgrade : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
    void onHeroExit() override;

    bool _showing = false;
};

/// Shows the floating panel of the building that it is a child of.
class ColliderForUi : public HeroTrigger {
    void onUpdate() override;
    void onHeroEnter() override;
    void onHeroExit() override;

    bool _showing = false;
};

/// Fades a sign in while anything is inside its trigger.
class ColliderShowCanvas : public Component {
public:
    Ref<Object> ObjectToShow;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override { hide(); }

    virtual bool answersTo(const Collider&) const { return true; }
    void hide();
};

/// The same, for the hero alone.
class HideObjectCollider : public ColliderShowCanvas {
    bool answersTo(const Collider& other) const override { return isHero(other); }
};

/// Shows its child "Attention" while an upgrade of the hero is affordable.
class AttemptBuildUi : public Component {
public:
    float _timeToCheck = 0.5f;

private:
    void onStart() override { callEvery(0, _timeToCheck, &AttemptBuildUi::check); }
    void check();
};

/// Shows a button's child "Attention_shop" while the stock holds anything.
class CheckAttempt : public Component {
public:
    /// Only `resurs` does anything.
    enum class AttempTypeEnum { none, resurs, money };

    AttempTypeEnum AttempType = AttempTypeEnum::none;
    bool NeedDisableBtn = false;
    float WaitAfterChesk = 0.5f;

private:
    void onCreate() override { callEvery(0, WaitAfterChesk, &CheckAttempt::check); }
    void check();
};

/// Keeps a sign turned to the camera.
class LookAdCamera : public Component {
    void onEnable() override { onUpdate(); }
    void onUpdate() override;
};

} // namespace dustmark
