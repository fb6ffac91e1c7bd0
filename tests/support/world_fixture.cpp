/*
 * Runs an engine world on a temporary folder and sorts what is logged meanwhile: engine errors go
 * to a private list that must be empty at the end, other lines to one that tests read.
 */
#include "support/world_fixture.h"

namespace dustmark {

WorldTest::WorldTest() {
    log::setSink([this](log::Level level, const std::string& line) {
        (level == log::Level::Engine ? _engineErrors : logLines).push_back(line);
    });
    relaunch();
}

WorldTest::~WorldTest() {
    // Destroyed while the sink is still set, so that errors logged on the way down count too.
    _world.reset();
    log::setSink({});
    EXPECT_THAT(_engineErrors, testing::IsEmpty());
}

void WorldTest::tick(int count) {
    for (; count > 0; --count)
        _world->tick();
}

void WorldTest::runFor(float realSeconds) {
    tick(roundToInt(realSeconds / tickSeconds));
}

bool WorldTest::runUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int left = roundToInt(limitSeconds / tickSeconds); left > 0 && !condition(); --left)
        tick();
    // Asked once more, so that a condition met by the last tick counts.
    return condition();
}

void WorldTest::relaunch(std::uint64_t seed) {
    _world.emplace(folder.path(), seed);
}

Object& WorldTest::spawn(std::string name, Builder builder) {
    return instantiate(Template{std::move(name), std::move(builder)});
}

std::vector<std::string> WorldTest::takeEngineErrors() {
    return std::exchange(_engineErrors, {});
}

} // namespace dustmark
