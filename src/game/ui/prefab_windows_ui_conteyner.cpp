/*
 * Looks up window templates by kind and, for the kinds that cover the lobby, starts hiding the
 * footer on the way. It registers itself with the entities locator on creation, through which
 * other code can reach it. The no-ads window goes round the list: it is loaded by path and made
 * here.
 */
#include "game/ui/prefab_windows_ui_conteyner.h"

#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/ui/footer/footer_btn_controller.h"

namespace dustmark {

void PrefabWindowsUiConteyner::onCreate() {
    EntitiesLocator::Instance().prefabWindowsUiConteyner = this;
}

Template PrefabWindowsUiConteyner::GetPrefab(PrefabTypeEnym type) {
    using enum PrefabTypeEnym;
    // Merely asking has this effect, so a caller should fetch one of these templates only when it
    // is about to open the window.
    if (type == BONUS_LVL_MAIN_WINDOWS_POPAP || type == INAPP_CLAIM_WINDOWS || type == CHALANGE_POPUP)
        StartTryHideFooret();
    const auto entry = std::ranges::find(Prefabs, type, &PrefabWindowData::PrefabType);
    if (entry == Prefabs.end())
        fail("the window registry has no template of kind {}", static_cast<int>(type));
    return entry->Prefab;
}

void PrefabWindowsUiConteyner::StartTryHideFooret() {
    startRoutine(hideFooter());
}

// A window may open during the scene's set-up, before there is a footer.
Routine PrefabWindowsUiConteyner::hideFooter() {
    // Set before the wait, so that the flag already holds while the footer does not exist yet.
    GameController::gameController->FooterHididng = true;
    co_await until([] { return static_cast<bool>(EntitiesLocator::Instance().footerController); });
    FooterBtnController::slideAway();
}

void PrefabWindowsUiConteyner::ShowNoAdsBuyWindiws() {
    instantiate(loadTemplate("prebaf/NEW_WINDOWS_UI/ADS_OR_NOADS_window_new"), object());
}

} // namespace dustmark
