#pragma once

#include "engine/ui/controls.h"
#include "game/core/progress_records.h"

namespace dustmark {

class LobbyTweenBtnGroop;

/// How the offer shows one challenge.
struct DataTypeChalangeUi {
    ChalengeDataDescription::TypeChalange TypeWindows{};
    TexturePtr ImageBack;
    std::string description;
};

/// The offer of one challenge, with "try now" and "later". Its animator has the state "Popup_out".
class PopupChalangeUi : public Component {
public:
    using TypeChalange = ChalengeDataDescription::TypeChalange;

    // ---- Set on the scene object.

    Ref<ui::Button> _laterBtn, _tryNow;
    Ref<ui::Text> _description;
    Ref<ui::Image> _ikon;
    std::vector<DataTypeChalangeUi> _chalangeTypeSettingUi;

    TypeChalange TypeGame = TypeChalange::None;

    void Init(TypeChalange typeGame);
    /// An animation event at the end of "Popup_out".
    void AnimationOutEnd();

private:
    void onCreate() override;

    void LaterClick();
    void TryNowClick();
    void dropAnswers();

    Ref<LobbyTweenBtnGroop> _rightButtonGroupTween;
};

} // namespace dustmark
