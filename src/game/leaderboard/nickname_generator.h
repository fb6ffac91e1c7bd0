#pragma once

#include "engine/storage/record.h"

#include <string>
#include <vector>

/// Makes up names like those that players type, for league opponents and deathmatch bots.
namespace dustmark::NicknameGenerator {

/// assets/json/nicknames.json
struct Words {
    /// Capitalised; one word, or two with a blank between them.
    std::vector<std::string> englishNicknames;
    /// Made up.
    std::vector<std::string> latinRandom;
    /// Materials, then first names.
    std::vector<std::string> randomEngNames;

    static const StoredType& storedType();
};

const Words& words();

/// It may have been given before.
std::string GenerateName();
/// "Player" and seven digits.
std::string defaultName();

} // namespace dustmark::NicknameGenerator
