#pragma once

#include "engine/render/camera.h"

namespace dustmark {

/// Makes the camera on its object draw without fog.
class DiableFog : public Component {
private:
    void onCreate() override { object().get<Camera>().fog = false; }
};

} // namespace dustmark
