#pragma once

#include "engine/render/lighting.h"

#include <optional>

namespace dustmark {

/// Overrides the device's shadow settings for as long as its scene lasts.
class ShadowOptionsManager : public Component {
public:
    Ref<Lighting> mainDirectionalLight;
    // What is left unset is not overridden.
    std::optional<float> shadowDistance;
    std::optional<ShadowSettings::Resolution> shadowResolution;
    std::optional<ShadowSettings::Quality> shadowQuality;
    std::optional<ShadowSettings::Fit> shadowProjection;
    bool resetSettingsOnDestroy = true;

private:
    void onStart() override;
    void onDestroy() override;

    std::optional<ShadowSettings> _deviceSettings;
};

} // namespace dustmark
