#pragma once

#include "engine/storage/record.h"
#include "game/topdown/sound_table.h"

namespace dustmark::Deathmatch {

enum class SoundTypesDeathmatch {
    Bullet_hit_wall,
    Hero_revolver_shot,
    Hero_riffle_shot,
    Explosions,
    Enemy_pistol_shot,
    Enemy_riffle_shot,
    Hero_hit,
    Enemy_hit,
    Get_coins,
    Get_Power_Up,
    Win,
    TimeTick,
    FootStep,
    RevolverReload,
    empty,
};
const StoredType& storedType(SoundTypesDeathmatch);

/// The arena's sound effects.
class AudioManager : public SoundTable {
public:
    /// As a play time, it stands for the length of the clip.
    static constexpr float wholeClip = -1;

    static inline Ref<AudioManager> Instance;

    /// The roll-off of every sound, in place of its entry's.
    float minDistance = 1, maxDistance = 100;

    AudioSource& AddAudioSourceByType(SoundTypesDeathmatch soundType, Object& parent, bool destroy, float playTime);
    /// Plays the sound once on `parent`.
    static void play(SoundTypesDeathmatch soundType, Object& parent);

private:
    void onCreate() override;
};

} // namespace dustmark::Deathmatch
