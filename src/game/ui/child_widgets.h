#pragma once

#include "engine/ui/graphic.h"

// For windows that find their widgets by name. A path that finds nothing is an engine error.
namespace dustmark {

inline ui::Text& labelAt(const Object& parent, std::string_view path) {
    return parent.child(path).get<ui::Text>();
}

inline std::string& textAt(const Object& parent, std::string_view path) {
    return labelAt(parent, path).text;
}

inline void showPicture(const Object& parent, std::string_view path, std::string_view picture) {
    parent.child(path).get<ui::Image>().picture = loadPicture(picture);
}

inline void setWidth(const Object& parent, std::string_view path, float width) {
    auto& rect = parent.child(path).get<ui::Rect>();
    rect.setSize({width, rect.size().y});
}

} // namespace dustmark
