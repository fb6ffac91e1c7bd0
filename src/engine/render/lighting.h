#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace dustmark {

/// The scene's sun, which shines along its object's z, with the sky and the fog. Without one a neutral light is used.
class Lighting : public Component {
public:
    Color sun = rgb(0xFFF0D8);
    /// Ambient light from above and from below.
    Color ambientSky = rgb(0x8FA3C4);
    Color ambientGround = rgb(0x8A7866);

    Color skyTop = rgb(0x2FA8D8);
    /// Also the colour of the fog.
    Color horizon = rgb(0xF3E3C3);
    float fogStart = 60;
    float fogEnd = 320;

    bool shadows = true;
    /// The part of the world that gets shadows; when empty, what the main camera sees up to `shadowDistance`.
    Bounds shadowArea;
    float shadowDistance = 45;

    /// Objects of these layers are drawn washed in `flashColor`: the flash of a hit.
    LayerMask flashLayers = 0;
    Color flashColor = colors::white;
};

/// How well the device draws shadows. It outlives a scene.
struct ShadowSettings {
    enum class Resolution { Low, Medium, High, VeryHigh };
    enum class Quality { None, Hard, Soft };
    /// A close fit is sharper; a stable one does not shimmer while the camera moves, and is redrawn less often.
    enum class Fit { Close, Stable };

    /// Limits each scene's own `shadowDistance`.
    float distance = 150;
    Resolution resolution = Resolution::High;
    Quality quality = Quality::Soft;
    Fit fit = Fit::Stable;
};

ShadowSettings& shadowSettings();

} // namespace dustmark
