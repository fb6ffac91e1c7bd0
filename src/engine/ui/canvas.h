#pragma once

#include "engine/ui/rect.h"

#include <optional>

namespace dustmark {
class Camera;
}

namespace dustmark::ui {

/// The root of an interface tree, whose widgets are drawn in sibling order. Below another canvas it only re-sorts its
/// part of the tree.
class Canvas : public Component {
public:
    enum class Space {
        /// Over every camera; world units are pixels.
        Screen,
        /// Fills a camera's view at `planeDistance`.
        Camera,
        World,
    };

    explicit Canvas(Space space = Space::Screen) : space(space) {}

    Space space;
    Ref<Camera> camera;
    float planeDistance = 1;
    /// In the world: not hidden by what stands in front.
    bool onTop = false;
    /// In the world, in place of `onTop`: hidden only by what stands more than this much nearer to the camera than
    /// the canvas, which keeps its place and size on the screen. Such a canvas is a label too.
    float clearance = 0;
    /// Higher is drawn later and touched first. Below another canvas, 0 keeps its place.
    int sortOrder = 0;
    Vec2 referenceSize{1080, 1920};
    /// 0 scales to the screen's width and 1 to its height. Unset, the whole reference size always fits.
    std::optional<float> match;

    /// Pixels per canvas unit.
    float scaleFactor() const;
    bool isRoot() const;
    /// The camera that it is seen through; null for a canvas that lies over the screen.
    Camera* viewer() const;
    /// Covers the screen, or the camera's view, now; otherwise that happens at the end of each tick.
    void fit();

private:
    void onPlaced() override;
    void onCreate() override;
    void onEnable() override { fit(); }

    bool _coversScreen = false;
};

/// On an object over the screen: a world canvas that is drawn on top or with a clearance, such as a label over a
/// building or a figure, is
/// left out whole, for the eye and the finger, while it would run into this object's rectangle. So no label shows
/// through a bar or a panel, or peeps out around its edges.
class KeepsLabelsOut : public Component {};

/// Fades, disables or lets touches through its whole tree.
class Group : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Clips its tree, for the eye and the finger, to its rectangle.
class Mask : public Component {};

/// Lines up its active children in a row, a column or a grid.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Column;
    Vec2 spacing;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = anchor::center;
    /// For a grid.
    int columns = 3;
    /// Makes its own rectangle just long enough for the children.
    bool fitsContent = false;

    /// Happens by itself whenever the children or the sizes have changed; until then a child may be moved freely.
    void arrange();
    void arrangeIfChanged();

private:
    void onCreate() override;

    std::vector<Rect*> members() const;
    std::size_t fingerprint(const std::vector<Rect*>& members) const;

    std::size_t _arrangedFor = 0;
};

/// Shows the texts in its tree whose objects bear one of `names` at one size: the smallest that any of them shrinks
/// to. So the rows of a list keep to one size of letters, whatever each row says.
class MatchingTextSize : public Component {
public:
    std::vector<std::string> names;

private:
    void onLateUpdate() override;
};

/// The outermost canvas on or above the object; null when there is none.
Canvas* rootCanvasOf(const Object& object);

/// Lays the tree out now; otherwise that happens at the end of the tick.
void rebuildLayout(Object& root);

} // namespace dustmark::ui
