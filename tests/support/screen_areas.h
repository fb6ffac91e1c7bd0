#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"

#include <map>

// Where the interface shows things, and in which order, for tests of what overlaps what. Areas are in pixels.
namespace dustmark {

inline ui::Area areaOf(std::string_view path) {
    return getObject(path).get<ui::Rect>().screenArea();
}

/// From the lower left corner of `low` up to the top of the screen, across its whole width.
inline ui::Area upToTheTop(const ui::Area& low) {
    return {{0, low.min.y}, {screenSize().x, screenSize().y}};
}

/// Each label in the world that is on show, drawn over the scene, as the union of its graphics.
inline std::vector<ui::Area> labelAreas() {
    std::map<const ui::Canvas*, ui::Area> labels;
    for (const ui::Shown& item : perLaunch<ui::Interface>().shownGraphics()) {
        if (item.root->space != ui::Canvas::Space::World || !item.root->onTop ||
            item.tint.a * item.graphic->color.a <= 0)
            continue;
        const ui::Area own = item.graphic->rect().screenArea();
        const auto [place, isNew] = labels.try_emplace(item.root, own);
        if (!isNew)
            place->second = {glm::min(place->second.min, own.min), glm::max(place->second.max, own.max)};
    }
    std::vector<ui::Area> areas;
    for (const auto& [root, area] : labels)
        areas.push_back(area);
    return areas;
}

inline bool isIn(const Object& object, const Object& tree) {
    for (const Object* at = &object; at; at = at->parent())
        if (at == &tree)
            return true;
    return false;
}

/// The places in the order of drawing of what the tree under `object` shows, the hindmost first.
inline std::vector<int> drawingPlacesOf(const Object& object) {
    std::vector<int> places;
    const std::vector<ui::Shown> shown = perLaunch<ui::Interface>().shownGraphics();
    for (int place = 0; place < static_cast<int>(shown.size()); ++place)
        if (isIn(shown[place].graphic->object(), object))
            places.push_back(place);
    return places;
}

} // namespace dustmark
