#pragma once

#include "game/arcade/buildings/offering_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// A cart that leaves a pack of resources, its child "Res_pack", for an advertisement. Its "Canvas_free" shows the
/// offer or, in "respawn", the time until the next. It is its own trigger, and nothing of it is saved.
class FreeResurs : public OfferingBuilding {
public:
    /// The pack has been emptied.
    void IsResursEmpty() { startRoutine(respawn()); }
    void ShowOrHideRewardCoint(bool val);

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;
    void onUpdate() override;
    std::string placement() const override { return "arcade_free_wood"; }
    void grantOffer() override;

    Object& canvas() const { return object().child("Canvas_free"); }
    Routine respawn();

    /// The pack is out, or the countdown runs.
    bool _isActive = false;
    bool _showing = false;
    float _timeToRespawnInner = 0;
};

/// A cart's pack, which the hero empties unit by unit.
class AdsResursViever : public HeroTrigger {
public:
    void SetData(ResursTypeEnum type, int val);

private:
    void onHeroStay(HeroControllerArcade& hero) override;
    void onHeroExit() override { stopAnimSoon(); }

    Object& canvas() const { return object().child("Canvas_pack"); }
    void GetOutResursToHero();
    void stopAnimSoon();
    Routine StopAnim();

    ResursTypeEnum _resType = ResursTypeEnum::none;
    int _count = 0;
    RoutineHandle _stopping;
};

} // namespace dustmark
