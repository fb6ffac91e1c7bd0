#pragma once

#include "engine/scene/template.h"

namespace dustmark {

/// The level canvas's registry of large windows. It hands out templates; the caller instantiates them.
class PrefabWindowsUiConteyner : public Component {
public:
    enum class PrefabTypeEnym {
        NONE,
        CHALANGE,
        SHOP,
        FILLBOX,
        DEVMENU,
        BONUS_LVL_SMALL_WINDOWS_POPUP,
        BONUS_LVL_MAIN_WINDOWS_POPAP,
        INAPP_SHOP,
        INAPP_CLAIM_WINDOWS,
        CHALANGE_POPUP,
        FOOTER_BTN,
        DEVMENUNOTYFY,
    };
    struct PrefabWindowData {
        PrefabTypeEnym PrefabType = PrefabTypeEnym::NONE;
        Template Prefab;
    };

    std::vector<PrefabWindowData> Prefabs;

    /// Asking for a window that covers the lobby also hides the footer. A kind without an entry is an engine error.
    Template GetPrefab(PrefabTypeEnym type);
    void StartTryHideFooret();
    void ShowNoAdsBuyWindiws();

    /// With the canvas, whose creation may already open a window.
    int order() const override { return -11; }

private:
    void onCreate() override;
    Routine hideFooter();
};

} // namespace dustmark
