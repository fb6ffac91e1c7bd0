#pragma once

#include "engine/render/texture.h"

#include <array>

namespace dustmark {
class Object;
}

namespace dustmark::lobby {

/// The league controller, with the leagues of assets/tuning/leagues.json and its two windows.
void addLeagueController(Object& startupScene);

// Each fills a child of the leagues' template.
void buildLeagueTable(Object& window);
void buildSeasonEnd(Object& window);
/// By `LeagueController::chestOf`.
std::array<TexturePtr, 3> leagueChests();

} // namespace dustmark::lobby
