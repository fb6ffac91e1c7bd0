#pragma once

#include "content/kit/figures/hats.h"
#include "content/kit/modelling/palette.h"

#include <string>

namespace dustmark::kit {

/// The colours of a figure. A garment whose colour is clear is not worn.
struct Outfit {
    Color flesh = rgb(0xE9B185);
    Color hair = rgb(0x4A2E1C);
    Color shirt = palette::cream;
    Color trousers = rgb(0x3D5273);
    Color boots = palette::darkLeather;
    Color belt = palette::darkLeather;
    /// Buckles, buttons, cartridges, hems and stripes.
    Color trim = palette::brass;

    Color gloves = colors::clear;
    Color vest = colors::clear;
    Color jacket = colors::clear;
    /// Long tails below the jacket.
    Color coat = colors::clear;
    Color poncho = colors::clear;
    Color cape = colors::clear;
    Color skirt = colors::clear;
    Color apron = colors::clear;
    Color chaps = colors::clear;
    Color braces = colors::clear;
    Color bandolier = colors::clear;
    Color bandana = colors::clear;
    /// A bandana pulled over the nose.
    Color mask = colors::clear;
    Color tie = colors::clear;
    Color fur = colors::clear;
    Color epaulettes = colors::clear;
    Color badge = colors::clear;
    Color holster = colors::clear;
};

enum class Build { Average, Lean, Stout, Woman };
enum class Hair { Short, Bald, Long, Bun, Braids };
enum class Beard { None, Stubble, Moustache, Horseshoe, Goatee, Full };
enum class Mood { Calm, Kind, Mean };

/// All that makes one figure differ from another.
struct Look {
    /// Meshes and textures are shared under this name, so a changed copy needs a new one.
    std::string name;
    Outfit outfit;
    Hat hat = Hat::None;
    Build build = Build::Average;
    Hair hair = Hair::Short;
    Beard beard = Beard::None;
    Mood mood = Mood::Calm;
    bool eyePatch = false;
};

/// The cast. Numbers wrap round, so any will do.
namespace looks {

inline constexpr int banditCount = 6;
inline constexpr int targetCount = 3;
inline constexpr int civilianCount = 8;
inline constexpr int heroCount = 12;

/// Dark with red.
Look bandit(int number);
/// Black and gold.
Look target(int number);
Look boss();
Look grenadier();
Look enemySniper();
Look shieldBearer();
Look horseman();
/// Light and unarmed; the odd numbers are women.
Look civilian(int number);
/// The hero's skins, from 1. The arena's bots wear them too.
Look hero(int skin);

} // namespace looks
} // namespace dustmark::kit
