#pragma once

#include "engine/base/log.h"

/// Log lines that only developer mode writes.
namespace dustmark::MyDebug {

void Log(const std::string& mess);
/// An ordinary line too.
void LogError(const std::string& mess);

template <class First, class... Rest>
void Log(fmt::format_string<First, Rest...> text, First&& first, Rest&&... rest) {
    Log(fmt::format(text, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// A flag as the log spells it.
inline const char* flagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace dustmark::MyDebug
