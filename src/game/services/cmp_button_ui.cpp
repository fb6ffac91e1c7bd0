/*
 * Switches the button's parts, not its object, by the consent service's answer, on each enabling
 * and again one second after a press.
 */
#include "game/services/cmp_button_ui.h"

#include "engine/ui/controls.h"
#include "platform/consent.h"

namespace dustmark {

void CMPButtonUi::showIfNeeded() {
    ShowOrHide(services::consent().privacySettingsNeeded());
}

void CMPButtonUi::ShowOrHide(bool show) {
    _button->interactable = show;
    _button->setEnabled(show);
    _image->setEnabled(show);
    _txt->setEnabled(show);
}

void CMPButtonUi::OpenCMPButton() {
    services::consent().showPrivacySettings();
    ShowOrHide(false);
    callAfter(1, &CMPButtonUi::showIfNeeded);
}

} // namespace dustmark
