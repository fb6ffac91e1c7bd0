#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/template.h"
#include "game/arcade/resurs_data.h"

#include <deque>

namespace dustmark {

/// Inactive copies of one of its owner's templates, which wait as children of the owner's object.
class Pool {
public:
    Pool(Component& owner, const Template& original) : _owner(owner), _original(original) {}
    Pool(const Pool&) = delete;

    void grow();
    /// Still inactive; an empty pool grows by one first.
    Object& take();
    void putBack(Object& copy);

private:
    Component& _owner;
    const Template& _original;
    std::deque<Ref<Object>> _waiting;
};

/// The visible parts that fly between nodes, buildings and the hero. Boards are taken from the rock pool.
class ResursPartPools : public Component {
public:
    static inline Ref<ResursPartPools> Instance;

    int _startCountResursPart = 5;
    Template _wood, _rock, _arcadeMoney, _mainMoney, _moneyCoin;
    /// What a part of the rock pool looks like as a rock, and as a board.
    MeshPtr rockMesh, boardMesh;

    /// Inactive; null for a kind that has no parts.
    Object* GetPoolPart(ResursTypeEnum type);
    void SetToPool(ResursTypeEnum type, Object& val);

private:
    void onCreate() override;
    Pool* poolOf(ResursTypeEnum type);

    Pool _woodPoolList{*this, _wood}, _rockPoolList{*this, _rock}, _arcadeMoneyPoolList{*this, _arcadeMoney},
        _mainMoneyPoolList{*this, _mainMoney}, _monetCoinPoolList{*this, _moneyCoin};
};

/// The effects of blows on wood and rock, and of money.
class EffectPools : public Component {
public:
    static inline Ref<EffectPools> instance;

    int _startCountEffect = 2;
    Template _effectWood, _effectRock, _effectMainMoney;

    /// The other kinds have none.
    void PlayEffectResurs(ResursTypeEnum type, Vec3 pos);

private:
    void onCreate() override;
    Routine play(Pool* pool, Vec3 position);

    Pool _effectWoodList{*this, _effectWood}, _effectRockList{*this, _effectRock},
        _effectMainMoneyList{*this, _effectMainMoney};
};

} // namespace dustmark
