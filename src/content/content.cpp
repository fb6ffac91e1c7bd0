#include "content/content.h"

#include "content/kit/figures/wardrobe.h"
#include "content/kit/sounds/sounds.h"

namespace dustmark {

void registerContent() {
    kit::registerSounds();
    kit::registerWardrobe();
}

} // namespace dustmark
