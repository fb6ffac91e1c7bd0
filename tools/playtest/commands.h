#pragma once

#include "playtest/driver.h"

#include <nlohmann/json.hpp>

#include <map>

namespace dustmark {

/// What follows a command's name on its line. Asking for what is not there is a refusal.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {}

    bool empty() const { return trimmed().empty(); }
    std::string word();
    float number();
    int integer();
    /// A number that is not negative.
    float seconds();
    /// All that is left, with the blanks inside it.
    std::string rest();

private:
    std::string_view trimmed() const;

    std::string_view _text;
};

/// Adds its own keys to the answer, or throws a `Refusal`.
using Command = void (*)(Driver& driver, Arguments& arguments, Json& answer);
using Commands = std::map<std::string, Command, std::less<>>;

// Each in the file of its name.
Commands actingCommands();
Commands watchingCommands();
Commands dataCommands();
Commands botCommands();

/// Carries out one line and gives its answer, which always has "ok" and "errors".
Json execute(Driver& driver, std::string_view line);

/// The files on disk as `save` answers with them: `main`, `arcade`, `league`, `prefs`, each null when missing.
Json describeSaves();

} // namespace dustmark
