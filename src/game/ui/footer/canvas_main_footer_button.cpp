/*
 * Poses a footer button for its states, and sweeps a glare across marked ones. The lock, glare and
 * badge are instantiated under the button when first shown, and from then on only switched on and
 * off. The glare finds its phase in a component that SetAttentionState puts on the background.
 */
#include "game/ui/footer/canvas_main_footer_button.h"

#include "engine/tween/tween.h"

namespace dustmark {
namespace {

constexpr float punchSeconds = 0.3f;
constexpr int punchVibrato = 5;
constexpr Vec3 iconGrowth{0.2f}, iconHop{0, 15, 0};
constexpr float lockShakeSeconds = 0.6f;
constexpr Vec3 lockShake{13, 0, 0};
constexpr int lockVibrato = 10;
constexpr int lastMark = 4;
constexpr float phaseStep = 0.26f;

} // namespace

void CanvasMainFooterButton::Init(Template lockedImagePrefab, Template attentionMat, Template attentionIconPrefab) {
    _lockedImagePrefab = std::move(lockedImagePrefab);
    _attentionMat = std::move(attentionMat);
    _attentionIconPrefab = std::move(attentionIconPrefab);
}

void CanvasMainFooterButton::poseIcon(float height, float scale) {
    // Rewinding has to come first: it takes the icon back to where an earlier punch began, which
    // would undo the new pose.
    tween::rewind(mainIcon->object());
    mainIcon->setAnchoredPosition({0, height});
    mainIcon->object().setLocalScale(scale);
}

void CanvasMainFooterButton::SetSelected(bool withAnim) {
    if (_isLocked)
        return;
    poseIcon(iconMinMaxY.y, iconMinMaxScale.y);
    if (withAnim) {
        tween::punchScale(mainIcon->object(), iconGrowth, punchSeconds, punchVibrato);
        tween::punchPosition(mainIcon->object(), iconHop, punchSeconds, punchVibrato);
    }
    nameLabel->object().setActive(true);
    _isSelected = true;
}

void CanvasMainFooterButton::SetUnselected() {
    poseIcon(iconMinMaxY.x, iconMinMaxScale.x);
    nameLabel->object().setActive(false);
    _isSelected = false;
}

void CanvasMainFooterButton::showPart(Ref<Object>& part, const Template& original, bool shown) {
    // Hiding a part that was never shown creates nothing.
    if (shown && !part)
        part = instantiate(original, object());
    if (part)
        part->setActive(shown);
}

void CanvasMainFooterButton::SetLocked(bool state) {
    if (std::exchange(_isLocked, state) == state)
        return;
    mainIcon->object().setActive(!state);
    nameLabel->object().setActive(!state);
    showPart(lockImage, _lockedImagePrefab, state);
}

void CanvasMainFooterButton::PlayLockedAnim() {
    // Relies on the lock made by SetLocked(true), so the button must have been locked before.
    tween::rewind(*lockImage);
    tween::shakePosition(*lockImage, lockShakeSeconds, lockShake, lockVibrato, 0);
}

void CanvasMainFooterButton::SetAttentionState(bool v, int index) {
    // The phase is set once and survives later calls. Index 0 gets 4 * 0.26 = 1.04 seconds and
    // index 1 gets 0.78, so each mark glares 0.26 seconds after the one before.
    if (Object& back = background().object(); v && !back.find<UICustomVertexData>())
        back.add<UICustomVertexData>().uv1_X = static_cast<float>(lastMark - index) * phaseStep;
    showPart(_glare, _attentionMat, v);
    showPart(attentionIcon, _attentionIconPrefab, v);
    if (_glare)
        _glare->moveToFirstSibling();
}

void Glare::onUpdate() {
    const auto* background = object().findInParents<UICustomVertexData>();
    // With the default values the glare crosses in the first 0.6 seconds of each 2.6, then rests
    // at the far side for 2 seconds, held there by the clamp.
    const float moment = std::fmod(static_cast<float>(time().inScene) + (background ? background->uv1_X : 0), period);
    const float reach = object().parent()->get<ui::Rect>().size().x;
    object().get<ui::Rect>().setAnchoredPosition({glm::mix(-reach, reach, clamp01(moment / sweepSeconds)), 0});
}

} // namespace dustmark
