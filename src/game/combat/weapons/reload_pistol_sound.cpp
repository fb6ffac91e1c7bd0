/*
 * Loops a reload sound between two animation events and closes it with a single snap, on audio
 * sources added for the purpose and removed afterwards.
 */
#include "game/combat/weapons/reload_pistol_sound.h"

#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace dustmark {

AudioSource& addRevolverReloadLoop(Object& object) {
    auto& source = object.add<AudioSource>();
    source.sound = loadSound("sound/Hero_pistol/Revolver_reload");
    source.loop = true;
    return source;
}

void ReloadPistolsound::startReloadSound() {
    // A repeated start event is ignored while a loop exists, so loops do not pile up.
    if (_as || !contains(activeScene().name, "(b)"))
        return;
    _as = addRevolverReloadLoop(object());
    _as->play();
}

void ReloadPistolsound::stopReloadSound() {
    if (!_as)
        return;
    destroyComponentNow(_as);
    auto& snap = object().add<AudioSource>();
    snap.sound = loadSound("sound/Hero_pistol/Revolvers_close");
    snap.play();
    destroyComponent(snap, snap.sound->seconds());
}

} // namespace dustmark
