/*
 * Lays the footer's buttons side by side and moves them when the selection changes. Init wires the
 * buttons and places them without a slide. Later presses go through OnButtonClick to select, which
 * records where each button stands and where it belongs, and onUpdate then blends between the two
 * lists.
 */
#include "game/ui/footer/canvas_main_footer.h"

#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr float shiftsPerSecond = 1.5f;
constexpr float springAmplitude = 2.5f, springPeriod = 1.1f;

} // namespace

void CanvasMainFooter::Init(int initialSelectedBtnId, const std::vector<int>& lockedButtonsIds,
                            const std::vector<int>& attentionButtonsIds) {
    for (const auto& button : buttons) {
        button->Init(lockedImagePrefab, glareUIMat, attentionIconPrefab);
        button->MainButton->pressed.listen(*this, [this, button] { OnButtonClick(*button); });
    }
    // Selection comes before the locks, because SetSelected does nothing on a locked button.
    select(initialSelectedBtnId, false);
    for (const int id : lockedButtonsIds)
        SetButtonLocked(id, true);
    // The index is the place in this list, not the button's id, so the marks' phases follow one
    // another without gaps.
    for (int index = 0; const int id : attentionButtonsIds)
        GetBtnById(id).SetAttentionState(true, index++);
}

int CanvasMainFooter::GetButtonId(const Object& buttonObject) const {
    for (int id = 0; id < std::ssize(buttons); ++id)
        if (&buttons[id]->object() == &buttonObject)
            return id;
    return -1;
}

void CanvasMainFooter::OnButtonClick(CanvasMainFooterButton& self) {
    log::info("OnButtonClick {}", self.name());
    if (GameController::gameController->FooterHididng)
        return;
    if (self.IsLocked()) {
        self.PlayLockedAnim();
        return;
    }
    const int id = GetButtonId(self.object());
    if (id == _currentSelectedBtnId)
        return;
    CanvasMainFooterButton& former = GetBtnById(_currentSelectedBtnId);
    former.SetUnselected();
    former.background().picture = unselectedBack;
    select(id, true);
}

void CanvasMainFooter::select(int id, bool withAnim) {
    _currentSelectedBtnId = id;
    GetBtnById(id).SetSelected(withAnim);
    GetBtnById(id).background().picture = selectedBack;

    startAnimValues.clear();
    targetAnimValues.clear();
    const float height = GetBtnById(0).rectTransform().size().y;
    // With widths 200 and 280 and button 2 selected, the left edges are 0, 200, 400, 680 and 880.
    float left = 0;
    for (int at = 0; at < std::ssize(buttons); ++at) {
        const ui::Rect& rect = GetBtnById(at).rectTransform();
        const float width = at == id ? buttonWidthMinMax.y : buttonWidthMinMax.x;
        // Taken from the present layout, so a press in the middle of a slide carries on from there
        // without a jump.
        startAnimValues.push_back({rect.size(), rect.anchoredPosition()});
        targetAnimValues.push_back({{width, height}, {left, rect.anchoredPosition().y}});
        left += width;
    }
    if (withAnim)
        shiftAnimTimer = 1;
    else
        shiftButtons(1);
}

void CanvasMainFooter::onUpdate() {
    if (shiftAnimTimer <= 0)
        return;
    shiftAnimTimer = std::max(0.f, shiftAnimTimer - shiftsPerSecond * time().delta);
    // The timer needs two thirds of a second. The elastic share can pass 1, and mix does not
    // clamp, so buttons swing beyond their targets before they settle.
    shiftButtons(outElastic(1 - shiftAnimTimer, springAmplitude, springPeriod));
}

void CanvasMainFooter::shiftButtons(float share) {
    for (std::size_t at = 0; at < buttons.size(); ++at) {
        const ButtonAnimValues &from = startAnimValues[at], &to = targetAnimValues[at];
        buttons[at]
            ->rectTransform()
            .setSize(glm::mix(from.sizeDelta, to.sizeDelta, share))
            .setAnchoredPosition(glm::mix(from.position, to.position, share));
    }
}

float Vector2Extensions::CalculateElasticFactor(float t, int oscillations, float stiffness) {
    // For whole oscillations the sine is zero at t = 0 and t = 1, so ElasticLerp starts at a and
    // ends at b.
    return std::exp(-stiffness * t) * std::sin(2 * pi * static_cast<float>(oscillations) * t);
}

Vec2 Vector2Extensions::ElasticLerp(Vec2 a, Vec2 b, float t, int oscillations, float stiffness) {
    return a + (b - a) * (clamp01(t) + CalculateElasticFactor(t, oscillations, stiffness));
}

} // namespace dustmark
