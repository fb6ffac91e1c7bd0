#pragma once

#include "engine/ui/controls.h"

namespace dustmark {

/// Shows the next bonus level's weapon filling up, hides, and comes back while its sibling "ButtonHelp" is held.
/// Its animator has the states "Bonus_Popup_in" and "Bonus_Popup_out".
class BonusLevelSmollWindowsPopapUi : public Component {
public:
    // ---- Set on the scene object.

    /// 1 is the gatling gun and 2 the cannon.
    std::vector<TexturePtr> AllSprite;
    Ref<ui::Image> _blackIkon, _ikon;
    Ref<ui::Text> _procentText;
    float _timeToHide = 0.7f;

    /// An animation event at the end of "Bonus_Popup_in".
    void AnimInEnd();

private:
    void onCreate() override;
    void onStart() override;

    void showProgress(int percent);
    void play(std::string_view state);
    Routine hideSoon();
    Routine hideAndAwaitHolding();
    void StartHolding();
    void StopHolding();

    Ref<ui::PointerTrigger> _eTrigger;
    int _startProcent = 0, _endProcent = 0;
    bool _addedTriget = false;
};

/// Announces a bonus level's weapon. Its object has a group, and an animator with the state "Perk_popup_in".
class BonusLevelWindowsPopapUi : public Component {
public:
    // ---- Set on the scene object.

    /// 1 is the gatling gun and 2 the cannon.
    std::vector<TexturePtr> AllSprite;
    Ref<ui::Image> _ikon;
    Ref<ui::Text> _nameText;

    void ClickOk();

private:
    void onCreate() override;

    Routine appear();
};

} // namespace dustmark
