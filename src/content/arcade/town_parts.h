#pragma once

#include "content/arcade/town_plan.h"
#include "content/kit/scenery/site.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

// What the files of the town share, and what each of them adds to the scene.
namespace dustmark {
class ArcadeGameController;
class PaidBuilding;
struct ArcadeTuning;
} // namespace dustmark

namespace dustmark::arcade {

// ---- A lot is a square with its front towards -z, and two places to stand before it.

inline constexpr float lotSide = 5.4f;
inline constexpr Vec3 lotBox{lotSide, 3.f, lotSide};
inline constexpr Vec3 leftPad{-1.4f, 0.f, -4.2f}, rightPad{1.5f, 0.f, -4.2f};
/// The kit's buildings are a little large for a camera so near.
inline constexpr float houseScale = 0.75f;

const kit::Climate& townClimate();
const char* iconOf(ResursTypeEnum type);
Object& hidden(Object& object);

using Modelling = std::function<void(kit::Site&, kit::Model&)>;
/// A child with the mesh of that name, which is modelled once.
Object& addModel(Object& parent, std::string name, const std::string& meshName, const Modelling& model,
                 Vec3 position = {});
/// The child "Build" with its "Model"; it springs up in a cloud of dust when its state "play" is played.
Object& addRisingModel(Object& root, const Modelling& model);
/// Both stand on `base`.
Object& addSolid(Object& parent, Vec3 base, Vec3 size);
Object& addTrigger(Object& parent, std::string name, Vec3 base, Vec3 size);
/// A marked place on the ground, with a trigger on it.
Object& addPad(Object& parent, std::string name, Vec3 position, std::string_view icon);
/// Only the mark.
Object& addPadMark(Object& parent, std::string name, Vec3 position, std::string_view icon);

/// An animator with one state for each clip; the first is where it begins.
Animator& animate(Object& object, std::vector<Clip> clips);

// ---- Signs are canvases that face the camera; a unit is a centimetre.

Object& addSign(Object& parent, std::string name, Vec3 position, Vec2 size);
/// Gives it an animator, at first disabled, whose state "play" makes it throb.
Object& throbbing(Object& sign);
/// Gives it the states "Resourses_alpha" and "Resourses_alpha_out", which fade `face`.
Object& fading(Object& sign, Object& face);
/// Puts an icon and a number side by side on `row`.
void addIconAndNumber(Object& row, std::string iconName, std::string textName, std::string_view icon = "icons/money");
/// A dark plate with an icon and a number.
Object& addTag(Object& parent, std::string name, Vec3 position, std::string iconName, std::string textName);
/// The sign of an offer for an advertisement, with "ikon" and "Text_count" on its face "Offer".
Object& addOfferSign(Object& parent, std::string name, Vec3 position);

/// A figure that stands at `position`, faces the camera more or less, and is busy.
enum class Pastime { Idle, Wave, Talk, Hammer };
Object& addTownsman(Object& parent, int number, Vec3 position, float yaw, Pastime pastime);
Object& addSheriff(Object& parent, Vec3 position);
Object& addTetheredHorse(Object& parent, Vec3 position, float yaw);

// ---- The pieces of the scene, and the templates.

void addHero(Object& scene, ArcadeGameController& controller);
/// The hero as the shop shows him. Gives his hat holder, body and rifle holder.
std::array<Object*, 3> addShopModel(Object& stage);
void addResources(Object& scene);
/// One unit as it is shown in a heap or in flight.
void modelUnit(kit::Model& m, ResursTypeEnum type);
void addPlots(Object& builds);
void addWays(Object& builds);
void addPriceSign(Object& parent, PaidBuilding& building, Vec3 position);
void addMarket(Object& builds, const ArcadeTuning& tuning);
void addShootingRange(Object& scene);
void registerSites();
void registerHouses();
void registerWorks();

} // namespace dustmark::arcade
