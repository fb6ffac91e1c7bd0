#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// The town's developer panel. It exists only in developer mode.
class DevConsoleArcade : public Component {
public:
    /// 100 of everything but main money.
    void GetResurse();
    void DropAllResurse();
    void ContractPlus1();
    void ComplitedQuest();
    /// A poor hero, just back from a few wins.
    void applyPreset();

private:
    void onCreate() override;

    bool _mirroring = false;
};

} // namespace dustmark
