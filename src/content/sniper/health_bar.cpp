#include "content/sniper/health_bar.h"

#include "content/kit/figures/figure.h"
#include "content/kit/widgets/widgets.h"
#include "game/combat/human.h"
#include "game/combat/indicators/health_bar2.h"

namespace dustmark::sniper {
namespace {

using Role = Human::HumanBanditType;

/// Canvas units of the bar's length, and the length that `HealthBar2` reckons with.
constexpr float barUnits = 120;
constexpr float barLength = 1.2f;
/// The bar grows with its distance; this makes it about as wide as a man's outstretched arm at 30 m.
constexpr float barScale = 0.03f;
/// How far, in metres, a roof over a man's head may reach out in front of the bar above him.
constexpr float clearance = 2;

void addBars(HealthBar2& bar, Object& canvas) {
    Object& frame = kit::wash(canvas, "Bar", kit::ink::dark, kit::sized(barUnits + 8, 24)).object();
    Object& track = kit::node(frame, "Track", kit::at(-barUnits / 2, 0).sized(1));
    track.setLocalScale({barUnits / barLength, 1, 1});
    const kit::Placement full = kit::at(barLength / 2, 0).sized(barLength, 16);
    bar.barShadow = kit::wash(track, "Shadow", kit::ink::cream, full).object();
    bar.barMain = kit::wash(track, "Health", kit::ink::red, full).object();
    bar.progressBarBody = frame;
}

void addBadge(HealthBar2& bar, Object& canvas) {
    const kit::Placement place = kit::at(0, 46).sized(62);
    kit::image(canvas, "Rim", "skin/circle", place.sized(72)).color = kit::ink::dark;
    auto& disc = kit::image(canvas, "Level", "skin/circle", place);
    bar.levelLabel = disc;
    bar.levelLabelText = kit::readout(disc.object(), "Text", "1", kit::TextStyle::Label, kit::filling(4));
    bar.levelLabelColors = {kit::ink::grey, kit::ink::red, kit::ink::purple};
    bar.maxLvlLabel = kit::image(canvas, "MaxLevel", "icons/skull", place).object();
}

} // namespace

void addHealthBar(Human& human) {
    Object& figure = human.object();
    Object& root = figure.addChild("HealthBar", {0, kit::figureHeight + 0.5f, 0});
    root.setLocalScale(barScale / figure.localScale().y);
    auto& bar = root.add<HealthBar2>();
    bar.body = root.addChild("Body");
    human._healthBarNew = bar;

    Object& canvas = kit::worldCanvas(*bar.body, "Face", Vec2{barUnits}, barLength);
    // Whether a figure is in sight is for the visibility check to say; once the bar is shown, the balcony or awning
    // over his head must not cut it. What stands well in front of him, such as the hero and his cover, does.
    canvas.get<ui::Canvas>().clearance = clearance;
    addBars(bar, canvas);
    addBadge(bar, canvas);
    if (human.humanBanditType == Role::target || human.humanBanditType == Role::boss) {
        const char* mark = human.humanBanditType == Role::boss ? "icons/boss" : "icons/star";
        kit::image(canvas, "Mark", mark, kit::at(0, 136).sized(104));
    }
    // Nothing must invite a shot at a civilian.
    canvas.setActive(human.humanBanditType != Role::civil);
}

} // namespace dustmark::sniper
