/*
 * Finds what the interface shows and where a finger could press it. Both the list of widgets and
 * the search by path rely on `aimAt`, which tries nine spots on a widget and asks the interface
 * what a touch there would reach. Spots are computed in pixels and leave here as viewport
 * coordinates.
 */
#include "playtest/widgets.h"

#include "engine/base/launch.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"

namespace dustmark {
namespace {

constexpr float faintest = 0.01f;

bool isOnScreen(Vec2 pixel) {
    // Clamping leaves a pixel unchanged only when it is on the screen, edges included.
    return pixel == glm::clamp(pixel, Vec2{}, screenSize());
}

/// The centre first, and then other places to try when that is hidden. In pixels.
std::vector<Vec2> spotsOn(const ui::Rect& rect) {
    std::vector<Vec2> spots;
    // `centerOf` relies on the centre coming first. Local coordinates start at the pivot: with
    // pivot (0, 0) and size (100, 40) the centre is at (50, 20).
    for (const float x : {0.5f, 0.15f, 0.85f})
        for (const float y : {0.5f, 0.15f, 0.85f})
            spots.push_back(rect.localToScreen((Vec2{x, y} - rect.pivot()) * rect.size()));
    return spots;
}

// The added slashes make whole names match: "HELPER/button" fits "A/HELPER/button" but not
// "A/OLDHELPER/button". The name is compared first, which spares building the path when it already
// rules the object out.
bool pathEndsIn(const Object& object, std::string_view ending) {
    return ending.ends_with(object.name) && ('/' + object.path()).ends_with(fmt::format("/{}", ending));
}

TapTarget aimAt(const Object& widget) {
    // Stays so when no spot is on the screen; otherwise the last spot tried there gives the
    // reason.
    std::string obstacle = "off the screen";
    for (const Vec2& spot : spotsOn(widget.get<ui::Rect>())) {
        if (!isOnScreen(spot))
            continue;
        const ui::Control* control = ui::controlAt(spot);
        // A label stands for the button that it is on, and a holder for the button in it.
        if (control && (control->object().isInside(widget) || control == widget.findInParents<ui::Control>()))
            return control->usable() ? TapTarget{spot / screenSize()} : TapTarget{.obstacle = "disabled"};
        const Object* cover = ui::objectAt(spot);
        obstacle = cover && !cover->isInside(widget) ? "covered by " + cover->path() : "not taking touches";
    }
    return {.obstacle = obstacle};
}

// Tests only the nine spots, so a graphic of which just a sliver between them shows counts as
// hidden.
bool isVisible(const ui::Shown& shown) {
    return std::ranges::any_of(spotsOn(shown.graphic->rect()), [&](Vec2 spot) {
        return isOnScreen(spot) && (!shown.clip || shown.clip->contains(spot));
    });
}

Vec2 centerOf(const Object& widget) {
    return spotsOn(widget.get<ui::Rect>()).front() / screenSize();
}

// The nearest running control, from the object itself upwards; one that is not running is passed
// over in favour of those above it.
const ui::Control* controlOf(const Object& object) {
    for (const Object* at = &object; at; at = at->parent())
        for (const Component* component : at->components())
            if (const auto* control = dynamic_cast<const ui::Control*>(component); control && control->running())
                return control;
    return nullptr;
}

/// In viewport coordinates, as if nothing clipped it; none for a control that nothing of its own takes touches on.
std::optional<ui::Area> touchAreaOf(const ui::Control& control, const std::vector<ui::Shown>& shown) {
    std::optional<ui::Area> spanned;
    for (const ui::Shown& item : shown) {
        const ui::Graphic& graphic = *item.graphic;
        // A graphic counts for its nearest control alone, so a button inside another control does
        // not widen the outer one's area.
        if (!graphic.takesTouches || !item.blocksTouches || controlOf(graphic.object()) != &control)
            continue;
        const ui::Rect& rect = graphic.rect();
        const ui::Area local{rect.area().min - graphic.touchMargin, rect.area().max + graphic.touchMargin};
        // Starts inside out, so that the first corner sets both ends. Taking every corner keeps
        // the bounds right for a turned rectangle too.
        ui::Area area{Vec2{infinity}, Vec2{-infinity}};
        for (const Vec2& corner : local.corners()) {
            const Vec2 pixel = rect.localToScreen(corner);
            area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
        }
        spanned = spanned ? ui::Area{glm::min(spanned->min, area.min), glm::max(spanned->max, area.max)} : area;
    }
    if (spanned)
        spanned = ui::Area{spanned->min / screenSize(), spanned->max / screenSize()};
    return spanned;
}

} // namespace

std::vector<Widget> visibleWidgets() {
    std::vector<Widget> widgets;
    // Holds places in `widgets` and not pointers, which would dangle when the vector grows.
    std::unordered_map<const ui::Control*, std::size_t> listed;
    const std::vector<ui::Shown> everything = perLaunch<ui::Interface>().shownGraphics();
    for (const ui::Shown& shown : everything) {
        if (shown.tint.a < faintest || !isVisible(shown))
            continue;
        const Object& object = shown.graphic->object();
        const ui::Control* control = object.findInParents<ui::Control>();
        // The insertion comes last in the condition, so a control without a rectangle is never
        // entered. It succeeds once for each control, with the index that the next `push_back`
        // fills.
        if (control && control->object().find<ui::Rect>() && listed.try_emplace(control, widgets.size()).second) {
            const std::optional<Vec2> point = aimAt(control->object()).point;
            widgets.push_back({control->object().path(), "", point.value_or(centerOf(control->object())), !!point,
                               touchAreaOf(*control, everything)});
        }
        const auto* text = dynamic_cast<const ui::Text*>(shown.graphic);
        if (!text || text->text.empty() || text->color.a < faintest)
            continue;
        // The first text found becomes the control's own; later ones do not replace it. A null
        // control is never in `listed`.
        if (listed.contains(control) && widgets[listed[control]].text.empty())
            widgets[listed[control]].text = text->text;
        // A label on an object of its own is listed as well, so a button's words can appear twice.
        if (!control || &control->object() != &object)
            widgets.push_back({object.path(), text->text, centerOf(object)});
    }
    return widgets;
}

bool showsText(std::string_view words) {
    return std::ranges::any_of(visibleWidgets(), [&](const Widget& widget) { return contains(widget.text, words); });
}

TapTarget findTapTarget(std::string_view path) {
    // The first match that can be tapped wins; if none can, the obstacle of the last match is
    // reported.
    TapTarget target{.obstacle = "absent"};
    for (const ui::Rect* rect : findAll<ui::Rect>())
        if (!target.point && pathEndsIn(rect->object(), path))
            target = aimAt(rect->object());
    return target;
}

bool canTap(std::string_view path) {
    return findTapTarget(path).point.has_value();
}

} // namespace dustmark
