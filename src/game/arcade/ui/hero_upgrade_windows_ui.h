#pragma once

#include "engine/scene/object.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

/// The window with the hero's four upgrades, "Slot_Upgrade_1" to "Slot_Upgrade_4".
class HeroUpgradeWindowsUI : public Component {
public:
    void Open();
    void Hide();
    void SetDataAll();
    void hideFingers();
};

/// One upgrade, with its value now and after the next step.
class HeroUpdateSlotUi : public Component {
public:
    /// `data` is an entry of the controller's list.
    void SetData(HeroUpgradeData& data, HeroUpgradeWindowsUI& windows);
    void Upgrade();

private:
    HeroUpgradeData* _data = nullptr;
    Ref<HeroUpgradeWindowsUI> _windows;
};

} // namespace dustmark
