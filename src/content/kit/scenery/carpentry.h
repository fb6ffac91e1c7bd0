#pragma once

#include "content/kit/scenery/site.h"

// The parts that buildings share. Those for a wall are made in its frame: it stands on the x axis and faces -z.
namespace dustmark::kit {

enum class Side { Front, Right, Back, Left };
enum class Siding { Boards, UprightBoards, Bricks, Logs };

/// A flat rectangle that faces -z.
void panel(Model& m, Vec3 center, Vec2 size, Color color);
/// A flat rectangle that faces up.
void patch(Model& m, Vec3 center, Vec2 size, Color color);
/// `color`, a little lighter or darker each time.
Color weathered(Model& m, Color color, float amount = 0.07f);
/// Calls `place` with evenly spread positions from `from` to `to`, both included, about `gap` apart.
void spread(float from, float to, float gap, const std::function<void(float)>& place);

/// Runs `build` in the frame of each of the four walls round the origin, with that wall's width.
void eachWall(Model& m, Vec3 size, const std::function<void(Side, float width)>& build);
void wall(Model& m, Vec2 size, Siding siding, Color color);
/// Four solid walls with corner posts.
void walls(Site& site, Vec3 size, Siding siding, Color color, Color trim);

void window(Site& site, Vec2 center, Color trim, Vec2 size = {0.9f, 1.25f});
void door(Model& m, float x, Color color, Color trim, Vec2 size = {1.15f, 2.15f});
/// A round-headed shape standing on `base`.
Outline archOutline(Vec2 size, Vec2 base = {});
void signboard(Model& m, Vec3 center, Vec2 size, std::string_view text, Color board, Color paint);
void lantern(Site& site, Vec3 center);

/// A solid floor of boards whose top is at `top`.
void deck(Site& site, Vec3 top, Vec2 size, Color color = palette::paleWood);
void railing(Model& m, Vec3 from, Vec3 to, Color color, float gap = 0.6f);
void ladder(Model& m, Vec3 foot, Vec3 top);
/// Four leaning legs with cross braces.
void trestleLegs(Model& m, float footHalf, float topHalf, float height, int storeys, Color color);
/// Shingles on both sides of a ridge along z, with the gable ends filled in `wallColor`.
void pitchedRoof(Site& site, Vec3 base, Vec3 size, Color color, Color wallColor);
/// In the snow, a soft cap on a level top; elsewhere nothing.
void snowCap(Site& site, Vec3 base, Vec2 size);
/// A spoked wheel on an axle along x.
void wheel(Model& m, Vec3 hub, float radius, Color color = palette::wood);

} // namespace dustmark::kit
