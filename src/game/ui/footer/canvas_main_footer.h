#pragma once

#include "game/ui/footer/canvas_main_footer_button.h"

namespace dustmark {

/// The footer's view: five buttons edge to edge, of which the selected one is wider.
class CanvasMainFooter : public Component {
public:
    // ---- Set on the scene object.

    Refs<CanvasMainFooterButton> buttons;
    TexturePtr selectedBack, unselectedBack;
    Template lockedImagePrefab, attentionIconPrefab, glareUIMat;
    /// Of an unselected and of the selected button.
    Vec2 buttonWidthMinMax{200, 280};

    void Init(int initialSelectedBtnId, const std::vector<int>& lockedButtonsIds,
              const std::vector<int>& attentionButtonsIds);
    void OnButtonClick(CanvasMainFooterButton& self);

    CanvasMainFooterButton& GetBtnById(int id) const { return *buttons.at(id); }
    /// -1 for an object without one of the buttons.
    int GetButtonId(const Object& buttonObject) const;
    int currentSelectedBtnId() const { return _currentSelectedBtnId; }
    void SetButtonLocked(int id, bool v) { GetBtnById(id).SetLocked(v); }
    void SetButtonAttention(int id, bool v) { GetBtnById(id).SetAttentionState(v, 0); }

    void Hide() { object().setActive(false); }
    void Show() { object().setActive(true); }

private:
    struct ButtonAnimValues {
        Vec2 sizeDelta, position;
    };

    void onUpdate() override;

    void select(int id, bool withAnim);
    /// 0 is where the buttons stood and 1 where they are going.
    void shiftButtons(float share);

    int _currentSelectedBtnId = 0;
    std::vector<ButtonAnimValues> startAnimValues, targetAnimValues;
    /// Runs from 1 down to 0.
    float shiftAnimTimer = 0;
};

namespace Vector2Extensions {

/// A swing about 0 that dies away.
float CalculateElasticFactor(float t, int oscillations, float stiffness);
Vec2 ElasticLerp(Vec2 a, Vec2 b, float t, int oscillations, float stiffness);

} // namespace Vector2Extensions
} // namespace dustmark
