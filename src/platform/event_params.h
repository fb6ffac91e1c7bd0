#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dustmark {

/// The value of an analytics parameter: a text, a whole number or a real one.
struct EventValue {
    std::variant<std::string, std::int64_t, double> value;

    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(const char* text) : value(text) {}
    EventValue(bool flag) : value(flag ? "True" : "False") {}
    EventValue(int number) : value(std::int64_t{number}) {}
    EventValue(std::int64_t number) : value(number) {}
    EventValue(double number) : value(number) {}

    /// A real number has at most seven significant digits.
    std::string text() const;
};

/// In the order in which they are sent.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

} // namespace dustmark
