/*
 * Turns a sheet of translations into a JSON array with one object for each row. The text is
 * downloaded, split into rows of equal length, checked and joined into JSON, and only then written
 * over the old table. The first row names the members and the second gives the pair of characters
 * to put round each cell of its column. Helpers report trouble by throwing, which GetConfig turns
 * into a logged error and false.
 */
#include "localise/spreadsheet.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/commit.h"
#include "engine/storage/download.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

namespace dustmark::spreadsheet {
namespace {

constexpr char quote = '"';

/// Leaves one record on each line.
std::string escapeQuotedLineBreaks(const std::string& csv) {
    std::string text;
    bool quoted = false;
    for (const char character : replaceAll(csv, "\r\n", "\n")) {
        // A doubled quote inside a field flips this twice and so changes nothing.
        quoted ^= character == quote;
        // The break becomes a backslash and an n, which is also how JSON writes it, so the cell
        // can go into the table as it is.
        text += quoted && character == '\n' ? "\\n" : std::string(1, character);
    }
    return text;
}

std::string unquoted(std::string field) {
    constexpr const char* blanks = " \t\r";
    // In a field of blanks alone nothing is found, and the erase takes the whole field. The next
    // line then gets npos + 1, which is 0, and that is fine for an empty string.
    field.erase(0, field.find_first_not_of(blanks));
    field.erase(field.find_last_not_of(blanks) + 1);
    // The length matters because a lone quote is both front and back.
    if (field.size() >= 2 && field.front() == quote && field.back() == quote)
        field = field.substr(1, field.size() - 2);
    return replaceAll(field, "\"\"", "\"");
}

std::vector<std::string> ParseCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == ',' && !quoted) {
            fields.emplace_back();
            continue;
        }
        fields.back() += character;
        // Quotes count only in a field that begins with one, so the comma in `"1,2"` belongs to
        // the cell while the one in `5",x` ends it.
        quoted ^= character == quote && fields.back().front() == quote;
    }
    std::ranges::transform(fields, fields.begin(), unquoted);
    return fields;
}

bool isIgnored(const std::string& wrapper) {
    return upperCase(wrapper) == "IGNORE";
}

void checkHeader(const Rows& rows) {
    if (rows.size() < 2)
        fail("Invalid header data: first line should contains field names, second line - pair of wrapping chars.");
    // Rows have the header's length, so `at` is valid in the row of names too.
    for (std::size_t at = 0; const std::string& wrapper : rows[1]) {
        if (!wrapper.empty() && wrapper != "[]" && wrapper != "{}" && wrapper != "\"\"" && !isIgnored(wrapper))
            fail("Invalid wrapper data for \"{}\" field.", rows[0][at]);
        ++at;
    }
}

std::string objectOf(const Rows& rows, std::size_t row) {
    std::vector<std::string> members;
    for (std::size_t at = 0; at < rows[0].size(); ++at) {
        const std::string &wrapper = rows[1][at], &cell = rows[row][at];
        // With the wrapper `[]` the cell `1,2` of `list` becomes `"list":[1,2]`; with none a 3
        // stays a bare number. checkHeader has made sure that a wrapper used here has both its
        // characters.
        if (!isIgnored(wrapper))
            members.push_back(
                fmt::format("\"{}\":{}", rows[0][at], wrapper.empty() ? cell : wrapper[0] + cell + wrapper[1]));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string download(const std::string& url) {
    try {
        return downloadText(exportAddressOf(url));
    } catch (const StorageError& failure) {
        fail("\"{}\": {}", url, failure.what());
    }
}

} // namespace

std::string exportAddressOf(const std::string& url) {
    // The question mark has to go first: `/edit?#gid=7` becomes `/edit#gid=7`, which then matches,
    // and the new address keeps its own.
    return replaceAll(replaceAll(url, "?", ""), "/edit#", "/export?format=csv&");
}

Rows CsvToArray(const std::string& csv) {
    Rows rows;
    std::istringstream lines{escapeQuotedLineBreaks(csv)};
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields = ParseCsvLine(line);
        // The first line sets the number of fields that later lines must have.
        if (rows.empty() || fields.size() == rows.front().size())
            rows.push_back(std::move(fields));
        else
            log::warning("Invalid csv line, skipping.");
    }
    return rows;
}

std::string ConvertToArrayJson(const Rows& rows) {
    checkHeader(rows);
    std::vector<std::string> objects;
    // Data starts after the names and the wrappers; with no data the result is `[]`.
    for (std::size_t row = 2; row < rows.size(); ++row)
        objects.push_back(objectOf(rows, row));
    return fmt::format("[{}]", fmt::join(objects, ","));
}

bool GetConfig(const RecordInfo& rec) {
    if (rec.Url.empty() || rec.Asset.empty())
        return false;
    try {
        const std::string json = ConvertToArrayJson(CsvToArray(download(rec.Url)));
        // Reached only once the whole sheet is converted, so an earlier failure leaves the old
        // table in place.
        stageFile(rec.Asset, json);
        if (!commitStaged())
            fail("{} cannot be written", rec.Asset);
        log::info("JSON LOCAL:{}", json);
        return true;
    } catch (const std::exception& failure) {
        log::error("Updated error {}", failure.what());
        return false;
    }
}

} // namespace dustmark::spreadsheet
