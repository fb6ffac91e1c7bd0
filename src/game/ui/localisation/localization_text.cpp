/*
 * Puts the wording of a table row into the text on the same object; both public calls end in
 * `showIn` and differ in where the language comes from.
 */
#include "game/ui/localisation/localization_text.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/graphic.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {

void LocalizationText::localizationSwich(const std::string& tagg) {
    // A Turkish device lower-cases I to a dotless i.
    if (!tagg.empty())
        TagID = replaceAll(tagg, "ı", "i");
    showIn(LocalisationNoAds::playerLanguage());
}

void LocalizationText::SetDebugLocal(const std::string& val) {
    // The language is not stored, so the next `localizationSwich` returns the text to the player's
    // own.
    showIn(val.empty() ? LocalisationNoAds::playerLanguage() : val);
}

void LocalizationText::showIn(const std::string& language) {
    if (TagID.empty())
        return;
    const auto* row = LocalisationNoAds::LocalisationConfigNoAds().find(TagID);
    // The words are copied, so the text does not depend on the table's row afterwards.
    const std::string words = row ? row->in(language) : "";
    if (auto* text = object().find<ui::Text>())
        text->text = words;
    else
        log::error("localizationSwich ERROR no Text or rich text on {}", object().path());
    log::info("localizationSwich end {} :->{}<-", name(), words);
}

} // namespace dustmark
