/*
 * Looks up fixed English texts in the localisation table and notes, for the current launch, those
 * it lacks. Both ways in go through `rowOf`: one attaches a component that follows the language,
 * the other returns a string that does not change later. A missing row leaves the English as it
 * is.
 */
#include "content/kit/widgets/wording.h"

#include "engine/base/launch.h"
#include "engine/ui/graphic.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/localisation/localization_text.h"

namespace dustmark::kit {
namespace {

struct Gaps {
    std::set<std::string> texts;
};

/// "+300" and "x3" read the same in every language.
bool hasWords(const std::string& text) {
    // `std::isalpha` needs unsigned values, since a negative char is undefined behaviour. Two
    // letters must adjoin: "x3" has only one, so it is not noted as a gap.
    const auto letters = [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); };
    return std::ranges::adjacent_find(text, letters) != text.end();
}

const LocalisationNoAds::LocalisationConfigRow* rowOf(const std::string& english) {
    const auto* row = LocalisationNoAds::LocalisationConfigNoAds().find(english);
    if (!row && hasWords(english))
        perLaunch<Gaps>().texts.insert(english);
    return row;
}

} // namespace

void localise(Object& textObject) {
    const auto* row = rowOf(textObject.get<ui::Text>().text);
    if (!row)
        return;
    auto& follower = textObject.add<LocalizationText>();
    follower.TagID = row->ID;
    // On a live object it has been enabled already.
    if (follower.running())
        follower.localizationSwich();
}

std::string translated(const std::string& english) {
    const auto* row = rowOf(english);
    return row ? row->in(LocalisationNoAds::playerLanguage()) : english;
}

const std::set<std::string>& untranslatedTexts() {
    return perLaunch<Gaps>().texts;
}

} // namespace dustmark::kit
