#pragma once

#include <set>
#include <string>

namespace dustmark {
class Object;
}

// A fixed text's English wording is its id in the localisation table. One that the table lacks stays English.
namespace dustmark::kit {

/// Has the text on the object follow the player's language.
void localise(Object& textObject);
/// For a fixed text that a builder hands to game code, or puts together with others.
std::string translated(const std::string& english);
/// The fixed texts of this launch that the table lacks.
const std::set<std::string>& untranslatedTexts();

} // namespace dustmark::kit
