/*
 * Passes each line to the installed sink, or to standard error when there is none, and then raises
 * `written`. Engine errors are counted before that, so the count holds even if a sink throws.
 */
#include "engine/base/log.h"

#include "engine/base/log_watch.h"

#include <cstdio>

namespace dustmark::log {
namespace {

Sink currentSink;
int engineErrors = 0;

} // namespace

void write(Level level, const std::string& line) {
    if (level == Level::Engine)
        ++engineErrors;
    if (currentSink)
        currentSink(level, line);
    else
        writeToStandardError(level, line);
    written()(level, line);
}

Event<Level, const std::string&>& written() {
    // Made on first use, so that code subscribing during static initialisation finds it ready.
    static Event<Level, const std::string&> event;
    return event;
}

const char* nameOf(Level level) {
    // Indexed by the value of `Level`, so the order must follow the enum: `Engine` is 3 and gives
    // "Exception".
    static constexpr const char* names[] = {"Log", "Warning", "Error", "Exception"};
    return names[static_cast<int>(level)];
}

void setSink(Sink sink) {
    currentSink = std::move(sink);
}

void writeToStandardError(Level level, const std::string& line) {
    static constexpr const char* prefixes[] = {"", "warning: ", "error: ", "engine error: "};
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], line.c_str());
}

int engineErrorCount() {
    return engineErrors;
}

} // namespace dustmark::log
