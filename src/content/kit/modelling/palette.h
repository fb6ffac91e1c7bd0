/*
 * Names plain constants for models to pass as face colours. Being inline and constexpr, they have
 * one definition for all includers and can stand in constant expressions. They are starting
 * points: models may shade or weather them further, and a change here recolours each model that
 * uses the name.
 */
#pragma once

#include "engine/base/color.h"

/// The colours that the models of every mode share.
namespace dustmark::kit::palette {

// The first three fall in brightness in every channel, so they keep their order when shaded by the
// same factor.
inline constexpr Color paleWood = rgb(0xD2A56B);
inline constexpr Color wood = rgb(0xA8713F);
inline constexpr Color darkWood = rgb(0x654026);
inline constexpr Color greyWood = rgb(0x97866F);
inline constexpr Color bark = rgb(0x6B4A32);

// Iron, steel and silver lean to blue and the metals after them to red. A value holds a colour
// only, nothing that makes it shine.
inline constexpr Color iron = rgb(0x454952);
inline constexpr Color steel = rgb(0x9BA5B0);
inline constexpr Color silver = rgb(0xD5DCE3);
inline constexpr Color rust = rgb(0x9A4E2C);
inline constexpr Color copper = rgb(0xC5713F);
inline constexpr Color brass = rgb(0xCFA049);
inline constexpr Color gold = rgb(0xF7C534);

inline constexpr Color sand = rgb(0xE6C286);
inline constexpr Color ochre = rgb(0xD49C4E);
inline constexpr Color dirt = rgb(0xA47A4C);
inline constexpr Color terracotta = rgb(0xC4643C);
inline constexpr Color redRock = rgb(0xAD4F35);
inline constexpr Color stone = rgb(0x9A958D);
inline constexpr Color darkStone = rgb(0x66636A);
inline constexpr Color adobe = rgb(0xF0E2C8);
inline constexpr Color snow = rgb(0xF1F6FC);
inline constexpr Color water = rgb(0x4AA9C8);
inline constexpr Color coal = rgb(0x29272D);

inline constexpr Color grass = rgb(0x7FB24A);
inline constexpr Color leaf = rgb(0x55943F);
inline constexpr Color pine = rgb(0x2F6A4C);
inline constexpr Color cactus = rgb(0x5A9A55);
inline constexpr Color hay = rgb(0xE5BE58);

inline constexpr Color canvas = rgb(0xEBDDBC);
inline constexpr Color rope = rgb(0xC8A86E);
inline constexpr Color leather = rgb(0x8A532C);
inline constexpr Color darkLeather = rgb(0x4B2F20);
inline constexpr Color bone = rgb(0xF2E9D4);

inline constexpr Color red = rgb(0xCC3329);
inline constexpr Color barnRed = rgb(0xA93A2E);
inline constexpr Color blue = rgb(0x3E6FA8);
inline constexpr Color teal = rgb(0x389A96);
inline constexpr Color green = rgb(0x4C8A55);
inline constexpr Color mustard = rgb(0xDDAA3C);
inline constexpr Color plum = rgb(0x74406F);
inline constexpr Color cream = rgb(0xF7EFDA);

// These do not glow by themselves: lamps and fires also need a scope from Model::glowing around
// their shapes.
inline constexpr Color glass = rgb(0x3B566B);
inline constexpr Color lamplight = rgb(0xFFD27A);
inline constexpr Color flame = rgb(0xFF8A2A);

} // namespace dustmark::kit::palette
