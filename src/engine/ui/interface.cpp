/*
 * Flattens the trees of the running root canvases into one list of graphics, hindmost first, which
 * serves both painting and the search for what a touch hits. On the way down, each object passes
 * its tint, clip, sort order and squash on to its children. The list is made afresh at each call,
 * so nothing here has to be told when the scene changes. Layout runs in a phase of its own, and
 * fits the canvases before it arranges what is in them.
 */
#include "engine/ui/interface.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/painting.h"

#include <map>
#include <set>

namespace dustmark::ui {
namespace {

constexpr Vec3 fullSquash{0.95f, 0.9f, 1.f};
constexpr float heldShade = 0.9f;
constexpr float disabledShade = 0.82f;

void applyButton(const Button& button, const Rect& rect, Shown& state) {
    const float shade = button.interactable ? lerp(1, heldShade, button.squash()) : disabledShade;
    state.tint = state.tint.shaded(shade);
    if (button.squash() == 0)
        return;
    const Vec3 center = rect.worldCenter();
    // Moves the centre to the origin, scales and moves it back, so the button shrinks towards its
    // middle. Squashes of nested buttons multiply.
    state.distortion *= compose(center, {}, lerp(Vec3{1.f}, fullSquash, button.squash())) * compose(-center);
}

void applyMask(const Rect& rect, Shown& state) {
    const Area own = rect.screenArea();
    const Area outer = state.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // The outer max keeps masks that do not meet from giving an inverted area: 0 to 10 inside 20
    // to 30 becomes the empty 20 to 20.
    state.clip = Area{min, glm::max(min, glm::min(own.max, outer.max))};
}

struct Collected {
    std::vector<Shown> shown;
    /// In pixels: what labels must keep out of.
    std::vector<Area> keptFree;
};

// The state comes by value, so what an object changes reaches its own graphics and its children
// but not its siblings. A disabled canvas hides everything below it, while a disabled group merely
// has no effect. A parent is listed before its children, and so lies behind them at equal sort
// order.
void collect(const Object& object, Shown state, Collected& collected) {
    if (const Canvas* canvas = object.find<Canvas>()) {
        if (!canvas->enabled())
            return;
        // An order of 0 takes over that of the canvas around it.
        if (canvas->sortOrder != 0)
            state.sortOrder = canvas->sortOrder;
    }
    if (const Group* group = object.find<Group>(); group && group->enabled()) {
        state.tint.a *= clamp01(group->alpha);
        state.blocksTouches &= group->blocksTouches;
    }
    if (const Rect* rect = object.find<Rect>()) {
        if (const Button* button = object.find<Button>(); button && button->enabled())
            applyButton(*button, *rect, state);
        for (Component* component : object.components())
            if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->enabled())
                collected.shown.emplace_back(state).graphic = graphic;
        if (const KeepsLabelsOut* keeper = object.find<KeepsLabelsOut>();
            keeper && keeper->enabled() && state.tint.a > 0 && state.root->space == Canvas::Space::Screen)
            collected.keptFree.push_back(rect->screenArea());
        // Comes after the object's own graphics are listed, so a mask clips its children and not
        // itself.
        if (const Mask* mask = object.find<Mask>(); mask && mask->enabled())
            applyMask(*rect, state);
    }
    for (const Object* child : object.childrenView())
        if (child->active())
            collect(*child, state, collected);
}

bool isLabel(const Canvas& root) {
    return root.space == Canvas::Space::World && (root.onTop || root.clearance > 0);
}

/// Takes out every label that would run into a place kept free of them.
void keepLabelsOut(Collected& collected) {
    if (collected.keptFree.empty())
        return;
    // One area per label, grown around all its visible graphics, because a label goes or stays as
    // a whole.
    std::map<const Canvas*, Area> labels;
    for (const Shown& item : collected.shown)
        if (isLabel(*item.root) && item.tint.a * item.graphic->color.a > 0) {
            const Area own = item.graphic->rect().screenArea();
            const auto [place, isNew] = labels.try_emplace(item.root, own);
            if (!isNew)
                place->second = {glm::min(place->second.min, own.min), glm::max(place->second.max, own.max)};
        }
    std::set<const Canvas*> intruders;
    for (const auto& label : labels)
        if (std::ranges::any_of(collected.keptFree, [&](const Area& free) { return free.overlaps(label.second); }))
            intruders.insert(label.first);
    std::erase_if(collected.shown, [&](const Shown& item) { return intruders.contains(item.root); });
}

/// 0 for a canvas that lies over the screen.
float distanceFromViewer(const Canvas* canvas) {
    const Camera* viewer = canvas->viewer();
    return viewer ? distance(viewer->object().position(), canvas->object().position()) : 0;
}

} // namespace

// The callbacks hold on to this object, so it must neither move nor go while they can still be
// called.
Interface::Interface() {
    world().onPhase(Phase::Interface, [this] { deliverTouches(); });
    world().onPhase(Phase::Layout, [this] { layOut(); });
    addDrawListSource([this](std::vector<DrawList>& lists) { paint(shownGraphics(), lists); });
}

std::vector<Shown> Interface::shownGraphics() const {
    std::vector<const Canvas*> roots;
    for (const Ref<Canvas>& canvas : _canvases)
        if (canvas && canvas->running() && canvas->isRoot())
            roots.push_back(canvas.get());
    // Farthest first. Canvases at equal distance keep the order in which they were added.
    std::ranges::stable_sort(roots, std::greater{}, distanceFromViewer);

    Collected collected;
    for (const Canvas* root : roots)
        collect(root->object(), {.root = root}, collected);
    keepLabelsOut(collected);
    // World canvases come before screen ones whatever their order: 5 in the world still lies
    // behind 0 on the screen. Ties keep the order by distance and by tree, which is why the sort
    // must be stable.
    std::ranges::stable_sort(collected.shown, {}, [](const Shown& item) {
        return std::pair{item.root->space == Canvas::Space::Screen, item.sortOrder};
    });
    return std::move(collected.shown);
}

void Interface::layOut() {
    // The loops below follow the references without a check, so the empty ones go first.
    std::erase(_canvases, Ref<Canvas>{});
    std::erase(_layouts, Ref<Layout>{});
    for (const Ref<Canvas>& canvas : _canvases)
        if (canvas->running())
            canvas->fit();
    // Parents are created first: sizes travel outwards, and then positions inwards.
    const auto arrange = [](const Ref<Layout>& layout) {
        if (layout->running())
            layout->arrangeIfChanged();
    };
    std::for_each(_layouts.rbegin(), _layouts.rend(), arrange);
    std::ranges::for_each(_layouts, arrange);
}

} // namespace dustmark::ui
