#include "engine/ui/interface.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/painting.h"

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
    state.distortion *= compose(center, {}, lerp(Vec3{1.f}, fullSquash, button.squash())) * compose(-center);
}

void applyMask(const Rect& rect, Shown& state) {
    const Area own = rect.screenArea();
    const Area outer = state.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    state.clip = Area{min, glm::max(min, glm::min(own.max, outer.max))};
}

void collect(const Object& object, Shown state, std::vector<Shown>& shown) {
    if (const Canvas* canvas = object.find<Canvas>()) {
        if (!canvas->enabled())
            return;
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
                shown.emplace_back(state).graphic = graphic;
        if (const Mask* mask = object.find<Mask>(); mask && mask->enabled())
            applyMask(*rect, state);
    }
    for (const Object* child : object.childrenView())
        if (child->active())
            collect(*child, state, shown);
}

/// 0 for a canvas that lies over the screen.
float distanceFromViewer(const Canvas* canvas) {
    const Camera* viewer = canvas->viewer();
    return viewer ? distance(viewer->object().position(), canvas->object().position()) : 0;
}

} // namespace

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
    std::ranges::stable_sort(roots, std::greater{}, distanceFromViewer);

    std::vector<Shown> shown;
    for (const Canvas* root : roots)
        collect(root->object(), {.root = root}, shown);
    std::ranges::stable_sort(shown, {}, [](const Shown& item) {
        return std::pair{item.root->space == Canvas::Space::Screen, item.sortOrder};
    });
    return shown;
}

void Interface::layOut() {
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
