/*
 * Loads the table of fixed texts from a JSON asset and finds wordings in it by row id and language
 * code. The table lives in a per-launch optional, filled when the component is created or by an
 * earlier lookup, and the lookups share it. A translation goes from the id through `find` to the
 * column for `playerLanguage`. The culture that `SetLocalization` stores plays no part in that
 * path.
 */
#include "game/ui/localisation/localisation_no_ads.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "game/ui/localisation/localization_text.h"
#include "platform/consent.h"
#include "platform/device.h"

namespace dustmark {
namespace {

using Row = LocalisationNoAds::LocalisationConfigRow;
using Table = LocalisationNoAds::LocalisationConfig;

// A new language needs an entry here, a field in the row and its place in `storedType`.
constexpr std::pair<std::string_view, std::string Row::*> columns[]{
    {"ru-ru", &Row::rus},        {"de-de", &Row::german}, {"es-es", &Row::spanish},
    {"pt-pt", &Row::portuguese}, {"fr-fr", &Row::french}, {"pt-br", &Row::portuguese_brazil},
};

constexpr std::string_view knownCultures[]{"ru-RU",  "de-DE", "es-ES", "pt-PT", "zh-CN", "zh-Hant", "zh-Hans",
                                           "zh-CHT", "zh-hk", "zh-HK", "fr-FR", "ja-JP", "ko-KR",   "it-IT",
                                           "pl-PL",  "tr-TR", "th-TH", "pt-BR", "es-MX", "id-ID"};

// The list is matched with exact case, but the two fragments may stand anywhere in the upper-cased
// name: "vi-VN" passes by its "VN".
bool isKnown(const std::string& culture) {
    return std::ranges::count(knownCultures, culture) > 0 || contains(upperCase(culture), "MY") ||
           contains(upperCase(culture), "VN");
}

} // namespace

const StoredType& Row::storedType() {
    static const StoredType type =
        recordType("LocalisationConfigRow",
                   {STORED(Row, ID), STORED(Row, eng), STORED(Row, rus), STORED(Row, german), STORED(Row, spanish),
                    STORED(Row, portuguese), STORED(Row, french), STORED(Row, portuguese_brazil)});
    return type;
}

const std::string& Row::in(std::string_view language) const {
    // A matching column is returned even when its cell is empty; only an unlisted code, "en-en"
    // among them, reaches the English.
    for (const auto& [code, column] : columns)
        if (code == language)
            return this->*column;
    return eng;
}

const Row* Table::find(std::string_view id) const {
    const auto row = std::ranges::find(localisationConfigRow, id, &Row::ID);
    // The pointer leads into the table's vector, so it must not be kept across another load.
    return row == localisationConfigRow.end() ? nullptr : &*row;
}

void LocalisationNoAds::onCreate() {
    Instanse = this;
    LocalisationLoadJson();
    services::consent().languageChanged.subscribe(*this, &LocalisationNoAds::showTextsAgain);
}

void LocalisationNoAds::showTextsAgain() {
    for (LocalizationText* text : findAll<LocalizationText>())
        text->localizationSwich();
}

void LocalisationNoAds::LocalisationLoadJson() {
    // `emplace` replaces an earlier table, and it fills the optional before the asset is read,
    // which the dereference in `LocalisationConfigNoAds` relies on.
    readJsonAsset(tablePath, typeOf<std::vector<Row>>(),
                  &perLaunch<std::optional<Table>>().emplace().localisationConfigRow);
}

const Table& LocalisationNoAds::LocalisationConfigNoAds() {
    if (!perLaunch<std::optional<Table>>())
        LocalisationLoadJson();
    return *perLaunch<std::optional<Table>>();
}

std::string LocalisationNoAds::playerLanguage() {
    if (std::string stored = preferences().getString("system_language"); !stored.empty())
        return stored;
    // A failure here must not stop a text from showing; the default code has no column, so it ends
    // in English.
    try {
        return services::consent().languageCode();
    } catch (const std::exception& failure) {
        log::info("localizationSwich error get _currlocalization:{}", failure.what());
        return defaultLanguage;
    }
}

std::string LocalisationNoAds::translate(const std::string& english) {
    const Row* row = LocalisationConfigNoAds().find(english);
    return row ? row->in(playerLanguage()) : english;
}

std::string LocalisationNoAds::translateCounted(const std::string& english, std::int64_t count) {
    const std::string language = playerLanguage();
    const std::vector<std::string> forms = formsOf(translate(english));
    const std::int64_t n = count < 0 ? -count : count;
    // Zero is singular in French and Brazilian Portuguese, so 0 gives form 0 there and form 1
    // elsewhere.
    std::size_t form = n == 1 || (n == 0 && (language == "fr-fr" || language == "pt-br")) ? 0 : 1;
    // Russian goes by the last digits: 21 gives form 0, 3 gives form 1, and 5, 11 and 12 give form
    // 2.
    if (language == "ru-ru")
        form = n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
    // A cell with too few forms gives its last one: form 2 of "mission|missions" becomes
    // "missions".
    return forms[std::min(form, forms.size() - 1)];
}

std::vector<std::string> LocalisationNoAds::formsOf(const std::string& cell) {
    // Starting with one empty form means the result is never empty, which `translateCounted` needs
    // for its `size() - 1`.
    std::vector<std::string> forms{""};
    for (const char c : cell)
        if (c == '|')
            forms.emplace_back();
        else
            forms.back() += c;
    return forms;
}

void LocalisationNoAds::SetLocalization() {
    const std::string culture = services::device().cultureName();
    log::info("currlocalization SYSTEM:{}", culture);
    CurrLocalization = isKnown(culture) ? culture : defaultLanguage;
}

} // namespace dustmark
