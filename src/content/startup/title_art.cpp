#include "content/startup/title_art.h"

#include "content/kit/widgets/widgets.h"

namespace dustmark {

void addTitleArt(Object& canvas) {
    kit::wash(canvas, "Night", rgb(0x2A1220));
    // Larger than the reference screen, so that it also covers a tall phone and a tablet.
    kit::image(canvas, "Sunset", "startup/sunset", kit::sized(1620, 2400));

    ui::Text& name = kit::readout(canvas, "Name", "DUSTMARK", kit::TextStyle::Title, kit::at(0, 590).sized(980, 230));
    name.fontSize = 172;
    name.color = kit::ink::gold;
    name.shadowOffset = {0, -14};
    kit::label(canvas, "Motto", "ONE SHOT. ONE BOUNTY.", kit::TextStyle::Label, kit::at(0, 450).sized(640, 70));
    for (const float side : {-1.f, 1.f})
        kit::image(canvas, "Star", "icons/star", kit::at(side * 370, 450).sized(56));
}

} // namespace dustmark
