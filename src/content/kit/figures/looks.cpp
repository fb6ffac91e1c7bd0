/*
 * Holds the cast as tables of colours, hats and builds, and hands out copies of their entries.
 * Numbered figures go through `numbered`, which wraps the number and names the copy; single
 * characters carry a fixed name. Armed enemies then pass through `outlaw` for what they have in
 * common, while civilians and heroes get their last touches in their own functions. Since meshes
 * and textures are shared by name, whatever is changed after naming has to be the same for every
 * look of that name.
 */
#include "content/kit/figures/look.h"

#include <fmt/core.h>

namespace dustmark::kit::looks {
namespace {

using namespace palette;

// Skins that differ from the default flesh in Outfit, which an entry gets by leaving `.flesh` out.
// The hair colours below work in the same way. Names used in the tables but not defined here, such
// as leather, coal and gold, come from the palette.
constexpr Color fair = rgb(0xF5C9A4), tanned = rgb(0xD2925F), brown = rgb(0x9A6240);
constexpr Color blackHair = rgb(0x26202A), ginger = rgb(0xB5562A), blond = rgb(0xDDB25A), greyHair = rgb(0xCFCBC4);
constexpr Color soot = rgb(0x2C2A33), slate = rgb(0x484856), umber = rgb(0x4C382F), blood = rgb(0x8E2226);
constexpr Color scarlet = rgb(0xE0302A), denim = rgb(0x3F6296), buckskin = rgb(0xCB9A5C), white = rgb(0xFBF8F0);

// The count is deduced from the table, so the wrap fits its length without being told. The entry
// is copied, which leaves the table untouched by later changes.
template <std::size_t count>
Look numbered(const char* kind, const Look (&cast)[count], int number) {
    // The remainder of a negative number is negative or zero, hence the second wrap: with six
    // entries, -1 gives -1 + 6 = 5, and 7 gives 1. The size is an int because an unsigned one
    // would turn a negative number into a huge one before the division.
    const int size = count, index = (number % size + size) % size;
    Look look = cast[index];
    // Named after the wrapped index, counted from 1, and not after the number asked for. Bandits 1
    // and 7 are therefore both "Bandit_2" and share their meshes.
    look.name = fmt::format("{}_{}", kind, index + 1);
    return look;
}

// Works on its own copy and overrides the mood and holster of whatever comes in, so setting either
// of them in an enemy's entry has no effect.
Look outlaw(Look look) {
    look.mood = Mood::Mean;
    look.outfit.holster = leather;
    return look;
}

} // namespace

// The cast reads best as a table, a figure to an entry.
// clang-format off
Look bandit(int number) {
    // Designated fields must follow the order of their declaration, and those left out keep the
    // defaults of Look and Outfit. The length is fixed by the header's count: an entry too many
    // doesn't compile, while one too few leaves a plain default figure at the end. Every entry
    // here has some red over dark trousers. A mask goes without beard or bandana throughout the
    // cast, and a coat comes with a jacket of its own colour, since it is only the tails below.
    static const Look gang[banditCount] = {
        {.outfit = {.hair = blackHair, .shirt = slate, .trousers = umber, .vest = soot, .mask = scarlet},
         .hat = Hat::Outlaw},
        {.outfit = {.flesh = tanned, .hair = blackHair, .shirt = rgb(0xB92B28), .trousers = soot, .vest = umber,
                    .bandolier = darkLeather},
         .hat = Hat::Bandido, .build = Build::Stout, .beard = Beard::Horseshoe},
        {.outfit = {.flesh = fair, .hair = ginger, .shirt = blood, .trousers = soot, .jacket = slate, .coat = slate,
                    .bandana = scarlet},
         .hat = Hat::Slouch, .build = Build::Lean, .hair = Hair::Long, .beard = Beard::Goatee},
        {.outfit = {.flesh = brown, .hair = blackHair, .shirt = soot, .trousers = slate, .trim = scarlet,
                    .poncho = rgb(0x3A2C30), .mask = scarlet},
         .hat = Hat::Outlaw},
        {.outfit = {.shirt = rgb(0xC4302B), .trousers = soot, .gloves = soot, .braces = soot},
         .hat = Hat::Derby, .build = Build::Stout, .hair = Hair::Bald, .beard = Beard::Full, .eyePatch = true},
        {.outfit = {.flesh = tanned, .shirt = soot, .trousers = soot, .vest = blood, .chaps = umber,
                    .bandana = scarlet},
         .hat = Hat::Slouch, .build = Build::Lean, .beard = Beard::Stubble},
    };
    return outlaw(numbered("Bandit", gang, number));
}

Look target(int number) {
    // The hats stand in the same order as in `targetHats`, so an index means the same hat in both.
    static const Look wanted[targetCount] = {
        {.outfit = {.hair = blackHair, .shirt = gold, .trousers = soot, .boots = coal, .belt = brass, .trim = gold,
                    .gloves = gold, .jacket = coal, .coat = coal, .tie = coal},
         .hat = Hat::GildedStetson, .beard = Beard::Horseshoe},
        {.outfit = {.flesh = fair, .hair = greyHair, .shirt = soot, .trousers = coal, .boots = coal, .belt = brass,
                    .trim = gold, .gloves = gold, .vest = gold, .tie = gold},
         .hat = Hat::GildedTopHat, .build = Build::Stout, .beard = Beard::Goatee},
        {.outfit = {.flesh = tanned, .hair = blackHair, .shirt = gold, .trousers = coal, .boots = brass, .belt = brass,
                    .trim = gold, .jacket = soot, .bandana = gold, .epaulettes = gold},
         .hat = Hat::GildedSombrero, .beard = Beard::Moustache, .eyePatch = true},
    };
    return outlaw(numbered("Target", wanted, number));
}

Look boss() {
    // The name is written by hand here, so it must differ from every other in the cast, or two
    // different figures would claim the same meshes.
    return outlaw({.name = "Boss",
                   .outfit = {.flesh = tanned, .hair = blackHair, .shirt = coal, .trousers = coal, .boots = coal,
                              .belt = brass, .trim = gold, .gloves = coal, .jacket = blood, .coat = blood,
                              .bandolier = darkLeather, .fur = rgb(0x3B302C)},
                   .hat = Hat::Horned, .build = Build::Stout, .beard = Beard::Full, .eyePatch = true});
}

Look grenadier() {
    return outlaw({.name = "Grenadier",
                   .outfit = {.hair = ginger, .shirt = rgb(0xE0702A), .trousers = soot, .trim = scarlet, .gloves = soot,
                              .apron = umber, .bandolier = soot},
                   .hat = Hat::Powder, .build = Build::Stout, .beard = Beard::Full});
}

Look enemySniper() {
    // Jacket and cape have one colour, so they read as a single cloak, with the mask as the bright
    // spot.
    return outlaw({.name = "Sniper",
                   .outfit = {.flesh = fair, .hair = greyHair, .shirt = soot, .trousers = soot, .trim = blood,
                              .gloves = soot, .jacket = rgb(0x35413C), .cape = rgb(0x35413C), .mask = scarlet},
                   .hat = Hat::Stalker, .build = Build::Lean, .hair = Hair::Long});
}

Look shieldBearer() {
    return outlaw({.name = "ShieldBearer",
                   .outfit = {.flesh = brown, .hair = blackHair, .shirt = blood, .trousers = soot, .trim = steel,
                              .gloves = iron, .vest = iron, .bandana = scarlet, .epaulettes = steel},
                   .hat = Hat::IronPot, .build = Build::Stout, .beard = Beard::Stubble});
}

Look horseman() {
    return outlaw({.name = "Horseman",
                   .outfit = {.flesh = tanned, .hair = blackHair, .shirt = blood, .trousers = soot, .gloves = soot,
                              .vest = soot, .chaps = umber, .bandolier = leather, .mask = scarlet},
                   .hat = Hat::Bandido});
}

Look civilian(int number) {
    // Men and women alternate, starting with a man at 0, and this order alone makes the odd
    // numbers women. The count has to stay even for that to survive the wrap: 9 gives 1, still a
    // woman, where a table of seven would give 2, a man. The women set a skirt and leave the
    // trousers at their default.
    static const Look townsfolk[civilianCount] = {
        {.outfit = {.hair = blond, .shirt = white, .trousers = rgb(0x7FA6D1), .boots = leather, .belt = leather,
                    .braces = leather},
         .hat = Hat::Straw, .build = Build::Lean},
        {.outfit = {.flesh = fair, .hair = blond, .shirt = rgb(0x9CCBEB), .belt = white, .trim = white,
                    .skirt = rgb(0x9CCBEB), .apron = white},
         .hat = Hat::Bonnet, .build = Build::Woman, .hair = Hair::Braids},
        {.outfit = {.flesh = fair, .hair = greyHair, .shirt = white, .trousers = rgb(0xCDBB98), .boots = leather,
                    .vest = rgb(0xA9CFA0), .tie = teal},
         .hat = Hat::Boater, .build = Build::Stout, .hair = Hair::Bald, .beard = Beard::Moustache},
        {.outfit = {.flesh = brown, .hair = blackHair, .shirt = white, .belt = rgb(0xE58FA5), .trim = white,
                    .skirt = rgb(0xF7D774), .bandana = rgb(0xF7D774)},
         .hat = Hat::Flowered, .build = Build::Woman, .hair = Hair::Bun},
        {.outfit = {.flesh = brown, .hair = blackHair, .shirt = rgb(0xBFE0E8), .trousers = rgb(0xB9A17C),
                    .boots = leather, .apron = white},
         .hat = Hat::Boater, .beard = Beard::Goatee},
        {.outfit = {.flesh = fair, .hair = ginger, .shirt = rgb(0xF4B6C6), .belt = white, .trim = white,
                    .skirt = rgb(0xF4B6C6), .tie = white},
         .hat = Hat::Flowered, .build = Build::Woman, .hair = Hair::Long},
        {.outfit = {.flesh = tanned, .hair = greyHair, .shirt = white, .trousers = canvas, .boots = leather,
                    .trim = rgb(0x6CC2C0), .poncho = cream},
         .hat = Hat::Straw, .beard = Beard::Full},
        {.outfit = {.flesh = tanned, .shirt = white, .belt = leather, .trim = white, .vest = rgb(0xC5B1E3),
                    .skirt = rgb(0xB5DBB0)},
         .hat = Hat::Bonnet, .build = Build::Woman, .hair = Hair::Long},
    };
    Look look = numbered("Civilian", townsfolk, number);
    // The mood is the same for the whole table, so it can follow the naming. No holster is added,
    // which is what leaves townsfolk unarmed to the eye.
    look.mood = Mood::Kind;
    return look;
}

Look hero(int skin) {
    // Entries follow the hero's hats in the Hat enum, from Cattleman to Longhorn. They set only
    // colours and a hat, so all skins share the average build, short hair, a bare chin and a calm
    // mood.
    static const Look skins[heroCount] = {
        {.outfit = {.shirt = rgb(0x5B9BD0), .trousers = rgb(0x34486B), .gloves = buckskin, .vest = leather,
                    .bandana = rgb(0xF2C23E)},
         .hat = Hat::Cattleman},
        {.outfit = {.hair = blond, .shirt = white, .trousers = rgb(0x6B5138), .trim = gold, .vest = rgb(0x2F3B57),
                    .tie = coal, .badge = gold},
         .hat = Hat::TenGallon},
        {.outfit = {.hair = blackHair, .shirt = cream, .trousers = umber, .boots = leather, .trim = rgb(0xF59A2F),
                    .poncho = rgb(0x1F9C8F)},
         .hat = Hat::Sombrero},
        {.outfit = {.hair = blackHair, .shirt = white, .trousers = soot, .boots = coal, .trim = gold, .gloves = white,
                    .vest = rgb(0x8B3A92), .tie = scarlet},
         .hat = Hat::Gambler},
        {.outfit = {.hair = ginger, .shirt = green, .trousers = umber, .boots = rgb(0xD9CBB2), .trim = bone,
                    .gloves = darkLeather, .jacket = buckskin, .chaps = buckskin, .fur = rgb(0xE6DCC8)},
         .hat = Hat::Coonskin},
        {.outfit = {.shirt = rgb(0x27407F), .trousers = rgb(0x7FA6D1), .boots = coal, .belt = white, .trim = gold,
                    .gloves = white, .bandana = gold, .epaulettes = gold},
         .hat = Hat::Kepi},
        {.outfit = {.hair = greyHair, .shirt = rgb(0xD2553A), .trousers = denim, .boots = leather, .gloves = ochre,
                    .braces = denim, .bandana = cream},
         .hat = Hat::Miner},
        {.outfit = {.hair = greyHair, .shirt = white, .trousers = slate, .boots = coal, .belt = coal, .trim = silver,
                    .gloves = white, .jacket = soot, .coat = soot, .tie = plum},
         .hat = Hat::TopHat},
        {.outfit = {.shirt = cream, .trousers = umber, .gloves = leather, .jacket = rgb(0x6C8248),
                    .coat = rgb(0x6C8248), .bandolier = darkLeather, .badge = silver},
         .hat = Hat::Campaign},
        {.outfit = {.hair = ginger, .shirt = white, .trousers = rgb(0x8B919E), .boots = coal, .trim = gold,
                    .jacket = rgb(0x8B919E), .tie = rgb(0x23A065)},
         .hat = Hat::Bowler},
        {.outfit = {.hair = blackHair, .shirt = rgb(0xDCE4EA), .trousers = rgb(0x2F4D7A), .trim = copper,
                    .gloves = rgb(0xE08A2E), .apron = rgb(0x2F4D7A), .bandana = scarlet},
         .hat = Hat::Railway},
        {.outfit = {.hair = blond, .shirt = rgb(0x2B63B8), .trousers = white, .boots = brass, .belt = brass,
                    .trim = gold, .gloves = gold, .jacket = white, .cape = rgb(0x2B63B8), .epaulettes = gold,
                    .badge = gold},
         .hat = Hat::Longhorn},
    };
    // Skins count from 1 and the table from 0, so skin 1 becomes "Hero_1". Skin 0 wraps back to
    // the last, "Hero_12", and 13 comes round to the first.
    Look look = numbered("Hero", skins, skin - 1);
    look.outfit.holster = leather;
    return look;
}
// clang-format on

} // namespace dustmark::kit::looks
