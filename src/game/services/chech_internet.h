#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Shows a window for as long as the device has no network, looking every few seconds.
class ChechInternet : public Component {
public:
    float _timeChech = 3;
    Ref<Object> _inetWindows;

    /// The retry button.
    void ChechInternetAgeen();

private:
    void onStart() override { startRoutine(watchTheNetwork()); }
    Routine watchTheNetwork();
};

} // namespace dustmark
