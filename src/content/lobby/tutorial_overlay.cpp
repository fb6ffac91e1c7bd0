#include "content/lobby/tutorial_overlay.h"

#include "content/lobby/canvas_parts.h"
#include "engine/input/input.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

constexpr int overEveryWindow = 40;
/// The parent may be a mere bar at the screen's edge.
constexpr float beyondAnyScreen = 4000;

/// Stays in the middle of the screen's width, wherever its parent points.
class CentredAcross : public Component {
    void onLateUpdate() override {
        const Vec3 place = object().position();
        object().setPosition({screenSize().x / 2, place.y, place.z});
    }
};

} // namespace

TutorialBlockWindow& addTutorialOverlay(Object& parent, std::string name, std::string advice) {
    Object& overlay = hidden(node(parent, std::move(name), filling(-beyondAnyScreen)));
    overlay.add<ui::Canvas>().sortOrder = overEveryWindow;
    dim(overlay);

    Object& tip = node(overlay, "Tip", sized(10));
    image(tip, "Arrow", "icons/arrow_down", at(0, 150).sized(150));
    Object& note = *bubble(tip, "Advice", std::move(advice), at(0, 400).sized(900, 170)).object().parent();
    hidden(note.child("Tail"));
    note.add<CentredAcross>();

    auto& step = overlay.add<TutorialBlockWindow>();
    step.tip = tip.get<ui::Rect>();
    return step;
}

} // namespace dustmark::lobby
