#pragma once

#include "engine/scene/component.h"
#include "game/core/save.h"
#include "platform/event_params.h"

namespace dustmark {

class AudioSource;

/// What the level managers of the shooter and of the deathmatch share: the scene's copy of the main save, the music,
/// the interstitials and the way back to the main game. Its object is the parent of all that a fight spawns.
class ModeManager : public Component {
public:
    /// How far the player has come, as "video_ads_watch" tells it.
    struct Standing {
        int level_number, level_count, level_loop;
    };

    /// The running scene's, whichever mode it is.
    static inline Ref<ModeManager> current;

    Save saveMainGame;
    /// What must lie inside the navigation surface while it is built.
    Refs<Object> navBakeFolders;

    virtual void LoadData() { saveMainGame = readSave(); }
    virtual void SaveData() { writeSave(saveMainGame); }

    /// Stores the setting, and resumes the music of "soundBack" at that volume or pauses it.
    void setMusic(bool on, float volume = 1);

    /// Leaves for the saved main level, after an interstitial if `showInter` and one is due.
    void LoadMainGame(bool showInter, const std::string& placement);
    virtual void LoadMainGameAfrerAds();
    bool IsInterstitialReady();
    void ShowInterstitialEndGame(const std::string& placement);

    virtual void SendEvent(const std::string& event_name, EventParams dict, bool isLevelSend = false) = 0;
    /// Sends "video_ads_watch"; a failure goes without a standing.
    void reportWatch(const char* adType, const std::string& placement, const char* result,
                     std::optional<Standing> standing);

    int order() const override { return -100; }

protected:
    /// `modePlacement` is what an interstitial's availability, start and click are reported under.
    explicit ModeManager(std::string modePlacement) : _modePlacement(std::move(modePlacement)) {}

    /// Becomes `current` and loads the save.
    void onCreate() override;
    /// A paused game may be ended without another word, so the file takes what the screen shows.
    void onPause(bool paused) override {
        if (paused)
            SaveData();
    }
    virtual Standing interstitialStanding() const = 0;

    void readFirstInterstitialLevel();
    /// Also reports whether one is available, once the pacing timer allows it.
    bool interstitialIsDue();
    /// `afterwards` follows when it is closed or has failed.
    void showInterstitial(const std::string& placement, std::function<void()> afterwards);

    Ref<AudioSource> backMusic;

private:
    void reportInterstitialOnce(const std::string& placement, const char* result, std::optional<Standing> standing);

    std::string _modePlacement;
    int _levelStartShowInter = 4;
    bool _interstitialReported = false;
};

} // namespace dustmark
