#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <span>
#include <string_view>

namespace dustmark::kit {

/// The light, the ground and the growth of one of the five worlds.
struct Climate {
    enum class Land { Desert, Ranch, Canyon, Snow, Mission };

    std::string_view name;
    Land land;

    Color sun, ambientSky, ambientGround, skyTop, horizon, cloud;
    /// Pitch and yaw of the sun's rays.
    Vec2 sunAngles;
    float fogStart, fogEnd;

    /// The ground is a patchwork of the two.
    Color ground, groundPatch;
    Color road, rock, tuft;

    bool snowy() const { return land == Land::Snow; }
    /// Whether lanterns and windows are lit.
    bool dark() const { return land == Land::Mission || land == Land::Canyon; }
};

/// In the order in which the campaign visits them.
std::span<const Climate> climates();
/// "desert", "ranch", "canyon", "snow" or "mission"; any other name is an engine error.
const Climate& climateNamed(std::string_view name);

} // namespace dustmark::kit
