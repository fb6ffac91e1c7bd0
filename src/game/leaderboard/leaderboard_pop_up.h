#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/leaderboard/league_controller.h"

namespace dustmark {

class UIResourceParticlesFx;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// The season-end window: it pays the place's reward, once, and then begins the next season.
class LeaderboardPopUp : public Component {
public:
    /// The dollars and the gold; the parent of each is its panel.
    Ref<ui::Text> reward1, reward2;
    Ref<ui::Text> moveTo;
    Ref<ui::Button> claim, claimAds;
    Ref<ui::Image> currentLeagueImage, nextLeagueImage, chestImage;
    /// By `LeagueController::chestOf`.
    std::array<TexturePtr, 3> chests;
    Ref<UIResourceParticlesFx> particlesFx;
    Ref<Object> _dollorIkon, _goldIkon;
    /// Set by whoever opens the window.
    std::function<void()> ClosePopUpCallback;

    void Claim();
    void ClaimX3();
    void Close();

private:
    using RewardTypes = LeagueController::RewardTypes;
    enum class State { Offering, WatchingAdvertisement, Paying };

    void onStart() override;

    void UpdatePopUpText();
    ui::Text& amountTextOf(RewardTypes type) const { return type == RewardTypes::dollars ? *reward1 : *reward2; }
    Object& iconOf(RewardTypes type) const { return type == RewardTypes::dollars ? *_dollorIkon : *_goldIkon; }
    void DisableButtons();
    Routine unlockButtons();
    void onAdvertisementWatched();
    void onAdvertisementCancelled();
    void stopListening();
    void GetReward(int count);
    void StartCoin(RewardTypes type, int amount);
    void saveAndClose();
    /// Once: promotion, a new table, and the league file.
    void endSeason();

    State _state = State::Offering;
    RoutineHandle _unlocking;
    int _flightsUnderWay = 0;
    bool _seasonEnded = false;
};

} // namespace dustmark
