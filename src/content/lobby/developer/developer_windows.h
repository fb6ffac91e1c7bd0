#pragma once

namespace dustmark {
class Object;
}

// Developer mode's canvases, each with the button that opens its window. They are not translated.
namespace dustmark::lobby {

void buildDeveloperConsole(Object& root);
void buildNotificationTool(Object& root);

} // namespace dustmark::lobby
