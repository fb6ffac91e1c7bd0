#pragma once

#include "engine/base/color.h"
#include "engine/scene/template.h"

#include <deque>

namespace dustmark {

/// The banner of one notable way to kill.
struct KillAchiveDate {
    enum class TypeEventEnum { none, megaKill, blownUp, multiKill, doubleKill, gotYa, toTheMoon, NoEscape };

    TypeEventEnum TypeEvent = TypeEventEnum::none;
    std::string TextEvent;
    Color ColorText;
};

/// Queues the banners of notable kills and shows them one after another.
class KillWindowsController : public Component {
public:
    float WaitBeforeNextShow = 0.5f;
    /// A banner: a text, an `EventEnd` and an animator with the state "Kill_slot".
    Template SlowObj;
    std::vector<KillAchiveDate> AllKillAchiveData;

    void SetParams(KillAchiveDate::TypeEventEnum typeEvent);
    /// One bullet has killed that many.
    void CheckShotSniper(int count);
    /// A blast has caught these figures.
    void CheckExplosiv(const Refs<Object>& figures);
    /// Takes back a banner that has had its time.
    void SetCache(Object& banner);

private:
    struct QueueShowing {
        std::string TextEvent;
        Color ColorText = colors::clear;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // A curve bullet's launch hides the canvas, which ends the wait for the next banner.
    void onDisable() override { _isPlaying = false; }
    void addBanner();
    Routine showNext();

    std::deque<QueueShowing> _queue;
    QueueShowing _currShow;
    bool _isEnable = false;
    bool _isPlaying = false;
    Refs<Object> _cache;
};

/// Hands its banner back at the end of the animation.
class EventEnd : public Component {
public:
    void AnimEnd();
};

} // namespace dustmark
