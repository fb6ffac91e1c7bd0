#include "content/startup/startup.h"

#include "content/kit/widgets/widgets.h"
#include "engine/scene/template.h"
#include "game/ui/saving_notice.h"

namespace dustmark {
namespace {

using kit::TextStyle;
using kit::anchor::top;

/// Over the game's windows and the fade between scenes, under the screens of the outside services.
constexpr int noticeSortOrder = 950;

// A dark strip over the top of the screen, where the counters are, for the few seconds that it shows: every place
// along the bottom holds a control on some screen. It lets every touch through.
void buildSavingNotice(Object& root) {
    auto& notice = kit::makeCanvas(root, noticeSortOrder).add<SavingNotice>();
    Object& panel = kit::panel(root, "Panel", kit::Surface::Plain, kit::across(top, -100, 150, 40));
    panel.get<ui::Image>().color =
        rgb(0x24130B, 0.94f); // the dark of the game's wood, with the counters all but hidden
    notice.panel = panel;
    const auto line = [&](std::string name, std::string text) -> Ref<Object> {
        return kit::label(panel, std::move(name), std::move(text), TextStyle::Small, kit::across(top, -48, 56, 30))
            .object();
    };
    notice.full = line("Full", "PROGRESS CANNOT BE SAVED: THE STORAGE IS FULL");
    notice.refused = line("Refused", "PROGRESS CANNOT BE SAVED: THE STORAGE REFUSES IT");
    notice.failed = line("Failed", "PROGRESS CANNOT BE SAVED RIGHT NOW");
    kit::label(panel, "Meanwhile", "The game plays on and saves it all once it can.", TextStyle::Small,
               kit::across(kit::anchor::bottom, 44, 46, 30))
        .color = kit::ink::grey;
    panel.setActive(false);
}

} // namespace

void registerSavingNotice() {
    registerTemplate(SavingNotice::templatePath, buildSavingNotice);
}

} // namespace dustmark
