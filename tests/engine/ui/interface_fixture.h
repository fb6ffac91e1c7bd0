/*
 * Gives interface tests a canvas with helpers to put rectangles and controls on it and to act as
 * fingers. The finger helpers convert canvas units to a share of the screen, hand that to the
 * input and run a tick, so the effects can be checked as soon as they return.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "support/world_fixture.h"

namespace dustmark::ui {

/// A canvas of 1080 x 1920 units on a screen of half as many pixels. Points are in units from its centre.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() : screen(createObject("Canvas")) {
        setScreenSize({540, 960});
        screen.add<Canvas>();
    }

    static Rect& box(Object& parent, Vec2 offset, Vec2 size) {
        return parent.addChild("Box").add<Rect>().place(anchor::center, offset, size);
    }

    template <class Kind>
    static Kind& control(Object& parent, Vec2 offset, Vec2 size) {
        Object& object = box(parent, offset, size).object();
        // The image is what a touch can hit; it gives the control its touchable area.
        object.add<Image>().takesTouches = true;
        return object.add<Kind>();
    }

    void press(Vec2 point, int finger = 0) {
        input().press(finger, toViewport(point));
        tick();
    }
    void move(Vec2 point, int finger = 0) {
        input().move(finger, toViewport(point));
        tick();
    }
    void release(int finger = 0) {
        input().release(finger);
        tick();
    }
    void tap(Vec2 point) {
        press(point);
        release();
    }

    Object& screen;

private:
    // The centre {0, 0} becomes {0.5, 0.5}, and the top right corner {540, 960} becomes {1, 1}.
    static Vec2 toViewport(Vec2 point) { return point / Vec2{1080, 1920} + 0.5f; }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    // A Vec3 is accepted too, its z being ignored.
    return distance(Vec2{arg}, Vec2{x, y}) < 0.01f;
}

} // namespace dustmark::ui
