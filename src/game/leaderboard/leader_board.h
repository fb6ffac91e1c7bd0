#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace dustmark {

struct PlayerInfo;
namespace ui {
class Button;
class Image;
class Rect;
class ScrollView;
class Text;
class TextInput;
} // namespace ui

/// The league table's window. Its rows are made once, at the first opening; later openings only scroll to the player.
class LeaderBoard : public Component {
public:
    /// From one row to the next.
    static constexpr float rowPitch = 158;

    struct Settings {
        TexturePtr chestImage;
    };

    int itemsInTopGroup = 10;
    /// Seconds that the scroll to the player takes.
    float animTime = 1;

    /// The promotion zone, its closing line, and the other rows.
    Ref<Object> groupTop, groupTopBottom, groupMiddle;
    /// Its children: 0 holds the highlight; 1 the place; 2 the avatar, whose child 1 holds the background and the
    /// picture; 3 the name, with a hidden sign that it can be edited; 4 the score, in its child 1; 5 the chest.
    Template rowTemplate;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::Text> seasonTimer, leagueName;
    Ref<ui::Image> leagueLogo;
    /// Its children 1 and 2 are the dollars and the gold, each with the amount in its child 1.
    Ref<Object> rewardPopUp;
    Ref<ui::Button> backButton;
    std::vector<TexturePtr> avatars, avatarsBack;
    /// Along the top and the bottom of the list.
    std::array<Ref<ui::Image>, 2> shadows;
    /// Anchored as a row's name is.
    Ref<ui::TextInput> nameInputField;
    /// By `LeagueController::chestOf`.
    std::array<Settings, 3> settings;

    ui::Button& BackButton() const { return *backButton; }

    void OnChestClick(const ui::Image& image, int place);
    void EditNameClick();
    void ValidateInputName(const std::string& typed);
    void EndEditPlayerName(const std::string& typed);

private:
    void onStart() override { Init(); }
    void onEnable() override { MoveToPlayer(); }
    void onUpdate() override;

    void Init();
    void fillRow(Object& row, const PlayerInfo& entry, int place);
    void markPlayerRow(Object& row);
    ui::Text& playerNameText() const;
    void MoveToPlayer();
    Routine scrollToPlayer();
    void UpdateTimer();
    void fadeEdgeShadow();

    Ref<ui::Rect> playerRect;
    /// Seconds since the countdown was refreshed; it is due in the first frame.
    float lastTimerUpdate = 2;
    bool isRewardOpen = false;
    int playerPosInLeague = -1;
};

} // namespace dustmark
