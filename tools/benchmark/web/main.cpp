// One row of the benchmark in a browser's page: index.html?trial=sniper. It plays the trial as the desktop's
// benchmark does, with the same bot, seed and calendar, and writes the figures to the console as one line of JSON.
// Before the trial the page has the program rehearse in a worker, as the game's page does while its first screen
// waits for a touch, and waits for it to end.
#include "app/browser.h"
#include "benchmark/trials.h"

#include <emscripten.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

using namespace dustmark;

namespace {

EM_JS(char*, trialQuery, (), { return allocateUTF8(location.search); });

/// The value of `trial=` in a query string such as "?trial=sniper".
std::string trialNamed(std::string_view query) {
    constexpr std::string_view key = "trial=";
    if (query.starts_with('?'))
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        if (pair.starts_with(key))
            return std::string{pair.substr(key.size())};
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
    }
    return {};
}

Json run(const std::string& name) {
    const Trial* const trial = findTrial(name);
    if (!trial) {
        std::vector<std::string> names;
        std::ranges::transform(trials(), std::back_inserter(names), &Trial::name);
        fail("no trial \"{}\": the page wants ?trial= and one of {}", name, fmt::join(names, ", "));
    }
    return figuresOf(measure(*trial));
}

} // namespace

int main() {
    if (isRehearsal()) {
        rehearseInWorker();
        return 0;
    }
    const std::unique_ptr<char, decltype(&std::free)> query{trialQuery(), &std::free};
    const std::string name = trialNamed(query.get());
    Json line;
    try {
        line = run(name);
    } catch (const std::exception& failure) {
        line = {{"error", failure.what()}};
    }
    line["trial"] = name;
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}
