#include "app/page_options.h"

#include "engine/base/log.h"

#include <charconv>

namespace dustmark {
namespace {

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

void take(LaunchOptions& options, std::string_view key, std::optional<std::string_view> value) {
    if (key == "dev" && (!value || value->empty())) {
        options.developerMode = true;
    } else if (key == "seed" && value) {
        if (const auto seed = parseSeed(*value))
            options.seed = *seed;
        else
            log::warning("The page's option seed={} is no whole number; it is ignored.", *value);
    } else if (key == "size" && value) {
        try {
            options.screenSize = parseScreenSize(*value);
        } catch (const EngineError& failure) {
            log::warning("The page's option size={} is ignored: {}", *value, failure.what());
        }
    } else {
        log::warning("The page has no option \"{}\"; it is ignored. It knows dev, seed=N and size=WxH.",
                     value ? fmt::format("{}={}", key, *value) : std::string{key});
    }
}

} // namespace

LaunchOptions pageOptions(std::string_view query, LaunchOptions defaults) {
    if (query.starts_with('?'))
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        take(defaults, pair.substr(0, equals),
             equals == pair.npos ? std::nullopt : std::optional{pair.substr(equals + 1)});
    }
    return defaults;
}

} // namespace dustmark
