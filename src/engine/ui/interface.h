#pragma once

#include "engine/base/launch.h"
#include "engine/ui/controls.h"

namespace dustmark::ui {

/// A graphic that is on show, with what the objects above it do to it. Good until the scene next changes.
struct Shown {
    Graphic* graphic = nullptr;
    const Canvas* root = nullptr;
    int sortOrder = 0;
    Color tint;
    bool blocksTouches = true;
    /// In pixels.
    std::optional<Area> clip;
    /// In world space: the squash of the buttons around it.
    Mat4 distortion{1.f};
};

/// The launch's canvases and layouts, and the touches that are on its controls. Reached through `perLaunch`.
class Interface {
public:
    Interface();

    void add(Canvas& canvas) { _canvases.push_back(canvas); }
    void add(Layout& layout) { _layouts.push_back(layout); }

    /// The hindmost first.
    std::vector<Shown> shownGraphics() const;

    Ref<Object> selected;

    /// See `takeWaitingPress`.
    std::optional<Pointer> takeWaitingPress(Control& control, std::optional<int> finger);

private:
    struct Press {
        Pointer pointer;
        Refs<Control> controls;
        /// The control that the finger came down on, usable then or not.
        Ref<Control> landedOn;
        /// It could not be used then.
        bool waits = false;
        /// Takes the touch over when it turns into a drag.
        Ref<Control> scroller;
        bool dragging = false;
    };

    void layOut();
    void deliverTouches();
    Press begin(const Pointer& pointer);
    static void follow(Press& press, Vec2 position);
    static void end(Press& press, bool cancelled);

    Refs<Canvas> _canvases;
    Refs<Layout> _layouts;
    std::vector<Press> _presses;
};

} // namespace dustmark::ui
