/*
 * Registers the sounds family by family, and hangs the scene's effect player and its music source
 * on child objects of their own; the music loops and starts when its source is enabled.
 */
#include "content/kit/sounds/recipes.h"
#include "game/combat/sound_controll.h"

namespace dustmark::kit {

void registerSounds() {
    defineWeaponSounds();
    defineImpactSounds();
    defineInterfaceSounds();
    defineMusic();
}

SoundControll& soundControll(Object& sceneTop) {
    return sceneTop.addChild("SoundControll").add<SoundControll>();
}

AudioSource& soundBack(Object& sceneTop, Music music) {
    auto& source = sceneTop.addChild("soundBack").add<AudioSource>();
    source.sound = loadSound(musicPath(music));
    source.loop = true;
    source.playOnEnable = true;
    return source;
}

} // namespace dustmark::kit
