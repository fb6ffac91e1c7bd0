#pragma once

#include "engine/scene/component.h"

// The behaviour of the stand-ins' screens. The content registers a template for each, with the component on its root.
namespace dustmark {

namespace ui {
class Dropdown;
class Image;
class Text;
} // namespace ui

/// A screen that lies over the game until it is answered, once.
class ServiceScreen : public Component {
public:
    /// Told whether the player went through with it.
    std::function<void(bool accepted)> answered;

    void accept() { close(true); }
    void decline() { close(false); }

protected:
    virtual void close(bool accepted);
};

class ConsentScreen : public ServiceScreen {
public:
    struct Language {
        const char* code;
        const char* name;
    };

    static constexpr const char* templatePath = "services/ConsentScreen";
    static constexpr Language languages[]{
        {"en-us", "English"},  {"de-de", "Deutsch"},   {"es-es", "Español"},
        {"fr-fr", "Français"}, {"pt-pt", "Português"}, {"pt-br", "Português (Brasil)"},
        {"ru-ru", "Русский"},
    };

    /// Its options are the names of `languages`.
    Ref<ui::Dropdown> languageChoice;
    /// Says that a new language comes with the next start; shown when the screen is opened again.
    Ref<Object> restartNote;

    static ConsentScreen& open(const std::string& languageCode, bool isFirstTime);
    const std::string& languageCode() const { return _languageCode; }
    void chooseLanguage(int index);

    /// Told of each language picked from the list.
    std::function<void()> languageChosen;

private:
    std::string _languageCode;
};

/// A house advertisement. It freezes play, and can be finished only when it has run its length.
class AdvertScreen : public ServiceScreen {
public:
    static constexpr const char* templatePath = "services/Advert";
    static constexpr float lengthSeconds = 3;

    Ref<ui::Image> progress;
    Ref<ui::Text> countdown;
    Ref<Object> whileRunning, whenOver;
    /// Says that there is something to lose by closing.
    Ref<Object> rewardNote;

    /// The advertisement itself was pressed.
    std::function<void()> clicked;

    static AdvertScreen& open(bool isRewarded);
    void click() { clicked(); }

private:
    void onCreate() override;
    void onUpdate() override;
    void close(bool accepted) override;

    float _elapsed = 0;
    float _timeScaleBefore = 1;
};

/// Asks whether to go through with a purchase.
class StoreDialog : public ServiceScreen {
public:
    static constexpr const char* templatePath = "services/StoreDialog";

    Ref<ui::Text> productName, price;

    static StoreDialog& open(const std::string& name, const std::string& priceText);
};

} // namespace dustmark
