#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

// What the shops, the reward box and the upgrade window share.
namespace dustmark {

class ClipPlayer;
class GameController;
class MeshRenderer;
struct ScriptableHeroSkinParams;

/// The parts of a previewed hero that are changed to dress him.
struct PreviewHero {
    Ref<Object> hatConteyner, riffleConteyner;
    /// Its second material carries the skin's texture.
    Ref<MeshRenderer> clothMesh;

    void wear(const ScriptableHeroSkinParams& skin, int layer) const;
    /// The worn skin and the equipped rifle.
    void dressAsWorn() const;
};

/// Makes an instance of the template, on that layer, the holder's only child.
Object& showModel(Object& holder, std::string_view templatePath, int layer);

namespace shop {

/// Of a stat that counts, and of one that does not.
inline constexpr Color activeValue{0.5037736f, 1, 0.5185863f, 1}, idleValue{0.8905661f, 0.835849f, 1, 1};

GameController& level();
/// The slot of the skin or the rifle with that id.
Object& slotOf(const Object& list, int id);
/// A small "lv." and the number.
std::string levelText(int level);
/// A reload or aim speed as the windows show it: 100 at the first upgrade level.
int speedRating(int upgradeLevel);

void playUpgradeSound();
void playEffectAt(ClipPlayer& effect, const Object& place);
void reportSkinUse(const std::string& type, const std::string& name);
/// Wears the face at that position, or takes it off when it is worn.
void toggleFace(int face);
/// Opens the face and wears it.
void unlockFace(int face);
std::string faceName(int face);

} // namespace shop
} // namespace dustmark
