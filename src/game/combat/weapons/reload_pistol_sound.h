#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class AudioSource;

/// The rattle of cartridges going into a cylinder, ready to be played.
AudioSource& addRevolverReloadLoop(Object& object);

/// The sounds of a reload animation, which calls these as its events. Silent outside the bonus levels.
class ReloadPistolsound : public Component {
public:
    void startReloadSound();
    /// Snaps the cylinder shut, if a reload was being heard.
    void stopReloadSound();

private:
    Ref<AudioSource> _as;
};

} // namespace dustmark
