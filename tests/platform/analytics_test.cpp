/*
 * Puts a directory where the journal file belongs, so that recording an event fails and the log
 * must carry the system's reason.
 */
#include "platform/local/local_analytics.h"

#include "support/world_fixture.h"

namespace dustmark {
namespace {

using EventJournalTest = WorldTest;

TEST_F(EventJournalTest, AFailedWriteIsLoggedWithItsReason) {
    std::filesystem::create_directory(EventJournal::path());
    eventJournal().record("analytics", "level_start", {});
    EXPECT_THAT(logLines,
                testing::Contains(fmt::format("Cannot write {}: Is a directory", EventJournal::path().string())));
}

} // namespace
} // namespace dustmark
