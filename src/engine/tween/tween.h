#pragma once

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace dustmark {

class Camera;
struct TweenState;
namespace ui {
class Graphic;
class Group;
class Rect;
} // namespace ui

/// A handle to a running change over time. It begins in the next tween phase, from the value found then, survives
/// deactivation and ends silently with its target. Every method is harmless on an empty or ended handle.
///
///     tween::scale(icon, Vec3{1.2f}, 0.2f).ease(Ease::OutBack).loops(2, Tween::Loop::Yoyo).onComplete([this] {...});
class Tween {
public:
    enum class Loop { Restart, Yoyo, Incremental };
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless told otherwise; a sequence is linear.
    Tween ease(Ease ease) const;
    Tween ease(Curve curve) const;
    Tween easeElastic(float amplitude, float period) const;
    Tween delay(float seconds) const;
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Runs on real time, so also at time scale 0.
    Tween unscaled(bool unscaled = true) const;
    Tween id(std::string id) const;
    /// Also ends with `owner`: for callbacks that capture a component other than the target's.
    Tween ownedBy(const Entity& owner) const;
    Tween onStart(std::function<void()> callback) const;
    Tween onUpdate(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;

    // For a sequence: each takes over a tween that has not begun.
    Tween append(const Tween& next) const;
    /// Begins together with the last one appended.
    Tween join(const Tween& companion) const;
    Tween insert(float atSeconds, const Tween& part) const;
    Tween appendInterval(float seconds) const;
    Tween appendCallback(std::function<void()> callback) const;
    Tween insertCallback(float atSeconds, std::function<void()> callback) const;

    /// Not yet completed or killed.
    bool active() const;
    explicit operator bool() const { return active(); }
    /// Ends it where it is, without completing.
    void kill() const;
    /// Jumps to the end and completes.
    void complete() const;
    /// Puts the start value back and ends it there, without completing.
    void rewind() const;

private:
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<TweenState> _state;
};

namespace tween {

Tween sequence(const Entity& target);
Tween after(const Entity& target, float seconds, std::function<void()> callback);

Tween value(const Entity& target, float from, float to, float seconds, std::function<void(float)> set);
Tween value(const Entity& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
/// Changes a field of `target`, from whatever it holds when the tween begins.
Tween field(const Entity& target, float& field, float to, float seconds);
Tween field(const Entity& target, Vec3& field, Vec3 to, float seconds);
Tween field(const Entity& target, Color& field, Color to, float seconds);

Tween move(Object& object, Vec3 to, float seconds);
Tween moveY(Object& object, float to, float seconds);
Tween localMove(Object& object, Vec3 to, float seconds);
Tween localMoveX(Object& object, float to, float seconds);
Tween localMoveY(Object& object, float to, float seconds);
Tween rotate(Object& object, Quat to, float seconds);
Tween localRotate(Object& object, Quat to, float seconds);
/// Turns by `angles` about its own axes, which may be many full turns.
Tween spin(Object& object, Vec3 angles, float seconds);
Tween scale(Object& object, Vec3 to, float seconds);
Tween jump(Object& object, Vec3 to, float height, int jumps, float seconds);

// Punches and shakes act on the local pose and end where they began.
Tween punchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween shakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween shakeRotation(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

Tween anchoredMove(ui::Rect& rect, Vec2 to, float seconds);
Tween fade(ui::Graphic& graphic, float to, float seconds);
Tween fade(ui::Group& group, float to, float seconds);
Tween color(ui::Graphic& graphic, Color to, float seconds);
Tween fieldOfView(Camera& camera, float to, float seconds);

// An object and each of its components are different targets.
void kill(const Entity& target);
void kill(std::string_view id);
void complete(const Entity& target);
void rewind(const Entity& target);
bool isTweening(const Entity& target);

} // namespace tween
} // namespace dustmark
