#include "content/lobby/tutorial_overlay.h"

#include "content/lobby/canvas_parts.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

constexpr int overEveryWindow = 40;
/// The parent may be a mere bar at the screen's edge.
constexpr float beyondAnyScreen = 4000;

} // namespace

TutorialBlockWindow& addTutorialOverlay(Object& parent, std::string name, std::string advice) {
    Object& overlay = hidden(node(parent, std::move(name), filling(-beyondAnyScreen)));
    overlay.add<ui::Canvas>().sortOrder = overEveryWindow;
    dim(overlay);

    Object& tip = node(overlay, "Tip", sized(10));
    image(tip, "Arrow", "icons/arrow_down", at(0, 150).sized(160)).color = ink::gold;
    bubble(tip, "Advice", std::move(advice), at(0, 340).sized(400, 170));

    auto& step = overlay.add<TutorialBlockWindow>();
    step.tip = tip.get<ui::Rect>();
    return step;
}

} // namespace dustmark::lobby
