/*
 * Small helpers that turn one call into several `Track` layers, working through a copied or
 * computed note while the track's own generator supplies the scatter.
 */
#include "content/kit/sounds/recipes.h"

#include <iterator>
#include <sstream>

namespace dustmark::kit {

void scatter(Track& track, Stuff stuff, int pieces, float ring, const Track::Note& spread) {
    for (int piece = 0; piece < pieces; ++piece) {
        const float share = (static_cast<float>(piece) + track.random.value()) / static_cast<float>(pieces);
        // The factor (0.5 + share / 2) crowds the pieces towards the start: share 0.5 lands at
        // 0.375 of the length, share 1 at its end. The gain falls to a fifth meanwhile.
        track.strike(stuff, {.at = spread.at + spread.length * share * (0.5f + share / 2),
                             .gain = spread.gain * (1 - 0.8f * share) * track.random.range(0.5f, 1.f),
                             .length = ring,
                             .pitch = spread.pitch * std::exp2(track.random.range(-0.45f, 0.45f))});
    }
}

void strum(Track& track, std::string_view notes, float gap, float brightness, Track::Note how) {
    for (const std::string& note : wordsOf(notes)) {
        how.pitch = pitchOf(note);
        track.pluck(how, brightness);
        how.at += gap;
    }
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string{text}};
    return {std::istream_iterator<std::string>{stream}, {}};
}

} // namespace dustmark::kit
