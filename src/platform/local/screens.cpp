/*
 * Builds each screen from its template, fills in the widgets and returns the component, on which
 * `answered` can then be set. Accepting or declining ends in `close`, which takes the screen away
 * and then tells that callback; the advertisement first gives back the time scale that it took on
 * creation.
 */
#include "platform/local/screens.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace dustmark {
namespace {

template <class Screen>
Screen& openScreen() {
    return instantiate(loadTemplate(Screen::templatePath)).template get<Screen>();
}

} // namespace

void ServiceScreen::close(bool accepted) {
    object().setActive(false);
    destroy(object());
    // Emptied before it is called, so a second close, even one made from within the call, finds
    // nobody to tell.
    if (const auto tell = std::exchange(answered, {}))
        tell(accepted);
}

ConsentScreen& ConsentScreen::open(const std::string& languageCode, bool isFirstTime) {
    ConsentScreen& screen = openScreen<ConsentScreen>();
    screen._languageCode = languageCode;
    // A code that is not in the list shows entry 0, but `_languageCode` keeps the unlisted code
    // until something is picked.
    const auto* language = std::ranges::find(languages, languageCode, &Language::code);
    screen.languageChoice->setValueSilently(language != std::end(languages) ? static_cast<int>(language - languages)
                                                                            : 0);
    screen.restartNote->setActive(!isFirstTime);
    return screen;
}

// `index` must be a place in `languages`, 0 to 6.
void ConsentScreen::chooseLanguage(int index) {
    _languageCode = languages[index].code;
    if (languageChosen)
        languageChosen();
}

AdvertScreen& AdvertScreen::open(bool isRewarded) {
    AdvertScreen& screen = openScreen<AdvertScreen>();
    keepAcrossScenes(screen.object());
    screen.rewardNote->setActive(isRewarded);
    return screen;
}

void AdvertScreen::onCreate() {
    _timeScaleBefore = std::exchange(time().scale, 0.f);
}

void AdvertScreen::onUpdate() {
    // Slow motion may end, on real time, behind the screen: that is then the speed to go back to.
    if (time().scale != 0)
        _timeScaleBefore = std::exchange(time().scale, 0.f);

    _elapsed += time().realDelta;
    const bool over = _elapsed >= lengthSeconds - 2 * tickSeconds;
    progress->fillAmount = clamp01(_elapsed / lengthSeconds);
    // After 1.2 seconds 1.8 remain and show as 2; the lower bound of 1 keeps 0 from showing once
    // the length has run out.
    countdown->text = toText(std::max(ceilToInt(lengthSeconds - _elapsed), 1));
    whileRunning->setActive(!over);
    whenOver->setActive(over);
}

void AdvertScreen::close(bool accepted) {
    // Restored before the answer is told, so that the callback already runs at the speed of play.
    time().scale = _timeScaleBefore;
    ServiceScreen::close(accepted);
}

StoreDialog& StoreDialog::open(const std::string& name, const std::string& priceText) {
    StoreDialog& dialog = openScreen<StoreDialog>();
    keepAcrossScenes(dialog.object());
    dialog.productName->text = name;
    dialog.price->text = priceText;
    return dialog;
}

} // namespace dustmark
