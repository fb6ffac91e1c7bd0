#pragma once

namespace dustmark {
class Object;
}

namespace dustmark::lobby {

/// The footer is a canvas of its own, at the top of the scene.
void buildFooter(Object& root);

} // namespace dustmark::lobby
