#pragma once

namespace dustmark {

class GameController;
class Object;

/// Adds "Canvas" to a level scene: the lobby, the indicators, the scope, the fire button and the end windows.
/// Call it once the controller has its `gameType`; it gives the controller the wanted poster's figure.
/// `levelNumber` is the scene's own, or 0; it decides the best factor of the multiplier bar.
Object& addLevelCanvas(Object& scene, GameController& controller, int levelNumber);

/// The small windows, the flying icons and the settings that the level controller loads by resource path.
void registerLobbyTemplates();

} // namespace dustmark
