/*
 * Plays a click for each press of the button, through SoundControll where there is one and through
 * a short-lived audio source otherwise.
 */
#include "game/ui/button_click_sound.h"

#include "engine/base/launch.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/combat/sound_controll.h"

namespace dustmark {
namespace {

constexpr std::string_view clickPath = "sound/other/SFX_FastUiClick_03_wav";
constexpr float evenPitch = 1.07f;
constexpr float oddPitch = 1.3f;

struct Clicks {
    int counter = 0;
};

/// For the start-up screen and the side modes, which have no `SoundControll`.
void clickUnaided(float pitch) {
    const SoundPtr sound = findSound(clickPath);
    if (!sound)
        return;
    auto& source = createObject("Click").add<AudioSource>();
    source.sound = sound;
    source.pitch = pitch;
    source.play();
    // The delay is the length at normal pitch. Both pitches are above 1, so the sound ends before
    // its source goes.
    destroy(source.object(), sound->seconds());
}

} // namespace

void ButtonClickSound::onStart() {
    object().get<ui::Button>().pressed.listen(*this, &ButtonClickSound::click);
}

void ButtonClickSound::click() {
    // The counter is shared by all buttons: press 0 gets 1.07, press 1 gets 1.3.
    const float pitch = perLaunch<Clicks>().counter++ % 2 == 0 ? evenPitch : oddPitch;
    if (SoundControll::sound)
        SoundControll::sound->playSound(clickPath, 1, 0, {}, pitch);
    else
        clickUnaided(pitch);
}

} // namespace dustmark
