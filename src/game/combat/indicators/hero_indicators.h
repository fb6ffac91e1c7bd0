#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// What the HUD shows of the hits that the hero takes.
namespace dustmark {

/// His health, in eight steps. The children are "bar_base", 500 wide when full, and the image "bar_kill".
class HeroHealBar : public Component {
public:
    void setUIBar(int currHP, int maxHP);
    void enabledBar();

private:
    void showAsEmpty(bool empty);
};

/// Points to where a hit came from. Its first child, with a `ui::Group`, is the arrow, drawn pointing right.
class HitBarUI : public Component {
public:
    void Hit(Vec3 enemy);

private:
    void onStart() override;
    void onDisable() override;
    void turnTo(Vec3 enemy, float share);
    ui::Group& arrowGroup() const;

    Tween arrowSequence;
};

/// The crack in the scope's glass. Its `Animator` has the state "Glass_hole".
class HoleShot : public Component {
public:
    static inline Ref<HoleShot> Instance;

    void SetHole(Vec3 point);

private:
    // Not at creation: the scope that holds it is hidden at first, and a sniper can hit the hero before it is shown.
    void onPlaced() override { Instance = this; }
};

} // namespace dustmark
