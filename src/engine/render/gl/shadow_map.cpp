/*
 * Keeps two depth maps of one size, the first with the still casters and the second with the
 * moving ones added, and hands out the second for lookup. update() fixes the covered area in the
 * sun's space, sorts the casters into still and moving, and redraws the first map only when its
 * contents differ from those on record. It then copies back the region that earlier moving casters
 * drew over and adds the present ones. The record and that region must match what the textures
 * hold, or old shadows would stay behind.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace dustmark::gl {
namespace {

constexpr std::array mapSizes{512, 1024, 2048, 4096};
/// How far towards the sun a caster may stand outside the covered area.
constexpr float casterReach = 120;
/// How far from a moving object its shadow is taken to fall at most.
constexpr float longestShadow = 25;
constexpr float depthBias = 0.015f;
/// A zoomed view gets shadows up to this many times the usual distance.
constexpr float mostZoomReach = 2.5f;
constexpr float ordinaryView = 50;
/// Room for the view to move in before a stable map has to follow.
constexpr float stableMargin = 1.2f;
constexpr Bounds wholeMap{Vec3{-1.f}, Vec3{1.f}};

void include(Bounds& whole, const Bounds& part) {
    whole.include(part.min);
    whole.include(part.max);
}

/// In the sun's space.
Bounds wantedArea(const Lighting& lighting, const Camera& camera, const Mat4& worldToSun) {
    if (!lighting.shadowArea.empty())
        return lighting.shadowArea.transformed(worldToSun);
    // A field of view of 25 doubles the distance, one of 10 would give 5 times and is held at 2.5,
    // and views wider than 50 keep the plain distance.
    const float zoom = std::clamp(ordinaryView / camera.fieldOfView, 1.f, mostZoomReach);
    const float reach = std::min({lighting.shadowDistance * zoom, shadowSettings().distance, camera.farPlane});
    Bounds area;
    area.include(transformPoint(worldToSun, camera.object().position()));
    for (const float x : {0.f, 1.f})
        for (const float y : {0.f, 1.f})
            area.include(transformPoint(worldToSun, camera.viewportToWorld({x, y, reach})));
    return area;
}

// The box is stretched along the rays, so a caster outside the view still counts when its shadow
// may fall into it. Still casters skip this test: turning the camera would otherwise change their
// list and force their map to be redrawn.
bool mayShadeView(const Stage::Model& model, Vec3 rays, const Frustum& view) {
    Bounds swept = model.bounds;
    include(swept, {swept.min + rays * longestShadow, swept.max + rays * longestShadow});
    return view.touches(swept);
}

} // namespace

void ShadowMap::Depths::allocate(int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    setWrap(GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::resize(int size) {
    if (std::exchange(_size, size) == size)
        return;
    _still.allocate(size);
    _all.allocate(size);
    // The new textures hold no casters yet; without a record, update() draws the still map afresh.
    _contents = {};
}

void ShadowMap::cover(const Bounds& wanted) {
    // At least 1, so that the logarithm below stays finite for a flat area.
    const Vec3 needed = glm::max(wanted.size(), 1.f);
    // The old area stays while it holds the wanted one and is less than twice as large along each
    // axis. Past that, too many texels would lie unused.
    const bool serves = _covered.contains(wanted.min) && _covered.contains(wanted.max) &&
                        glm::all(glm::lessThan(_covered.size(), needed * 2.f));
    if (serves)
        return;
    // Sizes come in steps and the corner lies on a texel, so a shadow's edge stays as it was when the map moves on.
    const Vec3 size = glm::exp2(glm::ceil(glm::log2(needed * stableMargin) * 4.f) / 4.f);
    // If 50 is needed, the margin makes it 60 and the quarter steps of the exponent raise that to
    // 64. In a map of 2048 a texel is then 0.03125 wide.
    const Vec3 texel = size / static_cast<float>(_size);
    _covered.min = glm::round((wanted.center() - size / 2.f) / texel) * texel;
    _covered.max = _covered.min + size;
}

// Draws within the pass that update() has begun. Slots with a blended or on-top material cast no
// shadow.
void ShadowMap::drawCasters(const Casters& casters, const Depths& into, Painter& painter) const {
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    glViewport(0, 0, _size, _size);
    for (const Stage::Model* model : casters)
        for (std::size_t slot = 0; slot < painter.slotCount(*model); ++slot)
            if (model->material(slot).blend == Blend::Opaque && !model->material(slot).onTop)
                painter.add(*model, slot);
    painter.flush();
}

void ShadowMap::restoreStill() {
    if (_overdrawn.empty())
        return;
    // In a map of 2048, clip -0.5 to 0.25 becomes texels 512 to 1280. The clamp is for casters
    // that reach beyond the map, and rounding outwards takes in texels that are only partly
    // touched.
    const auto toTexels = [this](Vec3 clip) { return (glm::clamp(Vec2{clip}, -1.f, 1.f) + 1.f) * (_size / 2.f); };
    const glm::ivec2 min = glm::floor(toTexels(_overdrawn.min)), max = glm::ceil(toTexels(_overdrawn.max));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _all.framebuffer);
    // Depth can be blitted only with GL_NEAREST and between equal formats, which allocate() gives
    // both maps.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    _overdrawn = {};
}

std::optional<Shadows> ShadowMap::update(const Stage& stage, const Camera& camera, LayerMask layers, Painter& painter) {
    const ShadowSettings& settings = shadowSettings();
    if (!stage.lighting().shadows || settings.quality == ShadowSettings::Quality::None)
        return {};
    resize(mapSizes[static_cast<int>(settings.resolution)]);

    const Vec3 rays = stage.sunRotation() * axis::forward;
    const Mat4 worldToSun = glm::mat4_cast(inverse(stage.sunRotation()));
    const Bounds wanted = wantedArea(stage.lighting(), camera, worldToSun);
    // A close fit follows the camera's movements, and each change of the area redraws the still
    // map. cover() lets small movements pass.
    if (settings.fit == ShadowSettings::Fit::Close || !stage.lighting().shadowArea.empty())
        _covered = wanted;
    else
        cover(wanted);
    const Vec3 min = _covered.min - axis::forward * casterReach, max = _covered.max;
    Contents contents{glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * worldToSun};

    const Frustum area{contents.worldToClip}, view{camera.worldToClip()};
    Casters still, moving;
    for (const Stage::Model& model : stage.models) {
        const MeshRenderer& renderer = *model.renderer;
        if (!renderer.castsShadow || !(model.layer & layers) || !area.touches(model.bounds))
            continue;
        if (renderer.isStatic) {
            still.push_back(&model);
            contents.casters.emplace_back(renderer.handle(), renderer.mesh.get(), renderer.object().poseVersion());
        } else if (mayShadeView(model, rays, view)) {
            moving.push_back(&model);
        }
    }

    // The outermost texels stay clear, and so does everything beyond the map.
    const DrawList::Scissor inner{Vec2{1.f}, Vec2{_size - 1.f}};
    painter.beginPass({.worldToClip = contents.worldToClip, .eye = {-rays, 0.f}, .depthOnly = true, .scissor = inner});
    if (contents != _contents) {
        _contents = std::move(contents);
        glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
        glDepthMask(true);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(still, _still, painter);
        // The whole second map is out of date now, so restoreStill() has to copy all of it.
        _overdrawn = wholeMap;
    }
    restoreStill();
    drawCasters(moving, _all, painter);
    // Noted for the next picture, and only after restoreStill() has used and emptied the region.
    for (const Stage::Model* model : moving)
        include(_overdrawn, model->bounds.transformed(_contents.worldToClip));

    glBindTexture(GL_TEXTURE_2D, _all.texture);
    const GLint filter = settings.quality == ShadowSettings::Quality::Soft ? GL_LINEAR : GL_NEAREST;
    setFilter(filter, filter);
    // Takes clip coordinates from -1..1 to 0..1. The bias becomes a share of the depth range,
    // 0.0001 over 150 units, and moves a looked-up point towards the sun so that a surface does
    // not shade itself.
    const Mat4 clipToMap = compose({0.5f, 0.5f, 0.5f - depthBias / (max.z - min.z)}, {}, Vec3{0.5f});
    return Shadows{_all.texture, clipToMap * _contents.worldToClip, 1.f / _size,
                   std::max(max.x - min.x, max.y - min.y) / _size};
}

} // namespace dustmark::gl
