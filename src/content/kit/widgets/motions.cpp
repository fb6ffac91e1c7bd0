/*
 * Makes the interface's stock animations as clips, and attaches them to objects. Each maker starts
 * from a clip that runs once or loops and adds one track for the child at `path`; play then hands
 * the finished clip to the object's player.
 */
#include "content/kit/widgets/motions.h"

#include "engine/animation/animator.h"

namespace dustmark::kit::motion {
namespace {

Clip once(std::string name, float seconds) {
    return {.name = std::move(name), .length = seconds};
}

Clip looping(std::string name, float seconds) {
    return {.name = std::move(name), .length = seconds, .loop = true};
}

} // namespace

Clip popIn(std::string name, std::string path) {
    return once(std::move(name), 0.3f).uniformScale(std::move(path), {{0, 0.6f}, {0.3f, 1, Ease::OutBack}});
}

Clip popOut(std::string name, std::string path) {
    return once(std::move(name), 0.2f).uniformScale(std::move(path), {{0, 1}, {0.2f, 0, Ease::InBack}});
}

Clip fade(std::string name, float from, float to, float seconds, std::string path) {
    return once(std::move(name), seconds).alpha(std::move(path), {{0, from}, {seconds, to}});
}

// The first and last keys are equal, so the loop has no jump where it starts again; shine does the
// same.
Clip pulse(std::string name, std::string path) {
    return looping(std::move(name), 1.1f).uniformScale(std::move(path), {{0, 1}, {0.55f, 1.07f}, {1.1f, 1}});
}

Clip shine(std::string name, std::string path) {
    return looping(std::move(name), 1.4f).alpha(std::move(path), {{0, 1}, {0.7f, 0.45f}, {1.4f, 1}});
}

// The rocking ends at 0.55 s and the clip runs for 2.2 s, so the object rests for 1.65 s between
// bouts.
Clip wiggle(std::string name, std::string path) {
    const auto tilt = [](float time, float roll) { return Keyframe<Vec3>{time, {0, 0, roll}}; };
    return looping(std::move(name), 2.2f)
        .angles(std::move(path), {tilt(0, 0), tilt(0.1f, 9), tilt(0.25f, -8), tilt(0.4f, 5), tilt(0.55f, 0)});
}

Clip spin(std::string name, std::string path, float seconds) {
    std::vector<Keyframe<Vec3>> thirds;
    // A turn in three equal steps: for 12 s the keys are at 0, 4, 8 and 12 s with 0, -120, -240
    // and -360 degrees. Linear easing keeps the speed even across the keys, and the last angle
    // looks the same as the first.
    for (int third = 0; third <= 3; ++third)
        thirds.push_back({seconds * third / 3, {0, 0, -120.f * third}, Ease::Linear});
    return looping(std::move(name), seconds).angles(std::move(path), thirds);
}

Object& play(Object& object, Clip clip) {
    auto& player = object.getOrAdd<ClipPlayer>();
    // An object may be given several clips; they share one player, and the latest goes to the
    // front of its list.
    player.clips.insert(player.clips.begin(), share(std::move(clip)));
    player.playOnEnable = true;
    player.unscaledTime = true;
    // A player that already runs is past the moment that playOnEnable waits for, so it is started
    // by hand.
    if (player.running())
        player.play();
    return object;
}

} // namespace dustmark::kit::motion
