#pragma once

#include "engine/storage/record.h"
#include "game/topdown/sound_table.h"

namespace dustmark {

enum class SoundTypes {
    Bullet_hit_wall,
    Hero_revolver_shot,
    Hero_riffle_shot,
    Explosions,
    Enemy_pistol_shot,
    Enemy_riffle_shot,
    Get_coins,
    Hero_hit,
    Enemy_hit,
    Stone_hit,
    DynamitThrow,
    empty,
};
const StoredType& storedType(SoundTypes);

/// The shooter scene's sound effects.
class AudioManager : public SoundTable {
public:
    /// Stands for the pitch of the sound's entry.
    static constexpr float ownPitch = -100;

    static inline Ref<AudioManager> Instance;

    AudioSource& AddAudioSourceByType(SoundTypes soundType, Object& parent, bool destroy, float pitch);

    /// Plays the sound once on `parent`, or else on the level manager's object.
    static void play(SoundTypes soundType, Ref<Object> parent = {});
    /// The same at a pitch that differs a little each time.
    static void playVaried(SoundTypes soundType, Ref<Object> parent = {});

private:
    void onCreate() override;
};

} // namespace dustmark
