/*
 * Checks how the query string of a page becomes launch options, and which warnings it leaves in
 * the log. Each test goes through the fixture's read, which starts from known defaults and an
 * empty log, then looks at both the options and the log lines.
 */
#include "app/page_options.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PageOptionsTest : public WorldTest {
protected:
    LaunchOptions read(std::string_view query) {
        // The log is emptied first, so that each expectation sees the warnings of its own query
        // alone. Seed 5 is the fallback: finding it afterwards shows that the query set no seed.
        logLines.clear();
        return pageOptions(query, LaunchOptions{.seed = 5});
    }
};

TEST_F(PageOptionsTest, TheQueryStringGivesWhatTheCommandLineWould) {
    // The seed is 2^64 - 1, the largest a 64-bit unsigned number holds, so a parse through a
    // signed or floating type would show here.
    const LaunchOptions options = read("?dev&seed=18446744073709551615&size=390x844");
    EXPECT_TRUE(options.developerMode);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.screenSize, glm::ivec2(390, 844));
    EXPECT_THAT(logLines, IsEmpty());

    const LaunchOptions plain = read("");
    EXPECT_FALSE(plain.developerMode);
    EXPECT_EQ(plain.seed, 5u);
    EXPECT_EQ(plain.screenSize, glm::ivec2(540, 960));
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(PageOptionsTest, EachBadValueIsNamedOnceAndIgnored) {
    struct Case {
        std::string_view query, named;
    };
    for (const auto& [query, named] :
         {Case{"?seed=-1", "seed=-1"}, Case{"?seed=", "seed="}, Case{"?seed=7x", "seed=7x"},
          Case{"?size=10x10", "size=10x10"}, Case{"?size=wide", "size=wide"}, Case{"?dev=no", "dev=no"},
          Case{"?level=3", "level=3"}, Case{"?seed", "seed"}}) {
        const LaunchOptions options = read(query);
        // One matcher in ElementsAre means exactly one line: a second warning for the same value
        // fails as surely as none.
        EXPECT_THAT(logLines, ElementsAre(HasSubstr(named))) << query;
        EXPECT_EQ(options.seed, 5u) << query;
        EXPECT_EQ(options.screenSize, glm::ivec2(540, 960)) << query;
        EXPECT_FALSE(options.developerMode) << query;
    }
}

TEST_F(PageOptionsTest, AGoodOptionSurvivesABadNeighbourAndStrayAmpersands) {
    // The empty pairs between ampersands pass without a warning. The first seed is refused and
    // named, and the second still takes effect.
    const LaunchOptions options = read("?&seed=oops&&seed=9&");
    EXPECT_EQ(options.seed, 9u);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("seed=oops")));
}

TEST_F(PageOptionsTest, NamesAndValuesAreDecodedAsABrowserDoes) {
    // Escapes work in names as well as values: %64 is d, %65 is e, %31%32 is 12 and %78 is the x
    // of the size.
    const LaunchOptions options = read("?%64ev&se%65d=%31%32&size=390%78844");
    EXPECT_TRUE(options.developerMode);
    EXPECT_EQ(options.seed, 12u);
    EXPECT_EQ(options.screenSize, glm::ivec2(390, 844));
    EXPECT_THAT(logLines, IsEmpty());

    // Broken escapes such as %7 and %g1 stay as written. A plus sign becomes a space, while %2B
    // becomes a plus. %C3%A9 is the UTF-8 for one letter, bytes that are not UTF-8 each turn into
    // U+FFFD, and a line break is shown still escaped, so the warning stays on one line.
    struct Case {
        std::string_view query, named;
    };
    // Each is named whole, up to what follows it in the warning.
    for (const auto& [query, named] :
         {Case{"?seed=%7", "seed=%7 is"}, Case{"?seed=%g1", "seed=%g1 is"}, Case{"?seed=1+2", "seed=1 2 is"},
          Case{"?seed=1%2B2", "seed=1+2 is"}, Case{"?town=%C3%A9", "\"town=\u00e9\""},
          Case{"?town=%FF%C3", "\"town=\ufffd\ufffd\""}, Case{"?town=a%0Ab", "\"town=a%0Ab\""}}) {
        const LaunchOptions bad = read(query);
        EXPECT_THAT(logLines, ElementsAre(HasSubstr(named))) << query;
        EXPECT_EQ(bad.seed, 5u) << query;
    }
}

TEST_F(PageOptionsTest, ALongOptionIsCutShortAndManyUnknownOnesGiveOneWarning) {
    const std::string digits(10'000, '9'), letters(10'000, 'a');
    for (const std::string& query : {"?seed=" + digits, "?size=" + digits, "?" + letters, "?town=" + letters}) {
        read(query);
        ASSERT_THAT(logLines, testing::SizeIs(1)) << query.substr(0, 8);
        EXPECT_LT(logLines[0].size(), 200u) << logLines[0];
        EXPECT_THAT(logLines[0], HasSubstr("\u2026")) << logLines[0];
    }

    std::string query = "?seed=9";
    for (int pair = 0; pair < 1000; ++pair)
        query += fmt::format("&key{}=value", pair);
    EXPECT_EQ(read(query).seed, 9u);
    // All thousand unknown names share one warning, which names five and counts the other 995.
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("and 995 more")));
    EXPECT_THAT(logLines[0], HasSubstr(R"("key0=value", "key1=value")"));
}

} // namespace
} // namespace dustmark
