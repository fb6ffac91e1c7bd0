/*
 * Builds the consent screen, the advertisement and the store's dialog, and registers each builder
 * as a template under the path that its class declares. A builder first puts the screen's
 * component on a canvas, because the widgets that follow bind their presses to it. It then hands
 * the component references to the widgets that change while the screen is open. All three canvases
 * share one sort order.
 */
#include "content/startup/startup.h"

#include "content/kit/widgets/widgets.h"
#include "content/startup/title_art.h"
#include "engine/scene/template.h"
#include "platform/local/screens.h"

namespace dustmark {
namespace {

using kit::TextStyle;
using kit::Tone;

/// Over everything that the game itself shows.
constexpr int serviceSortOrder = 1000;

// Keeps the order of ConsentScreen::languages, so that a row of the dropdown stands for the entry
// at the same position in that list.
std::vector<std::string> languageNames() {
    std::vector<std::string> names;
    for (const ConsentScreen::Language& language : ConsentScreen::languages)
        names.emplace_back(language.name);
    return names;
}

void buildConsentScreen(Object& root) {
    auto& screen = kit::makeCanvas(root, serviceSortOrder).add<ConsentScreen>();
    Object& window = kit::node(root, "Window");
    Object& panel = kit::dialog(window, "Consent", "WELCOME, STRANGER");
    // As wide as the sheet: the greeting is longer than most titles.
    panel.child("Title").get<ui::Rect>().setExtraSize({880, 170});
    kit::dim(window, 0.4f);
    panel.get<ui::Rect>().setAnchoredPosition({0, -210}); // clear of the game's name
    kit::label(panel, "Privacy",
               "Your progress and a record of your play are kept on this device. Nothing is sent anywhere.",
               TextStyle::Body, kit::sized(740, 180));
    screen.languageChoice = kit::dropdown(panel, "Language", languageNames(), kit::sized(640, 0))
                                .onChange(screen, &ConsentScreen::chooseLanguage);
    // The screen gets the note's object so that it can show or hide the line. It is left active
    // here.
    screen.restartNote = kit::label(panel, "RestartNote", "A new language comes with the next start.", TextStyle::Note,
                                    kit::sized(740, 50))
                             .object();
    kit::button(panel, "Continue", "CONTINUE").onPress(screen, &ConsentScreen::accept);
}

// The lower edge has two states in one place: "Running" with bar and countdown while the
// advertisement plays, and the "Finish" button when it is over.
void buildAdvert(Object& root) {
    auto& screen = kit::makeCanvas(root, serviceSortOrder).add<AdvertScreen>();
    addTitleArt(root);
    // Added before the close and finish buttons, which have to lie over it to receive their own
    // presses.
    kit::touchArea(root, "Poster").onPress(screen, &AdvertScreen::click);
    Object& tag = kit::panel(root, "Tag", kit::Surface::Shade, kit::at(kit::anchor::topLeft, 230, -100).sized(380, 80));
    kit::label(tag, "Text", "ADVERTISEMENT", TextStyle::Small, kit::filling(14));

    kit::roundButton(root, "Close", "icons/close", Tone::Leave, kit::at(kit::anchor::topRight, -100, -100))
        .onPress(screen, &AdvertScreen::decline);
    screen.rewardNote = kit::label(root, "RewardNote", "WATCH TO THE END FOR YOUR REWARD", TextStyle::Small,
                                   kit::at(0, -650).sized(900, 60))
                            .object();

    Object& running = kit::node(root, "Running", kit::at(0, -790).sized(780, 120));
    screen.progress = kit::fillBar(running, "Progress", kit::ink::gold, kit::at(-50, 0).sized(680, 60));
    // Empty until the screen moves it, so the first frame does not show a full bar.
    screen.progress->fillAmount = 0;
    screen.countdown = kit::readout(running, "Countdown", "", TextStyle::Heading, kit::at(350, 0).sized(90));
    screen.whileRunning = running;

    ui::Button& finish = kit::button(root, "Finish", "CONTINUE", Tone::Go, kit::at(0, -790));
    screen.whenOver = finish.onPress(screen, &AdvertScreen::accept).object();
    // Hidden from the start, since it shares its position with "Running" and the two would
    // otherwise overlap.
    screen.whenOver->setActive(false);
}

void buildStoreDialog(Object& root) {
    auto& dialog = kit::makeCanvas(root, serviceSortOrder).add<StoreDialog>();
    Object& panel = kit::dialog(kit::node(root, "Window"), "Store", "GENERAL STORE");
    kit::image(panel, "Icon", "icons/shop", kit::sized(200));
    // Product and price are created empty. The dialog fills them through these references, so one
    // template serves whatever is on offer.
    dialog.productName = kit::readout(panel, "Product", "", TextStyle::Heading, kit::sized(740, 80));
    dialog.price = kit::readout(panel, "Price", "", TextStyle::Title, kit::sized(740, 110));
    dialog.price->color = kit::ink::gold;
    kit::label(panel, "Note", "This one is on the house: nothing is charged.", TextStyle::Body, kit::sized(740, 120));
    // The two buttons are the two answers: "Buy" ends in accept and "Cancel" in decline.
    kit::button(panel, "Buy", "BUY").onPress(dialog, &StoreDialog::accept);
    kit::button(panel, "Cancel", "CANCEL", Tone::Leave, kit::sized(460, 124)).onPress(dialog, &StoreDialog::decline);
}

} // namespace

void registerServiceScreens() {
    registerTemplate(ConsentScreen::templatePath, buildConsentScreen);
    registerTemplate(AdvertScreen::templatePath, buildAdvert);
    registerTemplate(StoreDialog::templatePath, buildStoreDialog);
}

} // namespace dustmark
