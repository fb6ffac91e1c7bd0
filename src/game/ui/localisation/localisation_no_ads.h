#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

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

    void SetLocalization();

    /// Before any text is enabled.
    int order() const override { return -60; }

private:
    void onCreate() override;
};

} // namespace dustmark
