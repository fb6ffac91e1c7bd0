/*
 * Turns kill reports into banners that appear one at a time. The checks pick a type, SetParams
 * looks up its text and colour and queues them, and onUpdate starts showNext whenever no wait is
 * running. Banner objects are reused: showNext takes one from the cache, and EventEnd gives it
 * back through SetCache when its animation ends.
 */
#include "game/combat/kill_windows_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/combat/human.h"
#include "game/core/entities_locator.h"
#include "game/core/my_debug.h"
#include "game/services/ab_config.h"

namespace dustmark {

using enum KillAchiveDate::TypeEventEnum;

void KillWindowsController::onCreate() {
    EntitiesLocator::Instance().killWindowsController = this;
}

void KillWindowsController::onStart() {
    _isEnable = ABConfig::GetBool(ABConfigKeys::combo_labels_on);
    log::info("ABConfig combo_labels_on:{}", MyDebug::flagText(_isEnable));
    // Two are made ahead because a banner may still be animating when the wait for the next one is
    // over.
    addBanner();
    addBanner();
}

void KillWindowsController::addBanner() {
    SetCache(instantiate(SlowObj, object()));
}

void KillWindowsController::SetCache(Object& banner) {
    banner.setActive(false);
    _cache.emplace_back(banner);
}

void KillWindowsController::SetParams(KillAchiveDate::TypeEventEnum typeEvent) {
    if (!_isEnable)
        return;
    const auto entry = std::ranges::find(AllKillAchiveData, typeEvent, &KillAchiveDate::TypeEvent);
    QueueShowing banner;
    // A type without an entry keeps the default banner in the clear colour, which is queued all
    // the same.
    if (entry != AllKillAchiveData.end())
        banner = {entry->TextEvent, entry->ColorText};
    // A repeat is dropped only while the same text is the current one; texts still waiting in the
    // queue are not compared.
    if (!_isPlaying || banner.TextEvent != _currShow.TextEvent)
        _queue.push_back(std::move(banner));
}

void KillWindowsController::CheckShotSniper(int count) {
    if (count >= 2)
        SetParams(count > 2 ? multiKill : doubleKill);
}

void KillWindowsController::CheckExplosiv(const Refs<Object>& figures) {
    if (figures.empty())
        return;
    // Three or more figures give two banners, this one and then blownUp.
    if (figures.size() >= 3)
        SetParams(megaKill);
    // The size is tested first, so front is read only for a single figure.
    const bool onlyTheTarget =
        figures.size() == 1 && figures.front()->get<Human>().humanBanditType == Human::HumanBanditType::target;
    SetParams(onlyTheTarget && findObject("Escape_Zone") ? toTheMoon : blownUp);
}

void KillWindowsController::onUpdate() {
    if (!_isPlaying && !_queue.empty())
        startRoutine(showNext());
}

// Needs a queue that is not empty, which onUpdate checks before it starts the routine.
Routine KillWindowsController::showNext() {
    _currShow = std::move(_queue.front());
    _queue.pop_front();
    if (_cache.empty())
        addBanner();
    Object& banner = *_cache.back();
    _cache.pop_back();

    // The text is set while the banner is still hidden, so its previous one does not show.
    auto& text = banner.getInChildren<ui::Text>();
    text.text = _currShow.TextEvent;
    text.color = _currShow.ColorText;
    banner.setActive(true);
    banner.get<Animator>().play("Kill_slot");
    MyDebug::Log("play");

    _isPlaying = true;
    co_await seconds(WaitBeforeNextShow);
    _isPlaying = false;
}

void EventEnd::AnimEnd() {
    EntitiesLocator::Instance().killWindowsController->SetCache(object());
}

} // namespace dustmark
