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
    return pixel == glm::clamp(pixel, Vec2{}, screenSize());
}

/// The centre first, and then other places to try when that is hidden. In pixels.
std::vector<Vec2> spotsOn(const ui::Rect& rect) {
    std::vector<Vec2> spots;
    for (const float x : {0.5f, 0.15f, 0.85f})
        for (const float y : {0.5f, 0.15f, 0.85f})
            spots.push_back(rect.localToScreen((Vec2{x, y} - rect.pivot()) * rect.size()));
    return spots;
}

bool pathEndsIn(const Object& object, std::string_view ending) {
    return ending.ends_with(object.name) && ('/' + object.path()).ends_with(fmt::format("/{}", ending));
}

TapTarget aimAt(const Object& widget) {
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

bool isVisible(const ui::Shown& shown) {
    return std::ranges::any_of(spotsOn(shown.graphic->rect()), [&](Vec2 spot) {
        return isOnScreen(spot) && (!shown.clip || shown.clip->contains(spot));
    });
}

Vec2 centerOf(const Object& widget) {
    return spotsOn(widget.get<ui::Rect>()).front() / screenSize();
}

} // namespace

std::vector<Widget> visibleWidgets() {
    std::vector<Widget> widgets;
    std::unordered_map<const ui::Control*, std::size_t> listed;
    for (const ui::Shown& shown : perLaunch<ui::Interface>().shownGraphics()) {
        if (shown.tint.a < faintest || !isVisible(shown))
            continue;
        const Object& object = shown.graphic->object();
        const ui::Control* control = object.findInParents<ui::Control>();
        if (control && control->object().find<ui::Rect>() && listed.try_emplace(control, widgets.size()).second) {
            const std::optional<Vec2> point = aimAt(control->object()).point;
            widgets.push_back({control->object().path(), "", point.value_or(centerOf(control->object())), !!point});
        }
        const auto* text = dynamic_cast<const ui::Text*>(shown.graphic);
        if (!text || text->text.empty() || text->color.a < faintest)
            continue;
        if (listed.contains(control) && widgets[listed[control]].text.empty())
            widgets[listed[control]].text = text->text;
        if (!control || &control->object() != &object)
            widgets.push_back({object.path(), text->text, centerOf(object)});
    }
    return widgets;
}

bool showsText(std::string_view words) {
    return std::ranges::any_of(visibleWidgets(), [&](const Widget& widget) { return contains(widget.text, words); });
}

TapTarget findTapTarget(std::string_view path) {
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
