/*
 * Waits _timeChech seconds before each look, the first included, then shows or hides the window;
 * the retry can only hide it.
 */
#include "game/services/chech_internet.h"

#include "game/core/static_setting.h"

namespace dustmark {

Routine ChechInternet::watchTheNetwork() {
    for (;;) {
        co_await seconds(_timeChech);
        _inetWindows->setActive(StaticSetting::internetDown());
    }
}

void ChechInternet::ChechInternetAgeen() {
    if (StaticSetting::InternetUp())
        _inetWindows->setActive(false);
}

} // namespace dustmark
