#pragma once

#include "content/kit/sounds/sounds.h"
#include "content/kit/sounds/track.h"

// The families of sounds that `registerSounds` defines.
namespace dustmark::kit {

void defineWeaponSounds();
void defineImpactSounds();
void defineInterfaceSounds();
void defineMusic();

std::string musicPath(Music music);

/// Many small pieces that land one after another, ever more quietly, around the pitch and over the length of `spread`.
void scatter(Track& track, Stuff stuff, int pieces, float ring, const Track::Note& spread);
/// Plucks the named notes ("E2 B2 E3"), one every `gap` seconds; the pitch of `how` is not used.
void strum(Track& track, std::string_view notes, float gap, float brightness, Track::Note how);
std::vector<std::string> wordsOf(std::string_view text);

} // namespace dustmark::kit
