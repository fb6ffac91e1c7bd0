#pragma once

namespace dustmark {
class AudioSource;
class Object;
class SoundControll;
} // namespace dustmark

namespace dustmark::kit {

/// Makes every sound and tune known under its path.
void registerSounds();

/// Adds the object "SoundControll" with the level's player of sound effects.
SoundControll& soundControll(Object& sceneTop);

/// The arena's tune is the top-down one, recorded louder because the match plays it at a quarter of the volume.
enum class Music { Frontier, TopDown, Arena, Town };

/// Adds the object "soundBack", which loops the tune.
AudioSource& soundBack(Object& sceneTop, Music music = Music::Frontier);

} // namespace dustmark::kit
