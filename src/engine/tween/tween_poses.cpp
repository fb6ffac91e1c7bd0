/*
 * Builds the tweens that move, turn, scale, punch and shake an object. Each public function pairs
 * a pose property with a rule that maps the value found at the beginning and an eased share to the
 * value to show. `change` wraps the two for `startTween`, so the call itself neither reads nor
 * writes the pose. Punches and shakes do work out their list of offsets during the call.
 */
#include "engine/base/launch.h"
#include "engine/base/random.h"
#include "engine/tween/tween_state.h"

namespace dustmark::tween {
namespace {

/// One property of an object's pose.
template <class Value>
struct Property {
    Value (Object::*get)() const;
    void (Object::*set)(Value);
};

constexpr Property<Vec3> worldPosition{&Object::position, &Object::setPosition};
constexpr Property<Vec3> localPosition{&Object::localPosition, &Object::setLocalPosition};
constexpr Property<Vec3> localScale{&Object::localScale, &Object::setLocalScale};
constexpr Property<Quat> worldRotation{&Object::rotation, &Object::setRotation};
constexpr Property<Quat> ownRotation{&Object::localRotation, &Object::setLocalRotation};

/// `valueAt` gets the value found at the beginning and the eased share.
template <class Value, class ValueAt>
Tween change(Object& object, Property<Value> property, float seconds, ValueAt valueAt) {
    // The outer lambda reads `from` when the tween begins, so one appended to another starts where
    // that one left the object. `object` is held by reference and is also the target, whose life
    // `TweenState` checks before it runs either lambda.
    return startTween(object, seconds, [=, &object] {
        return [=, &object, from = (object.*property.get)()](float share) {
            (object.*property.set)(valueAt(from, share));
        };
    });
}

Tween slide(Object& object, Property<Vec3> property, Vec3 to, float seconds) {
    return change(object, property, seconds, [to](Vec3 from, float share) { return glm::mix(from, to, share); });
}

/// Leaves the other two coordinates to whatever else moves them.
Tween slideAlong(Object& object, Property<Vec3> property, int coordinate, float to, float seconds) {
    return change(object, property, seconds, [=, &object](Vec3 from, float share) {
        // Reads the present position rather than `from`, so x and z may be tweened separately at
        // the same time. From y 2 to 6, share 0.5 writes y 4 and keeps the present x and z.
        Vec3 value = (object.*property.get)();
        value[coordinate] = glm::mix(from[coordinate], to, share);
        return value;
    });
}

Tween turn(Object& object, Property<Quat> property, Quat to, float seconds) {
    // `glm::slerp` takes the shorter way round, so more than half a turn needs `spin`.
    return change(object, property, seconds,
                  [to](Quat from, float share) { return glm::normalize(glm::slerp(from, to, share)); });
}

/// Offsets to pass through, from zero back to zero. Each stroke takes longer than the one before.
class Strokes {
public:
    template <class OffsetOf>
    Strokes(float seconds, int vibrato, OffsetOf offsetOf) : _offsets(1) {
        // At least two strokes, one out and one back. Vibrato 10 over 0.5 seconds makes 5: four
        // offsets scaled by 1, 0.8, 0.6 and 0.4, then zero.
        const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
        for (int stroke = 0; stroke < count - 1; ++stroke)
            _offsets.push_back(offsetOf(stroke) * (1 - static_cast<float>(stroke) / static_cast<float>(count)));
        _offsets.emplace_back();
    }

    Vec3 at(float share) const {
        const std::size_t count = _offsets.size() - 1;
        // Stroke n lasts n units, so 5 strokes take 15. Share 0.5 gives 7.5 units; strokes 1 to 3
        // use up 6, and the remaining 1.5 lie 0.375 of the way into stroke 4. At share 1 no stroke
        // matches and the offset is zero.
        float left = share * static_cast<float>(count * (count + 1)) / 2;
        for (std::size_t stroke = 1; stroke <= count; left -= static_cast<float>(stroke++))
            if (const auto span = static_cast<float>(stroke); left < span)
                return lerp(_offsets[stroke - 1], _offsets[stroke], eased(Ease::OutQuad, left / span));
        return {};
    }

private:
    std::vector<Vec3> _offsets;
};

Strokes punchStrokes(Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Even strokes go out in full and odd ones swing back by `elasticity`. At 0.5, a punch of 1 in
    // 5 strokes passes 1, -0.4, 0.6 and -0.2 before it rests at 0.
    return {seconds, vibrato, [=](int stroke) { return stroke % 2 == 0 ? punch : punch * -clamp01(elasticity); }};
}

/// Shakes are only for the eye, so they leave the game's generator alone.
struct ShakeRandom : Random {};

/// Each stroke goes opposite to the one before, give or take `randomness` degrees.
Strokes shakeStrokes(Vec3 strength, float seconds, int vibrato, float randomness) {
    Random& random = perLaunch<ShakeRandom>();
    Vec3 direction = normalized(glm::sign(strength));
    const float reach = length(glm::sign(strength));
    return {seconds, vibrato, [&](int) {
                const Vec3 around = random.onSphere();
                direction = aroundAxis(random.range(-randomness, randomness), around) * -direction;
                // For strength (1, 1, 0) the unit direction is about (0.71, 0.71, 0) and `reach`
                // 1.41, which together give full strength on both axes. The clamp keeps a turned
                // direction within `strength`, and an axis of strength 0 stays still.
                return glm::clamp(direction * reach, -1.f, 1.f) * strength;
            }};
}

Tween jolt(Object& object, Property<Vec3> property, float seconds, const Strokes& strokes) {
    // Linear, because `Strokes::at` already eases within a stroke; the usual out-quad would bend
    // the timing a second time.
    return change(object, property, seconds, [strokes](Vec3 from, float share) { return from + strokes.at(share); })
        .ease(Ease::Linear);
}

Tween joltRotation(Object& object, float seconds, const Strokes& strokes) {
    return change(object, ownRotation, seconds,
                  [strokes](Quat from, float share) { return from * euler(strokes.at(share)); })
        .ease(Ease::Linear);
}

} // namespace

Tween move(Object& object, Vec3 to, float seconds) {
    return slide(object, worldPosition, to, seconds);
}

Tween moveY(Object& object, float to, float seconds) {
    return slideAlong(object, worldPosition, 1, to, seconds);
}

Tween localMove(Object& object, Vec3 to, float seconds) {
    return slide(object, localPosition, to, seconds);
}

Tween localMoveX(Object& object, float to, float seconds) {
    return slideAlong(object, localPosition, 0, to, seconds);
}

Tween localMoveY(Object& object, float to, float seconds) {
    return slideAlong(object, localPosition, 1, to, seconds);
}

Tween rotate(Object& object, Quat to, float seconds) {
    return turn(object, worldRotation, to, seconds);
}

Tween localRotate(Object& object, Quat to, float seconds) {
    return turn(object, ownRotation, to, seconds);
}

Tween spin(Object& object, Vec3 angles, float seconds) {
    // Scaling the angles before they become a quaternion keeps whole turns, which a slerp between
    // two rotations would lose.
    return change(object, ownRotation, seconds,
                  [angles](Quat from, float share) { return from * euler(angles * share); });
}

Tween scale(Object& object, Vec3 to, float seconds) {
    return slide(object, localScale, to, seconds);
}

Tween jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    const auto positionAt = [=](Vec3 from, float share) {
        // Counts hops and keeps the fraction. With height 2 and 2 jumps, share 0.25 is hop 0.5,
        // the top of the first arc: 4 * 2 * 0.5 * 0.5 = 2. At share 1 the fraction is 0, so the
        // object lands on `to`.
        const float hop = repeat(clamp01(share) * static_cast<float>(std::max(jumps, 1)), 1);
        return glm::mix(from, to, share) + axis::up * (4 * height * hop * (1 - hop));
    };
    return change(object, worldPosition, seconds, positionAt).ease(Ease::Linear);
}

Tween punchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return jolt(object, localPosition, seconds, punchStrokes(punch, seconds, vibrato, elasticity));
}

Tween punchRotation(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return joltRotation(object, seconds, punchStrokes(punch, seconds, vibrato, elasticity));
}

Tween punchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return jolt(object, localScale, seconds, punchStrokes(punch, seconds, vibrato, elasticity));
}

Tween shakePosition(Object& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    // The random strokes are drawn at the call, so a looping shake repeats the same path.
    return jolt(object, localPosition, seconds, shakeStrokes(strength, seconds, vibrato, randomness));
}

Tween shakeRotation(Object& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    return joltRotation(object, seconds, shakeStrokes(strength, seconds, vibrato, randomness));
}

} // namespace dustmark::tween
