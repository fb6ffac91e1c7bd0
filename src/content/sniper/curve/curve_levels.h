#pragma once

namespace dustmark {
class Object;
}

// The curve-bullet challenges, which are built from the files in assets/levels/curve.
namespace dustmark::sniper {

/// The list of their scenes, for the start-up scene.
void addCurveLevelList(Object& scene);
void registerCurveLevels();

} // namespace dustmark::sniper
