/*
 * Checks the conversion of a CSV sheet into a JSON table from end to end, and the rewriting of a
 * sheet's address. The fixture puts the sheet into the test's own folder and has GetConfig write
 * the table beside it.
 */
#include "localise/spreadsheet.h"

#include "engine/storage/commit.h"
#include "support/world_fixture.h"

namespace dustmark::spreadsheet {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SpreadsheetTest : public WorldTest {
protected:
    bool convert(std::string_view csv) {
        stageFile(folder.path() / "sheet.csv", std::string{csv});
        return GetConfig({"file://" + (folder.path() / "sheet.csv").string(), table()});
    }
    std::string table() const { return folder.path() / "table.json"; }
};

TEST_F(SpreadsheetTest, RowsBecomeObjectsByTheirWrappers) {
    // The second row holds the wrappers. Its six quotes are a quoted field that reads as a pair of
    // quotes, and the empty wrapper of `size` leaves the 3 bare, as a number.
    ASSERT_TRUE(convert("ID,note,eng,size,list\r\n"
                        "\"\"\"\"\"\",Ignore,\"\"\"\"\"\",,[]\r\n"
                        " hello ,a,\"Hi, \\\"\"kid\\\"\"\r\nПривет\",3,\"1,2\"\r\n"
                        "too,short\r\n"
                        "bye,b,,4,\r\n"));
    EXPECT_EQ(readFile(table()), R"([{"ID":"hello","eng":"Hi, \"kid\"\nПривет","size":3,"list":[1,2]},)"
                                 R"({"ID":"bye","eng":"","size":4,"list":[]}])");
    EXPECT_THAT(logLines, Contains("Invalid csv line, skipping."));
}

TEST_F(SpreadsheetTest, AFailureIsLoggedAndKeepsTheTable) {
    stageFile(table(), "kept");
    // A header without its row of wrappers.
    EXPECT_FALSE(convert("ID,eng\n"));
    EXPECT_THAT(logLines.back(), HasSubstr("Updated error Invalid header data"));
    EXPECT_FALSE(convert("ID,eng\n,()\n"));
    EXPECT_EQ(logLines.back(), "Updated error Invalid wrapper data for \"eng\" field.");
    EXPECT_FALSE(GetConfig({"http://127.0.0.1:9/plain", table()}));
    EXPECT_THAT(logLines.back(), HasSubstr("\"http://127.0.0.1:9/plain\": Unsupported protocol"));
    // None of the three failures got as far as replacing the file.
    EXPECT_EQ(readFile(table()), "kept");
}

TEST(SheetAddress, LeadsToItsExport) {
    EXPECT_EQ(exportAddressOf("https://sheets.example/d/1/edit?#gid=7"),
              "https://sheets.example/d/1/export?format=csv&gid=7");
}

} // namespace
} // namespace dustmark::spreadsheet
