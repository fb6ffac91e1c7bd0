/*
 * Registers the small objects that a shot brings up: tracers, impact, bullet mark, sparks and
 * damage number. Each is a builder function stored under a path, and game code gets its copy by
 * that path, so a path must match on both sides. The two tracers share one kind of body and differ
 * in mass, look and the component that steers them.
 */
#include "content/sniper/combat_templates.h"

#include "content/kit/effects/effects.h"
#include "content/kit/widgets/widgets.h"
#include "engine/scene/template.h"
#include "game/combat/indicators/floating_markers.h"
#include "game/combat/shot_filter.h"
#include "game/combat/tracers.h"

namespace dustmark::sniper {
namespace {

using kit::Effect;
constexpr auto stays = ParticleSystem::WhenDone::Stay;

/// Its mass decides how fast its pushes take it to its target.
void makeProjectile(Object& root, float mass) {
    root.layer = layers::ForNotBULLET;
    // A trigger reports contacts without being pushed off its course.
    root.add<Collider>(SphereShape{0.06f}).isTrigger = true;
    auto& body = root.add<Body>();
    body.mass = mass;
    body.useGravity = false;
    // Sweeping checks the whole way between two steps, so a small fast ball does not jump over
    // thin things.
    body.swept = true;
}

// Both arrive after about the 0.3 s that the hit takes.
void buildTracer(Object& root) {
    makeProjectile(root, 5);
    kit::tracer(root, rgb(0xFFD45E), 0.05f);
    root.add<BulletTrailEffect>();
}

void buildSniperTracer(Object& root) {
    // Lighter than the other tracer, so the same push makes it 5 / 1.5, or about 3.3 times, as
    // fast.
    makeProjectile(root, 1.5f);
    kit::tracer(root, rgb(0xFF6A3C), 0.07f);
    root.add<BulletTrailEffectSniper>();
}

void buildImpact(Object& root) {
    kit::oneShotEffect(root.addChild("Dust"), Effect::ImpactDust, stays);
    // Woken only by a hit on a figure.
    kit::oneShotEffect(root.addChild("Blood"), Effect::HitPuff, stays).object().setActive(false);
}

void buildDamageNumber(Object& root) {
    root.add<TextDamageUI>();
    Object& canvas = kit::worldCanvas(root, "Face", {240, 110}, 0.8f);
    // The offset is on the canvas, so `root` can be put exactly on the hit while the number stands
    // beside it.
    canvas.setLocalPosition({0.55f, -0.2f, 0});
    kit::readout(canvas, "Text", "0", kit::TextStyle::Title, kit::filling());
}

} // namespace

void registerCombatTemplates() {
    registerTemplate(tracerPath, buildTracer);
    registerTemplate("VFX/sniper_bullet_trail", buildSniperTracer);
    registerTemplate(impactEffectPath, buildImpact);
    registerTemplate(bulletMarkPath, [](Object& root) { kit::bulletMark(root); });
    registerTemplate("VFX/Enem_bull_exp/B_enemy", [](Object& root) { kit::effect(root, Effect::MetalSparks); });
    registerTemplate("prebaf/UI/textDamage", buildDamageNumber);
}

} // namespace dustmark::sniper
