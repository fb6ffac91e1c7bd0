/*
 * Splits a line into a name and arguments, finds the name in one table merged from the four
 * groups, and runs its handler. `Arguments` is a view that shrinks from the front as words are
 * taken, so the order of reads is the order on the line. It does not own the text, which must
 * outlive it.
 */
#include "playtest/commands.h"

#include "engine/base/text.h"

namespace dustmark {
namespace {

// The carriage return is here so that a line ended in the Windows way reads the same.
constexpr std::string_view blanks = " \t\r";

Commands allCommands() {
    Commands all;
    // `merge` leaves a name that is already present alone, so the earlier group would win over a
    // later one.
    all.merge(actingCommands());
    all.merge(watchingCommands());
    all.merge(dataCommands());
    all.merge(botCommands());
    return all;
}

/// An error that comes again in every tick must not swamp every answer.
std::vector<std::string> firstDistinct(const std::vector<std::string>& errors) {
    constexpr std::size_t mostListed = 20;
    std::vector<std::string> listed;
    for (const std::string& error : errors)
        if (listed.size() < mostListed && std::ranges::find(listed, error) == listed.end())
            listed.push_back(error);
    return listed;
}

} // namespace

std::string_view Arguments::trimmed() const {
    const std::size_t first = _text.find_first_not_of(blanks);
    // For " a b " the first is 1 and the last 3, which gives the three characters "a b".
    return first == _text.npos ? "" : _text.substr(first, _text.find_last_not_of(blanks) + 1 - first);
}

std::string Arguments::rest() {
    if (empty())
        throw Refusal{"an argument is missing"};
    std::string all{trimmed()};
    _text = {};
    return all;
}

std::string Arguments::word() {
    const std::string_view left = trimmed();
    const std::size_t end = left.find_first_of(blanks);
    // The last word has no blank after it; `rest` takes it, and also refuses when nothing is left.
    if (end == left.npos)
        return rest();
    _text = left.substr(end);
    return std::string{left.substr(0, end)};
}

float Arguments::number() {
    const std::string text = word();
    const std::optional<float> value = parseFloat(text);
    // An infinity or a NaN is refused here, and `seconds` relies on that: a NaN would pass its
    // test for less than zero.
    if (!value || !std::isfinite(*value))
        throw Refusal{"\"{}\" is not a number", text};
    return *value;
}

int Arguments::integer() {
    const std::string text = word();
    const std::optional<int> value = parseInt(text);
    if (!value)
        throw Refusal{"\"{}\" is not a whole number", text};
    return *value;
}

float Arguments::seconds() {
    const float value = number();
    if (value < 0)
        throw Refusal{"time does not run backwards"};
    return value;
}

Json execute(Driver& driver, std::string_view line) {
    static const Commands commands = allCommands();
    Json answer{{"ok", true}};
    try {
        Arguments arguments{line};
        const std::string name = arguments.word();
        const auto command = commands.find(name);
        if (command == commands.end())
            throw Refusal{"there is no command \"{}\"", name};
        command->second(driver, arguments, answer);
    } catch (const std::exception& failure) {
        answer["ok"] = false;
        answer["why"] = failure.what();
    }
    answer["errors"] = firstDistinct(driver.engineErrors());
    return answer;
}

} // namespace dustmark
