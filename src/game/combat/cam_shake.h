#pragma once

#include "game/combat/axis_shakes.h"
#include "game/core/game_types.h"

namespace dustmark {

/// Shakes the view by named templates, and is the gate to the device's haptics.
class CamShake : public Component {
public:
    struct ShakeTemplates : ShakeValues {
        /// The name of the `ShakeType` that it serves; a blank stands for "_".
        std::string name;
        /// Whether the strength falls off with the distance of the cause, to nothing at `maxDistance`.
        bool useDistance = false;
        float maxDistance = 50;
    };

    static inline Ref<CamShake> Instance;

    /// Its own object unless set. It should rest at local zero, unturned.
    Ref<Object> shakeObject;
    std::vector<ShakeTemplates> ShakeTemplatesList;
    /// Whether the first stroke of an axis may go either way.
    bool isRandomOn = false;
    ShakeType shakeTypeTest = ShakeType::empty;

    /// `position` is that of the cause; zero stands for none.
    void Shake(ShakeType shakeType, bool vibrate = false, Vec3 position = {});
    /// One soft impact, if the player has vibration on.
    void Vibrate();
    void ResetShakeObjectPosition();
    /// Shakes by `shakeTypeTest`, or like the last time when that is empty.
    void TestShake();

    /// Null for `empty` and for a type that the list does not serve.
    const ShakeTemplates* findTemplate(ShakeType shakeType) const;

private:
    void onCreate() override;
    void onUpdate() override;

    AxisShakes _axes;
    ShakeValues _applied;
};

/// Shakes its own object, such as the scope picture, by the templates of `CamShake::Instance`.
class ObjectShaker : public Component {
public:
    void Shake(ShakeType shakeType);

private:
    void onCreate() override { _axes.startPos = object().localPosition(); }
    void onUpdate() override { _axes.update(object()); }

    AxisShakes _axes;
};

} // namespace dustmark
