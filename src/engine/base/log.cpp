#include "engine/base/log.h"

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
