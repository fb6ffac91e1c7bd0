#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Human;

/// Shows a figure's health bar only while the figure can be seen. It looks at one figure every second frame.
class EnemiesVisibilityManager : public Component {
public:
    void Init(const Refs<Human>& figures);

private:
    struct Watched {
        Ref<Human> figure;
        /// From then on it is enough that either the bar or the head can be seen.
        bool isShownOnce = false;
    };

    void onUpdate() override;
    void check(Watched& watched, bool animate) const;
    bool isInSight(Vec3 point) const;

    std::vector<Watched> all;
    Ref<Object> camera;
    std::size_t currentIndex = 0;
};

} // namespace dustmark
