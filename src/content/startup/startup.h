#pragma once

namespace dustmark {

/// Scene 0, and the fade overlay through which every later scene is reached.
void registerStartup();
/// The consent screen, the house advertisement and the store's dialog.
void registerServiceScreens();
/// What tells the player that progress cannot be saved.
void registerSavingNotice();

} // namespace dustmark
