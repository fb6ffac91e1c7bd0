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
    /// At the end of a gesture: the system took the finger back. A cancelled press clicks nothing, and a drag that
    /// ends so leaves no motion behind.
    bool cancelled = false;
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
    /// Whether it follows the finger from the first pixel, and never hands the drag to a scroll view around it.
    virtual bool keepsDrags() const { return false; }

    /// Running and interactable, as is every group around it.
    bool usable() const;
};

/// Squashes while it is held and greys while it is not interactable. Works at time scale 0.
class Button : public Control {
public:
    Actions<> pressed;
    /// Shown in place of its own image's picture while it is not interactable.
    TexturePtr disabledPicture;

    template <class Target, class Call, class... Bound>
    Button& onPress(Target& target, Call call, Bound... bound) {
        pressed.bind(target, call, bound...);
        return *this;
    }

    /// From 0 to 1. Only the picture squashes, so the object's scale is free for tweens.
    float squash() const { return _squash; }

    void onPointerDown(const Pointer&) override { _held = true; }
    void onPointerUp(const Pointer&) override { _held = false; }
    void onClick(const Pointer&) override { pressed(); }

private:
    void onEnable() override;
    void onUpdate() override;

    bool _held = false;
    float _squash = 0;
};

/// Passes the raw pointer events on as actions.
class PointerTrigger : public Control {
public:
    Actions<> down, up, clicked, dragged;

    void onPointerDown(const Pointer&) override { down(); }
    void onPointerUp(const Pointer&) override { up(); }
    void onClick(const Pointer&) override { clicked(); }
    void onDrag(const Pointer&) override { dragged(); }
};

class Toggle : public Control {
public:
    Ref<Object> shownWhenOn, shownWhenOff;
    Actions<bool> changed;

    bool isOn() const { return _on; }
    void setOn(bool on);
    void setOnSilently(bool on);

    void onClick(const Pointer&) override { setOn(!_on); }

private:
    void onCreate() override { setOnSilently(_on); }

    bool _on = false;
};

/// Also a bar, when it is not interactable.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched, and moved, across their parents.
    Ref<Rect> fillRect, handleRect;
    Actions<float> changed;

    float value() const { return _value; }
    void setValue(float value);
    void setValueSilently(float value);

    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    void onDrag(const Pointer& pointer) override;
    bool keepsDrags() const override { return true; }

private:
    void onLateUpdate() override { showValue(); }
    void showValue();

    float _value = 0;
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

    /// A drag belongs to the finger that began it: another finger neither moves the content nor ends the drag.
    void onBeginDrag(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onEndDrag(const Pointer& pointer) override;
    bool keepsDrags() const override { return true; }

private:
    void onLateUpdate() override;
    void onDisable() override;

    /// The anchored positions that the content may rest at.
    Area travel() const;
    void glide();

    /// The finger of the drag under way.
    std::optional<int> _dragging;
    /// From the finger to the content.
    Vec2 _grip;
    Vec2 _lastPosition;
};

class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    Actions<int> changed;

    /// Builds the open list below the drop-down's object, and gives its root. Its rows call `choose`.
    std::function<Object&(Dropdown&)> buildList;

    int value() const { return _value; }
    void setValue(int index);
    void setValueSilently(int index);
    void choose(int index);
    void close();

    template <class Target, class Call>
    Dropdown& onChange(Target& target, Call call) {
        changed.bind(target, call);
        return *this;
    }

    void onClick(const Pointer&) override;

private:
    void onLateUpdate() override { setValueSilently(_value); }
    void onDisable() override { close(); }

    int _value = 0;
    Ref<Object> _list;
};

class TextInput : public Control {
public:
    Ref<Text> label;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    Actions<const std::string&> changed, editEnded;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void focus();
    bool focused() const { return _focused; }

    void onClick(const Pointer&) override { focus(); }

private:
    void onUpdate() override;
    void onDisable() override { endEdit(); }
    void endEdit();

    std::string _text;
    bool _focused = false;
};

/// A floating stick that appears where its area is touched. While it cannot be used it lets go, and once it can, the
/// finger that it held, or one that came down on it meanwhile, takes it if it is still down.
class Joystick : public Control {
public:
    /// The latest to be created.
    static inline Ref<Joystick> current;

    Ref<Rect> base, knob;

    /// Each from -1 to 1.
    float horizontal() const { return _push.x; }
    float vertical() const { return _push.y; }
    /// Lets go of the touch that holds it.
    void release();

    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    bool keepsDrags() const override { return true; }

private:
    void onCreate() override;
    void onDisable() override { release(); }
    void onUpdate() override;

    std::optional<int> _finger;
    /// The finger that held it when it went off.
    std::optional<int> _fingerWhenOff;
    Vec2 _origin, _push;
};

/// Stands for the interface's source of touches in a scene. The interface also works without one.
class InputSource : public Component {};

/// A finger that came down on `control` while it could not be used, or else that finger, if it came down on `control`,
/// and is still down: where it came down and where it is now. From here on its press goes to `control` too. Empty when
/// there is none.
std::optional<Pointer> takeWaitingPress(Control& control, std::optional<int> finger = {});
/// The control that was pressed last; a press on nothing clears it.
Object* selectedObject();
/// The topmost object that takes a touch at that point of the screen, in pixels.
Object* objectAt(Vec2 point);
/// The control that a touch there goes to, usable or not.
Control* controlAt(Vec2 point);

} // namespace dustmark::ui
