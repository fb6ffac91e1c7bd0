#include "platform/local/local_consent.h"

#include "engine/base/launch.h"
#include "engine/storage/commit.h"
#include "platform/local/replies.h"
#include "platform/local/screens.h"
#include "platform/service_settings.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

std::filesystem::path recordPath() {
    return dataFolder() / "consent.json";
}

} // namespace

LocalConsent::LocalConsent() {
    const Json language = readJsonObject(recordPath())["language"];
    if (language.is_string())
        _chosenLanguage = language.get<std::string>();
}

void LocalConsent::startFlow(Entity& owner, std::function<void()> finished) {
    const auto reply = [owner = Ref<Entity>{owner}, finished] {
        if (owner)
            replyNextTick(*owner, finished);
    };
    if (_chosenLanguage)
        reply();
    else
        ask(reply);
}

std::string LocalConsent::languageCode() const {
    // Before the first answer, what the first screen shows is the player's language.
    if (!_chosenLanguage && _screen)
        return _screen->languageCode();
    return _chosenLanguage.value_or(serviceSettings().language);
}

void LocalConsent::ask(std::function<void()> afterwards) {
    if (!_screen)
        _screen = ConsentScreen::open(languageCode(), !_chosenLanguage);
    // Once a language has been chosen, another one waits for the next start, as the screen then says.
    _screen->languageChosen = [this] {
        if (!_chosenLanguage)
            languageChanged();
    };
    _screen->answered = [this, afterwards](bool) {
        _chosenLanguage = _screen->languageCode();
        stageFile(recordPath(), jsonText({{"language", *_chosenLanguage}}));
        if (afterwards)
            afterwards();
    };
}

} // namespace dustmark
