#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Paces interstitial advertisements across all modes. The first one made is kept across scenes and advances the
/// count; later ones remove their object.
class TimerForAds : public Component {
public:
    static bool isReadyToShow();
    /// Begins the period anew.
    static void showed();
    /// Switches between the town's period and the usual one; the time counted so far stays.
    static void SwichTypeTimer(bool isArcade);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    bool _counts = false;
};

} // namespace dustmark
