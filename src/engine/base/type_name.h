#pragma once

#include <string>
#include <typeinfo>

namespace dustmark {

/// "Human" for `dustmark::Human`, "ui::Button" for `dustmark::ui::Button`.
std::string typeName(const std::type_info& type);

} // namespace dustmark
