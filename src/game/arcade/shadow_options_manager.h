#pragma once

#include "engine/render/lighting.h"

namespace dustmark {

/// Overrides the device's shadow settings for as long as its scene lasts.
class ShadowOptionsManager : public Component {
public:
    Ref<Lighting> mainDirectionalLight;
    // Each setting counts only when its flag is set.
    float shadowDistance = 0;
    ShadowSettings::Resolution shadowResolution{};
    ShadowSettings::Quality shadowQuality{};
    ShadowSettings::Fit shadowProjection{};
    bool overrideShadowDistance = false, overrideShadowResolution = false, overrideShadowQuality = false,
         overrideShadowProjection = false;
    bool resetSettingsOnDestroy = true;

private:
    void onStart() override;
    void onDestroy() override;

    /// Changes the overridden settings only.
    void apply(const ShadowSettings& values) const;

    // The device's own.
    float defaultShadowDistance = shadowSettings().distance;
    ShadowSettings::Resolution defaultShadowResolution = shadowSettings().resolution;
    ShadowSettings::Quality defaultShadowQuality = shadowSettings().quality;
    ShadowSettings::Fit defaultShadowProjection = shadowSettings().fit;
};

} // namespace dustmark
