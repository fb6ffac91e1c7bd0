// The test-only page's program: the same game as the real page's, and a read-only window into it for the browser
// tests, which act on the game only by touches and keys of the browser's own.
#include "app/browser.h"
#include "playtest/driver.h"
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
    if (question == "where") {
        if (rest.empty())
            throw Refusal{"where needs a widget's path"};
        return whereToTap(rest);
    }
    throw Refusal{"there is no question \"{}\"", question};
}

} // namespace

/// Answers one line, "state", "ui", "objects [NAME]" or "where PATH", with one line of JSON that has "ok", and "why"
/// when it is false. The answer lasts until the next call.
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
    playInBrowser();
}
