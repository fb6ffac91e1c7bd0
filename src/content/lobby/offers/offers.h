#pragma once

namespace dustmark {
class Object;
}

// The challenges and the bonus levels, as the lobby shows them.
namespace dustmark::lobby {

// Templates of the window registry.
void buildChallengesWindow(Object& window);
void buildChallengeOffer(Object& window);
void buildBonusProgress(Object& popup);
void buildBonusAnnouncement(Object& window);

/// The strip of four levels, with the "ButtonHelp" that brings the bonus progress back.
void addWantedStrip(Object& wantedWindow);

} // namespace dustmark::lobby
