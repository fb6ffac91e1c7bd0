#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

#include <fmt/format.h>

#include <vector>

namespace dustmark {

/// Loads the table of the interface's fixed texts, which then lasts through the launch.
class LocalisationNoAds : public Component {
public:
    struct LocalisationConfigRow {
        std::string ID, eng, rus, german, spanish, portuguese, french, portuguese_brazil;

        /// By an exact code such as "de-de"; English for any other.
        const std::string& in(std::string_view language) const;

        static const StoredType& storedType();
    };

    struct LocalisationConfig {
        std::vector<LocalisationConfigRow> localisationConfigRow;

        /// The first row of that id, or null.
        const LocalisationConfigRow* find(std::string_view id) const;
    };

    static constexpr const char* tablePath = "json/LocalisationNoAds.json";
    static constexpr const char* defaultLanguage = "en-en";

    static inline Ref<LocalisationNoAds> Instanse;

    /// The device's culture, once `SetLocalization` has read it. The texts go by `playerLanguage`.
    std::string CurrLocalization;

    /// Loaded on its first use, since a scene is built before its components are created.
    static const LocalisationConfig& LocalisationConfigNoAds();
    static void LocalisationLoadJson();
    /// The stored choice, or else the consent platform's.
    static std::string playerLanguage();
    /// For a fixed text that game code picks; its English wording is its id. Without a row it stays English.
    static std::string translate(const std::string& english);
    /// A format of the table, such as "{0}h {1}m", filled in. A translation that is no format gives the English.
    template <class... Args>
    static std::string translateFormat(const std::string& english, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(translate(english)), args...);
        } catch (const fmt::format_error&) {
            return fmt::format(fmt::runtime(english), args...);
        }
    }
    /// The form of a word that goes with that count. Its cell holds a form for each kind of number in that language,
    /// parted by bars: one and more ("mission|missions"), or in Russian one, a few and many.
    static std::string translateCounted(const std::string& english, std::int64_t count);
    /// The forms of a word that a cell of the table holds, split at its bars.
    static std::vector<std::string> formsOf(const std::string& cell);

    void SetLocalization();

    /// Before any text is enabled.
    int order() const override { return -60; }

private:
    void onCreate() override;
    /// Every text on screen follows a language picked while it shows; the others follow it when they are enabled.
    void showTextsAgain();
};

} // namespace dustmark
