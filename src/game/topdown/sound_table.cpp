/*
 * Finds a table entry by name and turns it into a set-up AudioSource on the parent, started at
 * once when the entry plays on awake.
 */
#include "game/topdown/sound_table.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/topdown/mode_manager.h"

namespace dustmark {

AudioSource& SoundTable::addSource(std::string_view soundName, Object& parent, Playback playback) const {
    auto& source = parent.add<AudioSource>();
    const auto entry = std::find_if(soundsList.rbegin(), soundsList.rend(), [&](const Sounds& candidate) {
        // Only the table's side is converted: an entry called "gun shot" answers to "gun_shot"
        // alone.
        return replaceAll(candidate.name, " ", "_") == soundName;
    });
    if (entry == soundsList.rend())
        return source;

    // Muting only sets the volume to 0; the source is otherwise set up, started and removed as
    // usual.
    const bool muted = ModeManager::current && !ModeManager::current->saveMainGame.musucEnable;
    source.sound = entry->audioClips.size() == 1 ? entry->audioClips.front() : rng().pick(entry->audioClips);
    source.loop = entry->loop;
    source.volume = muted ? 0 : entry->volume;
    source.pitch = playback.pitch.value_or(entry->pitch);
    source.spatialBlend = entry->spatialBlend;
    source.minDistance = entry->minDistance;
    source.maxDistance = entry->maxDistance;
    if (playback.destroy)
        destroyComponent(source, playback.playTime.value_or(source.sound->seconds()));
    if (entry->playOnAwake)
        source.play();
    return source;
}

} // namespace dustmark
