#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

#include <map>

namespace dustmark {

/// Plays one-shot sounds by resource path, in the town and for the shooter hero's footsteps.
class SoundControllerArcade : public Component {
public:
    using Cache = std::map<std::string, SoundPtr, std::less<>>;

    static inline Ref<SoundControllerArcade> Sound;

    /// The listener's volume from its creation on.
    float volume = 1;

    /// On a target the sound comes from there, at full volume. A path without a sound plays nothing.
    void playSound(const std::string& names, float val, float timeWait = 0, Ref<Object> target = {});
    const Cache& GetAllResourcesSound() const { return _allSound; }

private:
    void onCreate() override;

    Routine play(SoundPtr sound, float val, float timeWait, Ref<Object> target);

    Cache _allSound;
};

/// The town's sounds that more than one class plays.
namespace townSound {
inline constexpr const char* collect = "sound/Arcade_sounds/Collect";
inline constexpr const char* coins = "sound/Arcade_sounds/Get_coins";
inline constexpr const char* window = "sound/Arcade_sounds/UI_window";

/// At once, flat and at full volume.
void play(const std::string& path);
} // namespace townSound

} // namespace dustmark
