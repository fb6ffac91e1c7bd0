#pragma once

#include "engine/scene/component.h"
#include "game/core/save.h"

namespace dustmark {

namespace ui {
class Image;
}

/// Runs the start-up: consent, the analytics services, remote configuration, and then the saved level's scene.
/// It sits on the object that carries the progress bar.
class LoadScene : public Component {
private:
    void onStart() override;
    void onConsentFinished();
    Routine loadLevel();

    Ref<ui::Image> scrolIm;
    Save _saveGame;
};

} // namespace dustmark
