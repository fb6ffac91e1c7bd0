#pragma once

#include "engine/scene/object.h"

#include <deque>

namespace dustmark {

/// Clears away corpses, dropped weapons and hats, at most one each frame.
class EnemyHideManager : public Component {
public:
    enum class HideEnemyTypes { None, Fall, Scale };

    HideEnemyTypes hideEnemyType = HideEnemyTypes::Fall;
    /// Seconds until the removal begins, and that it takes.
    float hideTimeOut = 1;
    float hideTime = 1;

    void AddObject(Object& remains);
    /// False once the level's last kill is made: what that leaves stays in view.
    bool CanAdd() const;

private:
    struct Queued {
        double time;
        Ref<Object> remains;
    };

    void onStart() override;
    void onUpdate() override;
    void sink(Object& remains) const;
    void shrink(Object& remains) const;

    /// The oldest first.
    std::deque<Queued> hideObjects;
};

} // namespace dustmark
