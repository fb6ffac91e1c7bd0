#pragma once

#include "engine/scene/object.h"
#include "game/core/game_types.h"

namespace dustmark {

class Animator;
namespace ui {
class Image;
class Text;
} // namespace ui

/// One reward of the victory window; its icons fly from here.
class VictoryWindowReward : public Component {
public:
    CurrencyType type = CurrencyType::Cash;
    Ref<ui::Text> rewardText;
};

/// The victory window: it fills the reward box's bar, and opens the box when that is full.
class VictoryUI : public Component {
public:
    Ref<VictoryWindowReward> moneyReward, goldReward, bonusReward, cardReward;
    /// The card counter, which shows only here.
    Ref<Object> CardMoneyForVictory;

    Refs<VictoryWindowReward> GetAllRewardsViews() const { return {moneyReward, goldReward, bonusReward, cardReward}; }

    // Animation events: of the window's appearance, of the bar's filling and of its explosion.
    void animEnd();
    void FilledAnimEnd();
    void ExplosivAnimEnd();

private:
    void onStart() override;
    void showCardCounter();
    void showPercent(int percent);
    Routine fillUpTo(int percent);

    Ref<ui::Text> _fillBoxText;
    Ref<ui::Image> _fillBar;
    Ref<Animator> _animFill;
    int _shownPercent = 0;
    bool _isExprosiv = false;
};

/// Passes the animation events of the reward box's bar on to the victory window.
class FillBoxUI : public Component {
public:
    void FilledAnimEnd() { _victUI->FilledAnimEnd(); }
    void ExplosivAnimEnd() { _victUI->ExplosivAnimEnd(); }

private:
    void onStart() override { _victUI = object().findInParents<VictoryUI>(); }

    Ref<VictoryUI> _victUI;
};

} // namespace dustmark
