#pragma once

#include "engine/scene/template.h"
#include "game/arcade/resurs_data.h"

#include <deque>

namespace dustmark {

/// Inactive copies of one template, which wait as children of their owner's object.
class Pool {
public:
    Template original;

    void grow(Object& parent);
    /// Still inactive; an empty pool grows by one first.
    Object& take(Object& parent);
    void putBack(Object& copy);

private:
    std::deque<Ref<Object>> _waiting;
};

/// The visible parts that fly between nodes, buildings and the hero. Boards are shown as rock.
class ResursPartPools : public Component {
public:
    static inline Ref<ResursPartPools> Instance;

    int _startCountResursPart = 5;
    Pool _wood, _rock, _arcadeMoney, _mainMoney, _moneyCoin;

    /// Inactive; null for a kind that has no parts.
    Object* GetPoolPart(ResursTypeEnum type);
    void SetToPool(ResursTypeEnum type, Object& val);

private:
    void onCreate() override;
    Pool* poolOf(ResursTypeEnum type);
};

/// The effects of blows on wood and rock, and of money.
class EffectPools : public Component {
public:
    static inline Ref<EffectPools> instance;

    int _startCountEffect = 2;
    Pool _effectWood, _effectRock, _effectMainMoney;

    /// The other kinds have none.
    void PlayEffectResurs(ResursTypeEnum type, Vec3 pos);

private:
    void onCreate() override;
    Routine play(Pool* pool, Vec3 position);
};

} // namespace dustmark
