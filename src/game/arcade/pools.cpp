#include "game/arcade/pools.h"

#include "engine/particles/particle_system.h"

namespace dustmark {

void Pool::grow(Object& parent) {
    putBack(instantiate(original, parent));
}

Object& Pool::take(Object& parent) {
    if (_waiting.empty())
        grow(parent);
    Object& copy = *_waiting.front();
    _waiting.pop_front();
    return copy;
}

void Pool::putBack(Object& copy) {
    copy.setActive(false);
    _waiting.emplace_back(copy);
}

void ResursPartPools::onCreate() {
    Instance = *this;
    for (int copy = 0; copy < _startCountResursPart; ++copy)
        for (Pool* pool : {&_wood, &_rock, &_arcadeMoney, &_mainMoney, &_moneyCoin})
            pool->grow(object());
}

Pool* ResursPartPools::poolOf(ResursTypeEnum type) {
    switch (type) {
    case ResursTypeEnum::wood: return &_wood;
    case ResursTypeEnum::rock:
    case ResursTypeEnum::woodBoard: return &_rock;
    case ResursTypeEnum::arcadeMoney: return &_arcadeMoney;
    case ResursTypeEnum::mainMoney: return &_mainMoney;
    case ResursTypeEnum::MoneyCoin: return &_moneyCoin;
    default: return nullptr;
    }
}

Object* ResursPartPools::GetPoolPart(ResursTypeEnum type) {
    Pool* pool = poolOf(type);
    return pool ? &pool->take(object()) : nullptr;
}

void ResursPartPools::SetToPool(ResursTypeEnum type, Object& val) {
    val.setActive(false);
    if (Pool* pool = poolOf(type))
        pool->putBack(val);
}

void EffectPools::onCreate() {
    instance = *this;
    for (int copy = 0; copy < _startCountEffect; ++copy)
        for (Pool* pool : {&_effectWood, &_effectRock, &_effectMainMoney})
            pool->grow(object());
}

void EffectPools::PlayEffectResurs(ResursTypeEnum type, Vec3 pos) {
    if (type == ResursTypeEnum::wood)
        startRoutine(play(&_effectWood, pos));
    else if (type == ResursTypeEnum::rock)
        startRoutine(play(&_effectRock, pos));
    else if (type == ResursTypeEnum::mainMoney)
        startRoutine(play(&_effectMainMoney, pos));
}

Routine EffectPools::play(Pool* pool, Vec3 position) {
    Object& effect = pool->take(object());
    effect.setPosition(position);
    effect.setActive(true);
    auto& particles = effect.get<ParticleSystem>();
    particles.play();
    co_await seconds(particles.duration);
    particles.stop();
    pool->putBack(effect);
}

} // namespace dustmark
