// The test-only page's program: the same game as the real page's, and a read-only window into it for the browser
// tests, which act on the game only by touches and keys of the browser's own.
//
// Opened as index.html?commands&seed=N&now=TIME it plays nothing by itself: `command` then carries out playtest's own
// lines with a driver as build/playtest does, so that a test can hold the browser's answers beside the desktop's.
#include "app/browser.h"
#include "app/page_options.h"
#include "engine/base/log.h"
#include "playtest/commands.h"
#include "playtest/watching.h"
#include "playtest/widgets.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

using namespace dustmark;

namespace {

Json whereToTap(std::string_view path) {
    const TapTarget target = findTapTarget(path);
    if (!target.point)
        return {{"obstacle", target.obstacle}};
    return {{"x", target.point->x}, {"y", target.point->y}};
}

Json answer(std::string_view question, std::string_view rest) {
    if (question == "state")
        return describeState();
    if (question == "ui")
        return {{"items", describeWidgets()}};
    if (question == "objects")
        return {{"items", describeObjects(rest)}};
    if (question == "meshes") {
        if (!rest.empty() && rest != "outline")
            throw Refusal{"meshes takes nothing or \"outline\""};
        return describeMeshes(rest == "outline");
    }
    if (question == "save")
        return describeSaves();
    if (question == "where") {
        if (rest.empty())
            throw Refusal{"where needs a widget's path"};
        return whereToTap(rest);
    }
    throw Refusal{"there is no question \"{}\"", question};
}

EM_JS(char*, queryString, (), { return allocateUTF8(location.search); });

/// With "commands" in the query string, the options for playtest's driver: `now=` sets the calendar, and the others
/// are the page's own (page_options.h).
std::optional<LaunchOptions> commandOptions() {
    const std::unique_ptr<char, decltype(&std::free)> text{queryString(), &std::free};
    std::string_view query{text.get()};
    if (query.starts_with('?'))
        query.remove_prefix(1);
    bool commands = false;
    std::optional<std::string_view> now;
    std::string rest;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair == "commands")
            commands = true;
        else if (pair.starts_with("now="))
            now = pair.substr(4);
        else
            rest.append(rest.empty() ? "" : "&").append(pair);
    }
    if (!commands)
        return std::nullopt;
    LaunchOptions options;
    if (now && !(options.now = DateTime::parse(*now)))
        log::warning("The page's option now={} is no date and time; the calendar begins at the device's.", *now);
    options = pageOptions(rest, options);
    options.dataFolder = "/playtest-data";
    return options;
}

std::optional<Driver>& commandDriver() {
    static std::optional<Driver> driver;
    return driver;
}

} // namespace

/// With "?commands": carries out one of playtest's lines and answers as build/playtest does. The answer lasts until
/// the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* command(const char* line) {
    static std::string text;
    if (!commandDriver())
        text = R"({"ok":false,"why":"the page was not opened with ?commands"})";
    else
        text = execute(*commandDriver(), line).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.c_str();
}

/// Answers one line, "state", "ui", "objects [NAME]", "meshes [outline]", "where PATH" or "save" (the files in the data
/// folder, as playtest's `save` reads them), with one line of JSON that has "ok", and "why" when it is false. The
/// answer lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inspect(const char* line) {
    static std::string text;
    Json reply{{"ok", true}};
    try {
        const std::string_view whole{line};
        const std::size_t blank = std::min(whole.find(' '), whole.size());
        std::string_view rest = whole.substr(blank);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        reply.update(answer(whole.substr(0, blank), rest));
    } catch (const std::exception& failure) {
        reply["ok"] = false;
        reply["why"] = failure.what();
    }
    text = reply.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.c_str();
}

int main() {
    std::optional<LaunchOptions> options = commandOptions();
    if (!options) {
        playInBrowser();
        return 0;
    }
    std::filesystem::remove_all(options->dataFolder);
    commandDriver().emplace(std::move(*options));
    return 0;
}
