#pragma once

#include "engine/base/calendar.h"
#include "engine/scene/world.h"

#include <optional>

namespace dustmark {

struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{540, 960};
    /// When set, the calendar begins here and moves with the ticks; otherwise it is the device's.
    std::optional<DateTime> now;
    bool developerMode = false;
};

/// "540x960"; anything else throws an EngineError.
glm::ivec2 parseScreenSize(std::string_view text);

/// One launch of the game: the world with all content registered. Whoever owns it supplies the ticks.
class Application {
public:
    /// Throws an EngineError, fit to be shown as it is, when the assets are missing or the data folder is unnamed or
    /// unwritable.
    explicit Application(const LaunchOptions& options);

    /// Asks for the start-up scene. No game code runs before this.
    void start();

private:
    World _world;
};

} // namespace dustmark
