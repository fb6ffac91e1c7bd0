#include "game/arcade/shadow_options_manager.h"

namespace dustmark {

void ShadowOptionsManager::onStart() {
    ShadowSettings& settings = shadowSettings();
    _deviceSettings = settings;
    settings.distance = shadowDistance.value_or(settings.distance);
    settings.resolution = shadowResolution.value_or(settings.resolution);
    settings.quality = shadowQuality.value_or(settings.quality);
    settings.fit = shadowProjection.value_or(settings.fit);
    if (mainDirectionalLight && shadowQuality)
        mainDirectionalLight->shadows = shadowQuality != ShadowSettings::Quality::None;
}

void ShadowOptionsManager::onDestroy() {
    if (!resetSettingsOnDestroy || !_deviceSettings)
        return;
    ShadowSettings& settings = shadowSettings();
    if (shadowDistance)
        settings.distance = _deviceSettings->distance;
    if (shadowResolution)
        settings.resolution = _deviceSettings->resolution;
    if (shadowQuality)
        settings.quality = _deviceSettings->quality;
    if (shadowProjection)
        settings.fit = _deviceSettings->fit;
}

} // namespace dustmark
