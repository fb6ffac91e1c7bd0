#pragma once

#include "engine/scene/object.h"

#include <deque>

namespace dustmark {

class Human;

/// Holds figures back and sends them into the level in turn: the first after the hero's first shot, the others as
/// those before them die.
class WaveManager : public Component {
public:
    /// A whole group at a time, or one figure at a time.
    enum class WavesTypes { Died_go, Died_to_died };
    using PacksGameObj = Refs<Object>;

    WavesTypes waveType = WavesTypes::Died_go;
    /// The first to go are there from the start and never wake; only kills move the wave on.
    bool enableByEnemy = false;
    /// The first to go are there from the start, like any other figure.
    bool showFirstWave = false;
    /// Those who wait are out of the scene.
    bool hideEnemy = false;
    /// Seconds from the first shot, or from the end of the wave before, to its start.
    float timer = 0;
    Ref<WaveManager> nextWaveManager;
    /// It follows another wave, which has yet to end.
    bool WaitStartFromWaveManager = false;
    std::vector<PacksGameObj> enemyPacks;

    void FirstShoot();
    void TurnOnPack();
    void TurnOnPackFromAnotherManager();
    void EnemyKilled(Human& human);
    /// Logs each figure that is in two of the level's waves.
    static void DuplicateCheck();

private:
    void onCreate() override;
    void holdFigures();
    bool goesOneByOne() const { return waveType == WavesTypes::Died_to_died; }
    // These send the next of those that live, or else start the next wave. Without `enable` they only count as sent.
    void sendNext(bool alarm = true, bool enable = true);
    void SendNewEnemy(bool alarm, bool enable);
    void SendNewEnemyWave(bool alarm, bool enable);
    void startNextWave();

    /// The groups, less those who have been sent.
    std::deque<std::deque<Ref<Human>>> wavesQueue;
    Ref<Human> lastSendEnemy;
    /// The living of the group last sent.
    Refs<Human> lastSendEnemysWave;
    bool isPackOn = false;
    bool isTimerOn = false;
};

} // namespace dustmark
