#pragma once

#include "engine/tween/tween.h"

namespace dustmark {

/// Sways its object on sine waves that slow down to a standstill.
class Shaker : public Component {
public:
    /// One wave for each of x, y and z.
    struct Waves {
        /// Radians a second at the beginning of a shake.
        Vec3 freq;
        Vec3 power;
        Vec3 currentFreq, oldFreq, phase;
    };

    static inline Ref<Shaker> instance;

    /// The largest phase with which a wave begins.
    float startRandom = 0;
    float time = 0;
    bool moveShakeIsOn = true;
    bool rotateShakeIsOn = true;
    Waves move, rotation;

    void TestShake();

private:
    void onCreate() override { instance = this; }
    void onUpdate() override;
    void start(Waves& waves);

    Transient<Tween> shakeSequence;
};

} // namespace dustmark
