#pragma once

namespace dustmark {

/// Plays the game in a browser's page for as long as the page lives, and returns at once: the page's frame callback
/// drives the same fixed ticks as the desktop's loop, the query string gives the options (see page_options.h), and
/// the data folder is kept in the browser's storage, which web/data_folder.js reads before the game starts and stores
/// again after each change. A failure to start is shown on the page.
void playInBrowser();

} // namespace dustmark
