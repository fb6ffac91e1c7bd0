#include "game/combat/wave_manager.h"

#include "game/combat/human.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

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
        bool beginsGroup = true;
        for (const Ref<Object>& figure : pack) {
            if (!figure)
                continue;
            if (std::exchange(beginsGroup, false) || waveType == WavesTypes::Died_to_died)
                wavesQueue.emplace_back();
            auto& human = figure->get<Human>();
            human.SetWaveManager(*this, hideEnemy && !(enableByEnemy && wavesQueue.size() == 1));
            wavesQueue.back().emplace_back(human);
        }
    }
}

void WaveManager::sendNext(bool alarm, bool enable) {
    while (lastSendEnemysWave.empty() && !wavesQueue.empty()) {
        lastSendEnemysWave = std::move(wavesQueue.front());
        wavesQueue.pop_front();
        std::erase_if(lastSendEnemysWave, [](const Ref<Human>& human) { return !human || human->IsDead; });
    }
    if (enable)
        for (const Ref<Human>& human : lastSendEnemysWave)
            human->EnableEnemyFromWaveManager(alarm);
    if (lastSendEnemysWave.empty() && nextWaveManager)
        nextWaveManager->TurnOnPackFromAnotherManager();
}

void WaveManager::FirstShoot() {
    if (enableByEnemy || isPackOn || isTimerOn || WaitStartFromWaveManager)
        return;
    isTimerOn = true;
    callAfter(timer, &WaveManager::TurnOnPack);
}

void WaveManager::TurnOnPack() {
    isPackOn = true;
    if (lastSendEnemysWave.empty())
        sendNext();
}

void WaveManager::TurnOnPackFromAnotherManager() {
    WaitStartFromWaveManager = false;
    FirstShoot();
}

void WaveManager::EnemyKilled(Human& human) {
    isPackOn |= enableByEnemy;
    const bool wasSent = std::erase(lastSendEnemysWave, Ref{human}) > 0;
    if (lastSendEnemysWave.empty() && (wasSent || waveType == WavesTypes::Died_go))
        sendNext();
}

void WaveManager::DuplicateCheck() {
    const std::vector<WaveManager*> waves = findAll<WaveManager>();
    int found = 0;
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
