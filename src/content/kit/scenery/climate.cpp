/*
 * Holds a fixed table with the colours, sun angles and fog of the five climates, and hands it out
 * whole or one entry by name. The table is constant and lives as long as the program, so the spans
 * and references given out stay valid and nobody has to free or copy them.
 */
#include "content/kit/scenery/climate.h"

#include "engine/base/log.h"

namespace dustmark::kit {
namespace {

using Land = Climate::Land;

// clang-format off
constexpr Climate all[] = {
    {.name = "desert", .land = Land::Desert,
     .sun = rgb(0xFFF0D2), .ambientSky = rgb(0x8FA3C8), .ambientGround = rgb(0x9A7E62),
     .skyTop = rgb(0x1FA6D0), .horizon = rgb(0xCFEBE0), .cloud = rgb(0xFFFFFF),
     .sunAngles = {46.f, 42.f}, .fogStart = 60, .fogEnd = 520,
     .ground = rgb(0xE2B672), .groundPatch = rgb(0xD29C56), .road = rgb(0xEDCB90), .rock = rgb(0xC8703F), .tuft = rgb(0xA9A04C)},
    {.name = "ranch", .land = Land::Ranch,
     .sun = rgb(0xFFF2D0), .ambientSky = rgb(0x93AACB), .ambientGround = rgb(0x7C8660),
     .skyTop = rgb(0x4F9FE3), .horizon = rgb(0xE6F0E4), .cloud = rgb(0xFFFBF2),
     .sunAngles = {36.f, -44.f}, .fogStart = 50, .fogEnd = 460,
     .ground = rgb(0x86B84E), .groundPatch = rgb(0x68A243), .road = rgb(0xC9A56C), .rock = rgb(0x9C9B94), .tuft = rgb(0x4F9038)},
    {.name = "canyon", .land = Land::Canyon,
     .sun = rgb(0xFFDCB0), .ambientSky = rgb(0x958CD0), .ambientGround = rgb(0x8C6260),
     .skyTop = rgb(0x5B4A9E), .horizon = rgb(0xFFB583), .cloud = rgb(0xFFC9B4),
     .sunAngles = {30.f, 28.f}, .fogStart = 45, .fogEnd = 420,
     .ground = rgb(0xE2AE7C), .groundPatch = rgb(0xCE9262), .road = rgb(0xEEC699), .rock = rgb(0xB2604A), .tuft = rgb(0x9A8A4A)},
    {.name = "snow", .land = Land::Snow,
     .sun = rgb(0xFFF0D6), .ambientSky = rgb(0x93A8D0), .ambientGround = rgb(0x8E9AB2),
     .skyTop = rgb(0x6FA3DC), .horizon = rgb(0xE3ECF6), .cloud = rgb(0xFAFCFF),
     .sunAngles = {33.f, -38.f}, .fogStart = 40, .fogEnd = 420,
     .ground = rgb(0xEFF4FB), .groundPatch = rgb(0xD6E3F4), .road = rgb(0xC3C6CF), .rock = rgb(0x77808F), .tuft = rgb(0xA39A7C)},
    {.name = "mission", .land = Land::Mission,
     .sun = rgb(0x94AAE4), .ambientSky = rgb(0x6C74B6), .ambientGround = rgb(0x86686E),
     .skyTop = rgb(0x0E1540), .horizon = rgb(0x48528F), .cloud = rgb(0x5A66A3),
     .sunAngles = {44.f, 34.f}, .fogStart = 50, .fogEnd = 380,
     .ground = rgb(0xEACBAE), .groundPatch = rgb(0xD2AE98), .road = rgb(0xFAE4C6), .rock = rgb(0x9C8088), .tuft = rgb(0x7F9460)},
};
// clang-format on

} // namespace

// The span shows the table in its written order, desert, ranch, canyon, snow, mission, so moving
// an entry changes the order callers see.
std::span<const Climate> climates() {
    return all;
}

const Climate& climateNamed(std::string_view name) {
    // Compares the name member of each entry from the front. The match is exact, so "Snow" does
    // not find "snow", and of two entries with one name the first would win.
    const auto found = std::ranges::find(all, name, &Climate::name);
    // This test has to come before the dereference, since an unknown name leaves `found` one past
    // the last entry.
    if (found == std::end(all))
        fail("there is no climate \"{}\"", name);
    return *found;
}

} // namespace dustmark::kit
