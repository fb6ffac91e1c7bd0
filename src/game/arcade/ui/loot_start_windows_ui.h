#pragma once

#include "game/arcade/max_ads_arcade.h"

namespace dustmark {

namespace ui {
class Button;
class Text;
} // namespace ui

/// Greets the player with what his wins of the main game have banked. The quests wait until it closes.
class LootStartWindowsUi : public Component {
public:
    static inline Ref<LootStartWindowsUi> Instance;

    Ref<ui::Text> _win_text, _reward_1_text, _reward_2_text, _reward_3_text;
    Ref<ui::Button> _freeBtn, _adsBtn;

private:
    void onCreate() override;

    void FreeClime();
    /// Three times as much, for an advertisement.
    void AdsClime();

    RewardedRequest _advertisement;
};

} // namespace dustmark
