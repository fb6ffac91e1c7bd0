#include "app/page_options.h"

#include "engine/base/log.h"
#include "engine/ui/rich_text.h"

#include <charconv>

namespace dustmark {
namespace {

/// How many characters of a name or value the log repeats, and how many unknown options it names.
constexpr std::size_t longestShown = 40, unknownShown = 5;

std::optional<int> hexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return std::nullopt;
}

/// As a browser reads a name or value of a query string: "+" is a space and "%XX" the byte XX, while a "%" that begins
/// no such escape stays; bytes that are not UTF-8 become the replacement character.
std::string decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool escape = text[at] == '%' && text.size() - at > 2 && hexDigit(text[at + 1]) && hexDigit(text[at + 2]);
        if (escape) {
            bytes += static_cast<char>(*hexDigit(text[at + 1]) << 4 | *hexDigit(text[at + 2]));
            at += 2;
        } else {
            bytes += text[at] == '+' ? ' ' : text[at];
        }
    }
    return ui::encodeUtf8(ui::decodeUtf8(bytes));
}

/// A decoded name or value as the log repeats it: cut short when long, and with a control character escaped again, so
/// that it stays on its line.
std::string logged(std::string_view text) {
    const std::u32string characters = ui::decodeUtf8(text);
    std::string result;
    for (std::size_t at = 0; at < std::min(characters.size(), longestShown); ++at) {
        const char32_t character = characters[at];
        if (character < 0x20 || character == 0x7F)
            result += fmt::format("%{:02X}", static_cast<unsigned>(character));
        else
            result += ui::encodeUtf8(std::u32string_view{&character, 1});
    }
    return characters.size() > longestShown ? result + "\u2026" : result;
}

struct Pair {
    std::string key;
    std::optional<std::string> value;

    /// As the log names it.
    std::string shown() const { return value ? fmt::format("{}={}", logged(key), logged(*value)) : logged(key); }
};

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

/// False when the page has no such option.
bool take(LaunchOptions& options, const Pair& pair) {
    if (pair.key == "dev" && (!pair.value || pair.value->empty())) {
        options.developerMode = true;
    } else if (pair.key == "seed" && pair.value) {
        if (const auto seed = parseSeed(*pair.value))
            options.seed = *seed;
        else
            log::warning("The page's option {} is no whole number; it is ignored.", pair.shown());
    } else if (pair.key == "size" && pair.value) {
        try {
            options.screenSize = parseScreenSize(*pair.value);
        } catch (const EngineError&) {
            log::warning("The page's option {} is ignored: it is no screen size such as 540x960", pair.shown());
        }
    } else {
        return false;
    }
    return true;
}

void warnOfUnknown(const std::vector<Pair>& unknown) {
    if (unknown.empty())
        return;
    std::string names = fmt::format("\"{}\"", unknown.front().shown());
    for (std::size_t at = 1; at < std::min(unknown.size(), unknownShown); ++at)
        names += fmt::format(", \"{}\"", unknown[at].shown());
    if (unknown.size() > unknownShown)
        names += fmt::format(" and {} more", unknown.size() - unknownShown);
    log::warning("The page has no option{} {}; {} ignored. It knows dev, seed=N and size=WxH.",
                 unknown.size() == 1 ? "" : "s", names, unknown.size() == 1 ? "it is" : "they are");
}

} // namespace

LaunchOptions pageOptions(std::string_view query, LaunchOptions defaults) {
    if (query.starts_with('?'))
        query.remove_prefix(1);
    std::vector<Pair> unknown;
    while (!query.empty()) {
        const std::string_view part = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), part.size() + 1));
        if (part.empty())
            continue;
        const std::size_t equals = part.find('=');
        Pair pair{decoded(part.substr(0, equals))};
        if (equals != part.npos)
            pair.value = decoded(part.substr(equals + 1));
        if (!take(defaults, pair))
            unknown.push_back(std::move(pair));
    }
    warnOfUnknown(unknown);
    return defaults;
}

} // namespace dustmark
