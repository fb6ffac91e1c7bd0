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
        logLines.clear();
        return pageOptions(query, LaunchOptions{.seed = 5});
    }
};

TEST_F(PageOptionsTest, TheQueryStringGivesWhatTheCommandLineWould) {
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
        EXPECT_THAT(logLines, ElementsAre(HasSubstr(named))) << query;
        EXPECT_EQ(options.seed, 5u) << query;
        EXPECT_EQ(options.screenSize, glm::ivec2(540, 960)) << query;
        EXPECT_FALSE(options.developerMode) << query;
    }
}

TEST_F(PageOptionsTest, AGoodOptionSurvivesABadNeighbourAndStrayAmpersands) {
    const LaunchOptions options = read("?&seed=oops&&seed=9&");
    EXPECT_EQ(options.seed, 9u);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("seed=oops")));
}

} // namespace
} // namespace dustmark
