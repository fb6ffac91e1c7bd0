#pragma once

#include <string>
#include <vector>

/// Turns a shared spreadsheet into a JSON table. Its first row names the fields; the second gives each field's
/// wrapper: "" for a string, [] for an array, {} for an object, nothing for a number, or IGNORE.
namespace dustmark::spreadsheet {

struct RecordInfo {
    /// The spreadsheet's edit address.
    std::string Url;
    /// The file to write.
    std::string Asset;
};

using Rows = std::vector<std::vector<std::string>>;

/// False, with the reason in the log, when the file was left as it was.
bool GetConfig(const RecordInfo& rec);

std::string exportAddressOf(const std::string& url);
/// A line of another width than the first is skipped. A line break in a quoted field becomes its JSON escape.
Rows CsvToArray(const std::string& csv);
/// Cells go into the JSON as they are. Throws when the two header rows are wrong.
std::string ConvertToArrayJson(const Rows& rows);

} // namespace dustmark::spreadsheet
