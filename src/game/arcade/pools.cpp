/*
 * Hands out resource parts and effects from queues of inactive copies, so that finished ones are
 * used again. Both components fill their queues on creation. After that a copy leaves by `take`,
 * is switched on by its user and must come back by `putBack` to be reused. `EffectPools` makes
 * that whole round in one routine, while `ResursPartPools` leaves the return of a part to its
 * caller.
 */
#include "game/arcade/pools.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

namespace dustmark {

void Pool::grow() {
    // The new copy goes through `putBack`, so it is inactive and queued just like a returned one.
    putBack(instantiate(_original, _owner.object()));
}

Object& Pool::take() {
    if (_waiting.empty())
        grow();
    Object& copy = *_waiting.front();
    _waiting.pop_front();
    return copy;
}

// A copy must come back once per `take`; a second return would queue it twice and hand it to two
// takers.
void Pool::putBack(Object& copy) {
    copy.setActive(false);
    _waiting.emplace_back(copy);
}

void ResursPartPools::onCreate() {
    Instance = *this;
    for (int copy = 0; copy < _startCountResursPart; ++copy)
        for (Pool* pool :
             {&_woodPoolList, &_rockPoolList, &_arcadeMoneyPoolList, &_mainMoneyPoolList, &_monetCoinPoolList})
            pool->grow();
}

Pool* ResursPartPools::poolOf(ResursTypeEnum type) {
    switch (type) {
    case ResursTypeEnum::wood: return &_woodPoolList;
    case ResursTypeEnum::rock:
    case ResursTypeEnum::woodBoard: return &_rockPoolList;
    case ResursTypeEnum::arcadeMoney: return &_arcadeMoneyPoolList;
    case ResursTypeEnum::mainMoney: return &_mainMoneyPoolList;
    case ResursTypeEnum::MoneyCoin: return &_monetCoinPoolList;
    default: return nullptr;
    }
}

Object* ResursPartPools::GetPoolPart(ResursTypeEnum type) {
    Pool* pool = poolOf(type);
    if (!pool)
        return nullptr;
    Object& part = pool->take();
    // The mesh is set on each take, because a copy last used as a board may next be wanted as a
    // rock.
    if (pool == &_rockPoolList)
        part.get<MeshRenderer>().mesh = type == ResursTypeEnum::woodBoard ? boardMesh : rockMesh;
    return &part;
}

void ResursPartPools::SetToPool(ResursTypeEnum type, Object& val) {
    val.setActive(false);
    if (Pool* pool = poolOf(type))
        pool->putBack(val);
}

void EffectPools::onCreate() {
    instance = *this;
    for (int copy = 0; copy < _startCountEffect; ++copy)
        for (Pool* pool : {&_effectWoodList, &_effectRockList, &_effectMainMoneyList})
            pool->grow();
}

void EffectPools::PlayEffectResurs(ResursTypeEnum type, Vec3 pos) {
    if (type == ResursTypeEnum::wood)
        startRoutine(play(&_effectWoodList, pos));
    else if (type == ResursTypeEnum::rock)
        startRoutine(play(&_effectRockList, pos));
    else if (type == ResursTypeEnum::mainMoney)
        startRoutine(play(&_effectMainMoneyList, pos));
}

Routine EffectPools::play(Pool* pool, Vec3 position) {
    Object& effect = pool->take();
    effect.setPosition(position);
    effect.setActive(true);
    auto& particles = effect.get<ParticleSystem>();
    particles.play();
    co_await seconds(particles.duration);
    particles.stop();
    pool->putBack(effect);
}

} // namespace dustmark
