#pragma once

namespace dustmark {

/// Plays the game in a browser's page for as long as the page lives, and returns at once: the page's frame callback
/// drives the same fixed ticks as the desktop's loop, the query string gives the options (see page_options.h), and
/// the data folder is kept in the browser's storage, which web/data_folder.js reads before the game starts and stores
/// again after each change. A failure to start is shown on the page. In web/rehearsal.js's worker it rehearses instead.
void playInBrowser();

/// Whether the program runs in web/rehearsal.js's worker rather than on the page.
bool isRehearsal();
/// Rehearses the game (rehearsal.h) at the page's screen size, in a data folder in memory, and tells the worker the
/// scenes played, or why it failed. The player sees neither.
void rehearseInWorker();

} // namespace dustmark
