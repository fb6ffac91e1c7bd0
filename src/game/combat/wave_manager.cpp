/*
 * Keeps packs of figures in a queue and lets them go group by group or one by one. `onCreate`
 * fills the queue, the first shot starts a timer, and when that runs out `sendNext` wakes the
 * first who live. From then on `EnemyKilled` drives it: when those last sent are gone, the next
 * go. Once the queue has no one left alive, the wave that follows is told to start its own timer.
 */
#include "game/combat/wave_manager.h"

#include "game/combat/human.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

bool lives(const Ref<Human>& human) {
    return human && !human->IsDead;
}

// Empty slots are left out, or two of them in different waves would pass for a duplicate.
Refs<Object> figuresOf(const WaveManager& wave) {
    Refs<Object> figures;
    for (const WaveManager::PacksGameObj& pack : wave.enemyPacks)
        std::ranges::copy_if(pack, std::back_inserter(figures), [](const Ref<Object>& one) { return one.get(); });
    return figures;
}

} // namespace

void WaveManager::onCreate() {
    GameController::gameController->EnemiesPacks.push_back(this);
    holdFigures();
    if (enableByEnemy || showFirstWave)
        sendNext(false, !enableByEnemy);
    if (nextWaveManager)
        nextWaveManager->WaitStartFromWaveManager = true;
}

void WaveManager::holdFigures() {
    for (const PacksGameObj& pack : enemyPacks) {
        auto& group = wavesQueue.emplace_back();
        for (const Ref<Object>& figure : pack) {
            if (!figure)
                continue;
            // Empty packs are popped again below, so a size of 1 means the first pack that has a
            // figure. With packs {} and {A, B}, both A and B go first by groups, but only A one by
            // one.
            const bool goesFirst = wavesQueue.size() == 1 && (group.empty() || !goesOneByOne());
            auto& human = figure->get<Human>();
            human.SetWaveManager(*this, hideEnemy && !(enableByEnemy && goesFirst));
            group.emplace_back(human);
        }
        if (group.empty())
            wavesQueue.pop_back();
    }
}

void WaveManager::sendNext(bool alarm, bool enable) {
    if (goesOneByOne())
        SendNewEnemy(alarm, enable);
    else
        SendNewEnemyWave(alarm, enable);
}

void WaveManager::SendNewEnemy(bool alarm, bool enable) {
    // A figure can die before its turn, so the dead are dropped on the way. No group stays in the
    // queue once it is empty, which is why `front()` may be read.
    while (!lastSendEnemy && !wavesQueue.empty()) {
        auto& group = wavesQueue.front();
        if (lives(group.front()))
            lastSendEnemy = group.front();
        group.pop_front();
        if (group.empty())
            wavesQueue.pop_front();
    }
    if (!lastSendEnemy)
        startNextWave();
    else if (enable)
        lastSendEnemy->EnableEnemyFromWaveManager(alarm);
}

void WaveManager::SendNewEnemyWave(bool alarm, bool enable) {
    // With groups {dead, dead} and {alive, dead}, the first adds no one, the second adds one, and
    // the loop stops with both popped.
    for (; lastSendEnemysWave.empty() && !wavesQueue.empty(); wavesQueue.pop_front())
        std::ranges::copy_if(wavesQueue.front(), std::back_inserter(lastSendEnemysWave), lives);
    if (lastSendEnemysWave.empty())
        startNextWave();
    else if (enable)
        for (const Ref<Human>& human : lastSendEnemysWave)
            human->EnableEnemyFromWaveManager(alarm);
}

void WaveManager::startNextWave() {
    if (nextWaveManager)
        nextWaveManager->TurnOnPackFromAnotherManager();
}

void WaveManager::FirstShoot() {
    if (enableByEnemy || isPackOn || isTimerOn || WaitStartFromWaveManager)
        return;
    // Stays set for good, so the timer starts once at most.
    isTimerOn = true;
    callAfter(timer, &WaveManager::TurnOnPack);
}

void WaveManager::TurnOnPack() {
    isPackOn = true;
    // Figures shown from the start already count as sent, so their deaths bring the next, not the
    // timer.
    if (!lastSendEnemy && lastSendEnemysWave.empty())
        sendNext();
}

void WaveManager::TurnOnPackFromAnotherManager() {
    WaitStartFromWaveManager = false;
    FirstShoot();
}

void WaveManager::EnemyKilled(Human& human) {
    isPackOn |= enableByEnemy;
    if (!goesOneByOne()) {
        std::erase(lastSendEnemysWave, Ref{human});
        if (lastSendEnemysWave.empty())
            sendNext();
    } else if (lastSendEnemy == Ref{human}) {
        // Cleared first, because `SendNewEnemy` picks no one while it is set.
        lastSendEnemy = {};
        sendNext();
    }
}

void WaveManager::DuplicateCheck() {
    const std::vector<WaveManager*> waves = findAll<WaveManager>();
    int found = 0;
    // Each pair of waves is compared once, so a figure in three waves is logged three times.
    for (auto wave = waves.begin(); wave != waves.end(); ++wave)
        for (auto other = wave + 1; other != waves.end(); ++other)
            for (const Ref<Object>& figure : figuresOf(**wave))
                if (std::ranges::count(figuresOf(**other), figure) > 0) {
                    log::error("Duplicate in {} and {}, duplicate:{}", (*wave)->name(), (*other)->name(), figure->name);
                    ++found;
                }
    if (found > 0)
        log::info("Duplicates found {}", found);
    else
        log::info("No duplicates");
}

} // namespace dustmark
