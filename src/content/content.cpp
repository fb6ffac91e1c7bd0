#include "content/content.h"

#include "content/kit/sounds/sounds.h"

namespace dustmark {

void registerContent() {
    kit::registerSounds();
}

} // namespace dustmark
