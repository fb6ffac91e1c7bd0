/*
 * Reads the sheet's address and the output file from the command line, and leaves the work to
 * GetConfig.
 */
#include "localise/spreadsheet.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) try {
    CLI::App commandLine{"Turns a shared spreadsheet of translations into the game's table.", "localise"};
    dustmark::spreadsheet::RecordInfo record{.Asset = "assets/json/LocalisationNoAds.json"};
    commandLine.add_option("url", record.Url, "The sheet's https: edit address, or a CSV's file: address")->required();
    commandLine.add_option("--out", record.Asset, "The file to replace")->type_name("FILE")->capture_default_str();
    commandLine.set_version_flag("--version", "Dustmark localise " DUSTMARK_VERSION);
    // Returns from main by itself on help, version or a wrong argument.
    CLI11_PARSE(commandLine, argumentCount, arguments);
    // GetConfig logs a failed conversion itself, so only the exit code is left to set.
    return dustmark::spreadsheet::GetConfig(record) ? 0 : 1;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "localise: %s\n", failure.what());
    return 1;
}
