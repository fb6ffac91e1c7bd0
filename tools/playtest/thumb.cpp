/*
 * Turns a direction on the ground into touches on the floating joystick, and finds that direction
 * from the navigation mesh. The pointer's state decides each step: press, drag, lift or wait.
 */
#include "playtest/thumb.h"

#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"

namespace dustmark {

namespace {

constexpr Vec2 restingPlace{0.5f, 0.25f};
/// As a share of the screen's width.
constexpr float reach = 0.15f;
constexpr float atCorner = 0.3f;

bool holdsStick() {
    return input().pointerDown() && ui::Joystick::current && ui::Joystick::current->base->object().active();
}

} // namespace

void pushStick(Driver& driver, Vec3 direction) {
    const Vec2 way = normalized(Vec2{direction.x, direction.z});
    // A finger that is down without a visible stick is lifted, and the next push presses anew.
    if (way != Vec2{} && holdsStick())
        driver.move(restingPlace + way * reach * screenSize().x / screenSize());
    else if (input().pointerDown())
        driver.up();
    else if (way != Vec2{})
        driver.down(restingPlace);
    else
        driver.tick();
}

void holdStick(Driver& driver, Vec3 direction, float seconds) {
    // Putting the thumb down takes a tick of its own.
    pushStick(driver, direction);
    pushStick(driver, direction);
    driver.run(seconds - 2 * tickSeconds);
}

Vec3 wayTowards(Vec3 from, Vec3 goal) {
    const NavPath path = navigation::findPath(from, goal);
    // Corner 0 is the start itself, and corners he has practically reached give no steady
    // direction.
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner)
        if (const Vec3 way = flat(path.corners[corner] - from); length(way) > atCorner)
            return normalized(way);
    return normalized(flat(goal - from));
}

} // namespace dustmark
