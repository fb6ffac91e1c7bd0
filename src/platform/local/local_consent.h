#pragma once

#include "platform/consent.h"

#include <optional>

namespace dustmark {

class ConsentScreen;

/// Shows its screen at the first launch and from the privacy button, and keeps the chosen language in consent.json.
class LocalConsent : public Consent {
public:
    LocalConsent();

    void startFlow(Entity& owner, std::function<void()> finished) override;
    std::string languageCode() const override;
    bool privacySettingsNeeded() const override { return true; }
    void showPrivacySettings() override { ask({}); }

private:
    void ask(std::function<void()> afterwards);

    std::optional<std::string> _chosenLanguage;
    Ref<ConsentScreen> _screen;
};

} // namespace dustmark
