// The game's program in a browser. The page around it is index.html and page.js in this folder.
#include "app/browser.h"

int main() {
    dustmark::playInBrowser();
}
