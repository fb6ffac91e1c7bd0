#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace dustmark::ui {

struct Pointer {
    int finger = 0;
    /// In pixels.
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// Gets the touches that land on a graphic on or below its object. A touch stays with the control that it began on.
/// Game components may derive from it too.
class Control : public Component {
public:
    bool interactable = true;

    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
    /// Pressed and released on the control, without having become a scroll view's drag.
    virtual void onClick(const Pointer&) {}
    virtual void onBeginDrag(const Pointer&) {}
    virtual void onDrag(const Pointer&) {}
    virtual void onEndDrag(const Pointer&) {}
};

/// Squashes while it is held and greys while it is not interactable. Works at time scale 0.
class Button : public Control {
public:
    Actions<> pressed;

    template <class Target, class Call, class... Bound>
    Button& onPress(Target& target, Call call, Bound... bound) {
        pressed.bind(target, call, bound...);
        return *this;
    }
};

/// Passes the raw pointer events on as actions.
class PointerTrigger : public Control {
public:
    Actions<> down, up, clicked, dragged;
};

class Toggle : public Control {
public:
    Ref<Object> shownWhenOn, shownWhenOff;
    Actions<bool> changed;

    bool isOn() const;
    void setOn(bool on);
    void setOnSilently(bool on);
};

/// Also a bar, when it is not interactable.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched, and moved, across their parents.
    Ref<Rect> fillRect, handleRect;
    Actions<float> changed;

    float value() const;
    void setValue(float value);
    void setValueSilently(float value);
};

/// Drags `content` inside its own rectangle, glides on, springs back from the ends and comes fully to rest.
class ScrollView : public Control {
public:
    Ref<Rect> content;
    bool horizontal = false, vertical = true;
    /// Canvas units per second.
    Vec2 velocity;
    Actions<Vec2> scrolled;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 scrollPosition() const;
    void setScrollPosition(Vec2 position);
};

class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    Actions<int> changed;

    int value() const;
    void setValue(int index);
    void setValueSilently(int index);

    template <class Target, class Call>
    Dropdown& onChange(Target& target, Call call) {
        changed.bind(target, call);
        return *this;
    }
};

class TextInput : public Control {
public:
    Ref<Text> label;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    Actions<const std::string&> changed, editEnded;

    const std::string& text() const;
    void setText(std::string text);
    void focus();
};

/// A floating stick that appears where its area is touched.
class Joystick : public Control {
public:
    /// The latest to be created.
    static inline Ref<Joystick> current;

    Ref<Rect> base, knob;

    /// Each from -1 to 1.
    float horizontal() const;
    float vertical() const;
    /// Lets go of the touch that holds it.
    void release();
};

/// Stands for the interface's source of touches in a scene. The interface also works without one.
class InputSource : public Component {};

/// The control that was pressed last; a press on nothing clears it.
Object* selectedObject();
/// The topmost object that takes a touch at that point of the screen, in pixels.
Object* objectAt(Vec2 point);

} // namespace dustmark::ui
