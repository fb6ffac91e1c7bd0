#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// The scene names of the curve-bullet challenges. Made by the start-up scene and kept across scenes.
class SlowBulletLevelSetting : public Component {
public:
    static inline Ref<SlowBulletLevelSetting> Instance;

    std::vector<std::string> AllLevel;

    /// Past the index `max` the list is played again from the index 1.
    const std::string& GetCurrLevel(int curr, int max) const;

private:
    void onCreate() override;
};

} // namespace dustmark
