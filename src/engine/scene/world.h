#pragma once

#include "engine/base/launch.h"
#include "engine/scene/scene.h"

#include <array>
#include <deque>

namespace dustmark {

class Scheduler;

/// Where the other parts of the engine and the outside services join the tick, in the order in which they run.
enum class Phase {
    Input,
    Services,
    Interface,
    /// Once per physics step, after the components' own step.
    Physics,
    /// After the last physics step, before the updates.
    Navigation,
    Tweens,
    Animators,
    /// After the late updates.
    Particles,
    /// After destruction, when nothing else will change in this tick.
    Layout,
    Audio,
    Count,
};

/// The running game: its objects and the frame loop. There is one at a time. Game code uses scene.h, not this.
class World {
public:
    World(std::filesystem::path dataFolder, std::uint64_t seed);
    /// Delivers quit, then disabling and destruction, as closing the window does.
    ~World();

    /// Advances the game by `tickSeconds` of real time.
    void tick();
    /// The application lost or regained the focus.
    void setPaused(bool paused);

    /// `step` runs in every tick for the rest of the launch. Called by the constructors of per-launch systems.
    void onPhase(Phase phase, std::function<void()> step);
    /// How far the game time has moved from the last physics step to the next, from 0 to 1.
    float physicsStepShare() const { return static_cast<float>(_stepsOwed); }
    /// Real milliseconds that building and waking the running scene took.
    double lastLoadMilliseconds() const { return _lastLoadMilliseconds; }

    Object& sceneTop() { return *_sceneTop; }
    Object& keptTop() { return *_keptTop; }
    const SceneInfo& activeScene() const { return _scene; }
    std::shared_ptr<const SceneLoad> requestScene(const SceneInfo& scene);

    void destroyLater(Ref<Entity> objectOrComponent, float delay);
    void destroyNow(Object& object);
    void destroyNow(Component& component);

private:
    friend class Component;

    struct Doomed {
        Ref<Entity> entity;
        double due;
    };
    struct SceneRequest {
        SceneInfo scene;
        std::shared_ptr<SceneLoad> load;
    };
    /// The started components that override one of the recurring callbacks.
    struct Roster {
        void (Component::*callback)();
        bool Component::*wanted;
        std::vector<Component*> members;

        void run();
        void prune();
    };

    static std::unique_ptr<Object> makeTop();
    void advanceClocks();
    void advanceSceneLoad();
    void replaceScene(const SceneInfo& scene);
    void destroyChildren(Object& top);
    void freeDestroyed();
    void startNewcomers();
    void stepPhysics();
    void runPhase(Phase phase);
    void destroyDoomed();
    void tellEveryone(const std::function<void(Component&)>& news);

    Launch _launch; // first, so that the per-launch systems outlive every object
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Object> _sceneTop;
    std::unique_ptr<Object> _keptTop;
    std::vector<std::unique_ptr<Entity>> _destroyed;
    std::vector<Doomed> _doomed;
    std::vector<Component*> _unstarted;
    Roster _physicsSteps, _updates, _lateUpdates;
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Count)> _phases;
    SceneInfo _scene;
    std::deque<SceneRequest> _sceneRequests;
    double _stepsOwed = 0;
    double _lastLoadMilliseconds = 0;
};

World& world();

void reportFailure(const Entity& culprit, const std::exception& failure);

/// Runs game code on behalf of an object or component. What it throws is logged as an engine error with the object's
/// path and goes no further; the result tells whether all went well.
template <class Call>
bool guarded(const Entity& culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(culprit, failure);
        return false;
    }
}

} // namespace dustmark
