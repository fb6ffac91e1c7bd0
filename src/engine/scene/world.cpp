/*
 * Owns the running game and drives it one fixed tick at a time. A tick moves the clocks, may
 * replace the scene, then starts new components, steps physics, updates, resumes routines and
 * finally destroys what was asked for. Components wait in one list until they are started and then
 * join rosters sorted by their order. Destroyed entities leave the tree at once but keep their
 * memory until the next scene change or the end of the world, so plain pointers held during a pass
 * stay valid.
 */
#include "engine/scene/world.h"

#include "engine/base/calendar.h"
#include "engine/base/type_name.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/commit.h"

#include <chrono>

namespace dustmark {
namespace {

World* runningWorld = nullptr;
Time clocks;

// A physics step far shorter than the tick must slow the simulation down, not hang it.
constexpr double mostStepsInTick = 100;
constexpr float loadedProgress = 0.9f;
/// How often a commit that failed is tried again when nothing new comes to be saved.
constexpr std::int64_t ticksBetweenRetries = 3 * 60;

} // namespace

World& world() {
    if (!runningWorld)
        fail("no world is running");
    return *runningWorld;
}

Time& time() {
    return clocks;
}

void reportFailure(const Entity& culprit, const std::exception& failure) {
    const auto* component = dynamic_cast<const Component*>(&culprit);
    const auto* object = component ? &component->object() : dynamic_cast<const Object*>(&culprit);
    log::engineError("{} of \"{}\": {}", typeName(typeid(culprit)), object ? object->path() : "", failure.what());
}

World::World(std::filesystem::path dataFolder, std::uint64_t seed)
    : _launch(std::move(dataFolder)), _scheduler(std::make_unique<Scheduler>()), _sceneTop(makeTop()),
      _keptTop(makeTop()), _physicsSteps{&Component::onPhysicsStep, &Component::_wantsPhysicsSteps},
      _updates{&Component::onUpdate, &Component::_wantsUpdates}, _lateUpdates{&Component::onLateUpdate,
                                                                              &Component::_wantsLateUpdates} {
    // Set only after the members are built, so nothing in the initialiser list, `makeTop`
    // included, may call `world()`.
    runningWorld = this;
    clocks = {};
    rng() = Random{seed};
}

World::~World() {
    {
        // The block ends this moment while `world()` still answers; the members are destroyed
        // after `runningWorld` is cleared.
        const Moment quitting{Durability::Synced};
        tellEveryone([](Component& component) { component.onQuit(); });
        destroyChildren(*_sceneTop);
        destroyChildren(*_keptTop);
        freeDestroyed();
    }
    runningWorld = nullptr;
}

std::unique_ptr<Object> World::makeTop() {
    std::unique_ptr<Object> top{new Object("")};
    top->_isTop = true;
    top->settle();
    return top;
}

// The tick is one moment of play: whatever its code changes in the data folder becomes current together at its end.
void World::tick() {
    const Moment moment;
    advanceClocks();
    advanceSceneLoad();
    startNewcomers();
    runPhase(Phase::Input);
    runPhase(Phase::Services);
    runPhase(Phase::Interface);
    stepPhysics();
    runPhase(Phase::Navigation);
    startNewcomers();
    _updates.run();
    // Routines and calls come after the updates, so a call with no delay that is made in an update
    // still runs in this tick.
    _scheduler->runRoutines();
    _scheduler->runCalls();
    runPhase(Phase::Tweens);
    runPhase(Phase::Animators);
    startNewcomers();
    _lateUpdates.run();
    runPhase(Phase::Particles);
    _scheduler->runRoutinesWaitingFor(Wait::Kind::EndOfFrame);
    startNewcomers();
    destroyDoomed();
    // After the destruction, so that calls whose owner has just gone are dropped too.
    _scheduler->sweep();
    runPhase(Phase::Layout);
    runPhase(Phase::Audio);
    if (clocks.frame % ticksBetweenRetries == 0)
        retryFailedCommit();
}

void World::advanceClocks() {
    ++clocks.frame;
    // A negative scale counts as 0: game time stands still while the frame count and real time go
    // on.
    clocks.delta = tickSeconds * std::max(clocks.scale, 0.f);
    clocks.now += clocks.delta;
    clocks.inScene += clocks.delta;
    clocks.realNow += tickSeconds;
    calendar().advance(1. / 60);
}

void World::stepPhysics() {
    if (!(clocks.physicsStep > 0))
        return;
    // Counted in steps, not seconds, so that shortening the step for slow motion brings no burst of steps.
    const float tickDelta = clocks.delta;
    // At scale 1 with a step of 0.02, a tick owes about 0.83 steps. The first tick runs none, the
    // second reaches 1.67, runs one and keeps 0.67. That remainder is what `physicsStepShare`
    // gives.
    for (_stepsOwed = std::min(_stepsOwed + tickDelta / clocks.physicsStep, mostStepsInTick); _stepsOwed >= 1;
         --_stepsOwed) {
        startNewcomers();
        clocks.delta = clocks.physicsStep;
        _physicsSteps.run();
        runPhase(Phase::Physics);
        _scheduler->runRoutinesWaitingFor(Wait::Kind::PhysicsStep);
        // Put back after each step, so that starting components and later phases see the tick's
        // own delta.
        clocks.delta = tickDelta;
    }
}

void World::onPhase(Phase phase, std::function<void()> step) {
    _phases[static_cast<int>(phase)].push_back(std::move(step));
}

void World::runPhase(Phase phase) {
    const auto& steps = _phases[static_cast<int>(phase)];
    // The steps are in a deque, so adding one at the end does not move the one that is running. An
    // error is reported against the scene's top and the next step still runs.
    for (std::size_t at = 0; at < steps.size(); ++at) // a step may bring another system to life
        guarded(*_sceneTop, steps[at]);
}

void World::Roster::run() {
    prune();
    for (Component* member : members)
        if (member->_running)
            guarded(*member, [&] { (member->*callback)(); });
}

void World::Roster::prune() {
    // This also sorts out the rosters: `startNewcomers` puts a component into all three, and those
    // whose callback is not wanted drop out here before the first run.
    std::erase_if(members, [this](const Component* member) { return member->_finishing || !(member->*wanted); });
}

void World::startNewcomers() {
    while (!_unstarted.empty()) {
        // The list is taken away first, because `onStart` may create components. They collect in a
        // fresh list and the outer loop starts them in the same call.
        std::vector<Component*> newcomers = std::exchange(_unstarted, {});
        std::ranges::stable_sort(newcomers, {}, &Component::order);
        for (Component* newcomer : newcomers) {
            // One that is not running is passed over without being marked as started. One listed
            // twice is started once.
            if (!newcomer->_running || std::exchange(newcomer->_started, true))
                continue;
            for (Roster* roster : {&_physicsSteps, &_updates, &_lateUpdates}) {
                auto& members = roster->members;
                // The upper bound places a newcomer behind members of equal order, so equals keep
                // the order in which they were started.
                members.insert(std::ranges::upper_bound(members, newcomer->order(), {}, &Component::order), newcomer);
            }
            guarded(*newcomer, [&] { newcomer->onStart(); });
        }
    }
}

void World::setPaused(bool paused) {
    const Moment pausing{Durability::Synced};
    tellEveryone([paused](Component& component) { component.onPause(paused); });
}

void World::tellEveryone(const std::function<void(Component&)>& news) {
    // The list is made beforehand, so an earlier callback may have destroyed a later component;
    // hence the check just before each call.
    for (Component* component : findAll<Component>())
        if (component->alive() && component->_created)
            guarded(*component, [&] { news(*component); });
}

void World::destroyLater(Ref<Entity> objectOrComponent, float delay) {
    if (objectOrComponent)
        _doomed.push_back({objectOrComponent, clocks.now + delay});
}

void World::destroyDoomed() {
    for (std::size_t at = 0; at < _doomed.size(); ++at) { // one destruction may ask for others
        // With no delay the due time equals the present one, so `<=` takes it at the end of the
        // same tick. An expired reference gives null and is passed over.
        Entity* entity = _doomed[at].due <= clocks.now ? _doomed[at].entity.get() : nullptr;
        if (auto* object = dynamic_cast<Object*>(entity))
            destroyNow(*object);
        else if (entity)
            destroyNow(static_cast<Component&>(*entity));
    }
    // Those not yet due stay even if something else has destroyed them: asking would read each one's slot every tick.
    std::erase_if(_doomed, [](const Doomed& doomed) { return doomed.due <= clocks.now; });
}

void World::destroyNow(Object& object) {
    // A second request must stop here, or the same object would be put into `_destroyed` twice and
    // freed twice.
    if (object._finishing)
        return;
    object.finish();
    object.unlink();
    _destroyed.emplace_back(&object);
}

void World::destroyNow(Component& component) {
    if (component._finishing)
        return;
    component.finish();
    component.setAlive(false);
    std::erase(component._object->_components, &component);
    _destroyed.emplace_back(&component);
}

void World::destroyChildren(Object& top) {
    // Everything is disabled before anything is destroyed, and all references hold until the last callback is over.
    top.setActive(false);
    for (Component* component : top.allInChildren<Component>(Inactive::Include))
        component->finish();
    while (top.childCount() > 0)
        destroyNow(top.child(top.childCount() - 1));
}

void World::freeDestroyed() {
    // Rosters, newcomers and the scheduler let go of the dead before their memory is released,
    // since the first two hold plain pointers.
    for (Roster* roster : {&_physicsSteps, &_updates, &_lateUpdates})
        roster->prune();
    std::erase_if(_unstarted, [](const Component* component) { return !component->alive(); });
    _scheduler->sweep();
    _destroyed.clear();
}

std::shared_ptr<const SceneLoad> World::requestScene(const SceneInfo& scene) {
    return _sceneRequests.emplace_back(SceneRequest{scene, std::make_shared<SceneLoad>()}).load;
}

void World::advanceSceneLoad() {
    // One tick passes at "loaded", so that a bar is seen full before the picture stands still.
    if (_sceneRequests.empty() || std::exchange(_sceneRequests.front().load->progress, loadedProgress) == 0)
        return;
    // Moved out and popped first, as callbacks and the builder may queue further requests.
    const SceneRequest request = std::move(_sceneRequests.front());
    _sceneRequests.pop_front();
    replaceScene(request.scene);
    *request.load = {.progress = 1, .done = true};
}

void World::replaceScene(const SceneInfo& scene) {
    const auto began = std::chrono::steady_clock::now();
    destroyChildren(*_sceneTop);
    freeDestroyed();
    // Changed only after the teardown, so the old scene's last callbacks still see it as the
    // active one.
    _scene = scene;
    clocks.inScene = 0;
    // `destroyChildren` left the top inactive, so the tree is built asleep and wakes as a whole on
    // the next line. If the builder throws, the error is logged and what it had built is kept.
    guarded(*_sceneTop, [&] { scene.builder(*_sceneTop); });
    _sceneTop->setActive(true);
    startNewcomers();
    _lastLoadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

} // namespace dustmark
