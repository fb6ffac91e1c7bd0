/*
 * Sizes and places a canvas: the outermost one on or above an object sets the scale, and `fit`
 * applies it to the rectangle and the pose.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace dustmark::ui {

Canvas* rootCanvasOf(const Object& object) {
    Canvas* outermost = nullptr;
    for (const Object* at = &object; at; at = at->parent())
        if (Canvas* canvas = at->find<Canvas>())
            outermost = canvas;
    return outermost;
}

bool Canvas::isRoot() const {
    return rootCanvasOf(object()) == this;
}

float Canvas::scaleFactor() const {
    if (!isRoot())
        return rootCanvasOf(object())->scaleFactor();
    if (space == Space::World)
        return 1;
    const Vec2 ratio = screenSize() / referenceSize;
    // On a 1080 x 2400 screen the default reference size gives ratios 1 and 1.25: an unset `match`
    // picks 1, and a `match` of 1 picks 1.25.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Camera* Canvas::viewer() const {
    if (space == Space::Screen)
        return nullptr;
    // A `Camera` canvas whose `camera` is empty yields null, and `fit` then lays it over the
    // screen.
    return camera || space == Space::Camera ? camera.get() : Camera::main();
}

void Canvas::fit() {
    if (space == Space::World)
        return;
    Object& self = object();
    Rect& rect = self.get<Rect>();
    if (!isRoot()) {
        // A template's canvas is a root until its instance is put under another.
        if (std::exchange(_coversScreen, false)) {
            self.setLocalScale(1);
            rect.stretch();
        }
        return;
    }
    _coversScreen = true;
    const float pixelsPerUnit = scaleFactor();
    const Vec2 size = screenSize() / pixelsPerUnit;
    rect.setSize(size);

    float scale = pixelsPerUnit;
    if (const Camera* eye = viewer()) {
        // World units per canvas unit: the view's height at `planeDistance` over the canvas's
        // height. At 60 degrees and distance 1, 1.155 / 1920 is about 0.0006.
        scale = 2 * planeDistance * std::tan(radians(eye->fieldOfView) / 2) / size.y;
        self.setPose(eye->object().position() + eye->object().forward() * planeDistance, eye->object().rotation());
    } else {
        self.setPose({screenSize() / 2.f, 0}, {});
    }
    const float inherited = self.parent() ? self.parent()->worldScale().x : 1;
    // Cancels the parent's scale, so 1.5 under a parent of 2 becomes 0.75; a parent scale of 0
    // cannot be divided by.
    self.setLocalScale(inherited == 0 ? scale : scale / inherited);
}

void Canvas::onPlaced() {
    if (!object().find<Rect>())
        object().add<Rect>().stretch();
    if (_coversScreen)
        fit();
}

void Canvas::onCreate() {
    perLaunch<Interface>().add(*this);
}

} // namespace dustmark::ui
