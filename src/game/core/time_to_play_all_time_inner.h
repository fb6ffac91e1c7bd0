#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Counts the seconds played over all launches, and writes them into the main save file when it stops counting.
class TimeToPlayAllTimeInner : public Component {
public:
    static int GetSecondPlay();

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { storeTotal(); }
    void onDestroy() override { storeTotal(); }
    void onPause(bool paused) override;

    static void storeTotal();

    float _timeToPlayAllTimeInner = 1;
};

} // namespace dustmark
