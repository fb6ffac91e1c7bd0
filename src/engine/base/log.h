#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace dustmark {

/// A mistake of the program or its content, such as an expired reference or a missing template.
/// The frame loop logs it and goes on with the next component; any one fails a test.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> text, Args&&... args) {
    throw EngineError(fmt::format(text, std::forward<Args>(args)...));
}

namespace log {

/// `Error` is trouble that the game expects and handles; `Engine` reports an EngineError.
enum class Level { Info, Warning, Error, Engine };

void write(Level level, const std::string& line);

using Sink = std::function<void(Level, const std::string&)>;
/// Sends the lines to `sink` in place of standard error; an empty sink goes back to standard error.
void setSink(Sink sink);
void writeToStandardError(Level level, const std::string& line);

/// How many engine errors this process has logged.
int engineErrorCount();

template <class... Args>
void info(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// Reports a mistake without unwinding; `fail` is the form that does.
template <class... Args>
void engineError(fmt::format_string<Args...> text, Args&&... args) {
    write(Level::Engine, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace log
} // namespace dustmark
