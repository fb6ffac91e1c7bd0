#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "platform/services.h"

#include <functional>
#include <string>

namespace dustmark {

/// The consent-management platform.
class Consent {
public:
    virtual ~Consent() = default;

    /// Asks the player if that is due. `finished` comes whatever was chosen, unless `owner` is gone by then.
    virtual void startFlow(Entity& owner, std::function<void()> finished) = 0;
    /// Such as "en-us" or "de-de".
    virtual std::string languageCode() const = 0;
    /// Whether the options must offer the privacy settings.
    virtual bool privacySettingsNeeded() const = 0;
    virtual void showPrivacySettings() = 0;

    /// The language of `languageCode` has changed: the player picked another one on the first screen.
    Event<> languageChanged;
};

} // namespace dustmark
