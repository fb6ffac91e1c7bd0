/*
 * Draws a picture pass by pass: models, loose triangles and flat drawings are collected in a
 * queue, and flushing it sets the GL state for each look and issues the draws. `beginPicture`
 * comes first, then `beginPass`, `add` and `flush` for each pass, since adding already uses the
 * pass's matrix and eye. Shader programs are built on demand, one for each combination of
 * features, and get the pass's values on their first use in it.
 */
#include "engine/render/gl/painter.h"

#include "engine/base/log.h"

namespace dustmark::gl {
namespace {

// Each value is both a bit position and an index into `featureMacros`, so the two lists must keep
// the same order. Lit and Textured together make 2 + 16 = 18.
enum Feature : unsigned { Skinned, Lit, Shadowed, WideShadowEdge, Textured, Filled, Fogged, Blended, DepthOnly };
constexpr std::array featureMacros{"SKINNED", "LIT",    "SHADOWED", "WIDE_SHADOW_EDGE", "TEXTURED",
                                   "FILLED",  "FOGGED", "BLENDED",  "DEPTH_ONLY"};

constexpr std::size_t mostJoints = 64;
constexpr int shadowMapUnit = 1;
constexpr float flashStrength = 0.75f;
/// A drawing on a surface in the world is rasterised with at least this many pixels along its longer side.
constexpr float worldPicturePixels = 256;
const std::array<Mat4, 1> inWorldSpace{Mat4{1.f}};
/// A drawing pulled nearer to the camera for the depth test keeps at least this share of its depth, clear of the near
/// plane.
constexpr float leastShareOfDepth = 0.5f;

constexpr unsigned bit(Feature feature, bool wanted = true) {
    return unsigned{wanted} << feature;
}

Look lookInWorld(const Material& material) {
    if (!material.texture)
        return {material};
    const Vec2 size = material.texture->size();
    // A picture whose longer side is 64 is scaled by 4; one of 256 or more keeps 1.
    const float scale = std::max(1.f, worldPicturePixels / std::max(size.x, size.y));
    return {.material = material,
            .rasterStep = rasterStep(*material.texture, scale),
            .repeats = material.textureScale != Vec2{1.f} || material.textureOffset != Vec2{}};
}

/// How much a batch on the screen enlarges its picture. A sliced picture's stretched parts must not count, so only the
/// edges that begin at a corner of the picture do.
float scaleOnScreen(std::span<const DrawList::Point> points, const Texture& picture) {
    float scale = 0;
    for (std::size_t at = 0; at < points.size(); ++at) {
        // `to` is the next corner of the same triangle: after 5 comes 5 - 2 + 0 = 3.
        const DrawList::Point &from = points[at], &to = points[at - at % 3 + (at + 1) % 3];
        const float texels = length((to.uv - from.uv) * picture.size());
        // Edges without length in the picture would divide by 0. An edge of 32 texels that spans
        // 64 units on the screen gives 2.
        if (texels > 0 && (glm::fract(from.uv) == Vec2{} || glm::fract(to.uv) == Vec2{}))
            scale = std::max(scale, distance(Vec2{from.position}, Vec2{to.position}) / texels);
    }
    return scale > 0 ? scale : 1;
}

void setScissor(const std::optional<DrawList::Scissor>& scissor) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    constexpr float farOffScreen = 1 << 15;
    // Clamped before the conversion, because a float too large for an int has no defined result.
    // The edges are rounded and not the size, so that neighbours share a border: 10.4 to 20.6
    // becomes 10 to 21, 11 wide. glScissor refuses negative sizes, hence the floor of 0.
    const glm::ivec2 min = glm::round(glm::clamp(scissor->min, 0.f, farOffScreen));
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(glm::clamp(scissor->max, 0.f, farOffScreen))} - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void place(Program& program, std::span<const Mat4> placements) {
    const glm::mat3 linear{placements.front()};
    // Mirroring turns clockwise faces anticlockwise. With several joints, the first decides for
    // the whole mesh.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    if (placements.size() == 1) {
        program.set("toWorld", placements.front());
        program.set("normalToWorld", glm::transpose(inverse(linear)));
        return;
    }
    if (placements.size() > mostJoints)
        fail("a mesh has {} joints, and only {} can be drawn", placements.size(), mostJoints);
    std::vector<glm::mat3x4> rows;
    // Keeps the upper three rows, which hold all of an affine matrix, so a joint takes 12 floats
    // and not 16.
    for (const Mat4& placement : placements)
        rows.emplace_back(glm::transpose(placement));
    program.set("jointRows", rows);
}

} // namespace

void Painter::beginPicture() {
    statistics = {};
    _meshes.dropOrphans();
    textures.dropUnused();
    // The colour is added in full, and the source's alpha says how much of what lies beneath is
    // covered. One function thus serves alpha blending and, with an alpha of 0, additive blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::beginPass(Pass pass) {
    _pass = pass;
    ++_passNumber;
    // Patches must be measured with this pass's matrix. Whatever was not flushed from the old
    // queue is lost.
    _queue = DrawQueue{pass.worldToClip};
    glActiveTexture(GL_TEXTURE0 + shadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, pass.shadows ? pass.shadows->texture : 0);
    // Texture binds act on the active unit, so leaving the shadow map's unit active would let them
    // replace the map.
    glActiveTexture(GL_TEXTURE0);
}

MeshBuffers& Painter::buffersOf(const Stage::Model& model) {
    return _meshes.of(model.renderer->mesh, model.renderer->mesh.get());
}

unsigned Painter::featuresOf(const Material& material, bool skinned) const {
    if (_pass.depthOnly)
        return bit(DepthOnly) | bit(Skinned, skinned) | bit(Textured, material.texture != nullptr);
    const bool lit = material.lit && _pass.stage;
    const bool shadowed = lit && _pass.shadows;
    return bit(Skinned, skinned) | bit(Lit, lit) | bit(Shadowed, shadowed) |
           bit(WideShadowEdge, shadowed && _pass.shadows->wideEdge) | bit(Textured, material.texture != nullptr) |
           bit(Filled, material.fill < 1) | bit(Fogged, material.fogged && _pass.fog) |
           bit(Blended, material.blend != Blend::Opaque);
}

Program& Painter::use(unsigned features) {
    auto found = _variants.find(features);
    if (found == _variants.end()) {
        std::string defines = fmt::format("#define MOST_JOINTS {}\n", mostJoints);
        for (std::size_t feature = 0; feature < featureMacros.size(); ++feature)
            if (features >> feature & 1)
                defines += fmt::format("#define {}\n", featureMacros[feature]);
        found =
            _variants.try_emplace(features, features & bit(DepthOnly) ? "depth.frag" : "surface.frag", defines).first;
    }
    Variant& variant = found->second;
    variant.program.use();
    // Uniforms stay in a program between uses, so these are set again just when the pass has
    // changed.
    if (std::exchange(variant.pass, _passNumber) != _passNumber)
        setPassValues(variant.program);
    return variant.program;
}

void Painter::setPassValues(Program& program) const {
    program.set("worldToClip", _pass.worldToClip);
    if (!_pass.stage)
        return;
    const Lighting& lighting = _pass.ownSun ? _pass.stage->neutralLighting() : _pass.stage->lighting();
    program.set("towardsSun", _pass.ownSun.value_or(_pass.stage->sunRotation()) * -axis::forward);
    program.set("sun", Vec3{channels(lighting.sun)});
    program.set("ambientSky", Vec3{channels(lighting.ambientSky)});
    program.set("ambientGround", Vec3{channels(lighting.ambientGround)});
    // The floor avoids dividing by 0 when the fog starts and ends at the same depth. From 10 to
    // 60, the scale is 0.02 and the offset -0.2, so a depth of 35 gives 0.5.
    const float fogDepth = std::max(lighting.fogEnd - lighting.fogStart, 0.001f);
    program.set("fogScaleAndOffset", Vec2{1.f, -lighting.fogStart} / fogDepth);
    if (!_pass.shadows)
        return;
    program.set("shadowMap", shadowMapUnit);
    program.set("worldToShadow", _pass.shadows->worldToMap);
    program.set("shadowTexel", _pass.shadows->texel);
    // Looking up a little way off the surface, as far as the filter reaches, keeps a face from shadowing itself.
    program.set("shadowOffset", _pass.shadows->texelInWorld * (_pass.shadows->wideEdge ? 1.8f : 1.2f));
}

Viewpoint Painter::viewpointFor(const Material& material) const {
    // A zero eye makes `visibleIndices` keep the faces that look away, in step with `apply`, which
    // turns off GL's culling for the same materials.
    return {_pass.worldToClip, material.twoSided ? Vec4{} : _pass.eye};
}

void Painter::apply(const Look& look, std::span<const Mat4> placements) {
    const Material& material = look.material;
    if (material.texture)
        textures.bind(material.texture, look.rasterStep, look.repeats);
    setScissor(look.scissor ? look.scissor : _pass.scissor);
    setEnabled(GL_BLEND, material.blend != Blend::Opaque);
    setEnabled(GL_CULL_FACE, !material.twoSided);
    setEnabled(GL_DEPTH_TEST, !material.onTop);
    // What is blended must not hide things farther away that are drawn after it.
    glDepthMask(material.blend == Blend::Opaque);

    Program& program = use(featuresOf(material, placements.size() > 1));
    place(program, placements);
    const bool additive = material.blend == Blend::Additive;
    program.set("tint", channels(material.color));
    program.set("cover", additive ? 0.f : 1.f);
    program.set("fill", material.fill);
    program.set("textureScaleAndOffset", Vec4{material.textureScale, material.textureOffset});
    if (!_pass.stage) {
        // The program may still hold the wash from a pass with a stage.
        program.set("wash", Vec4{});
        return;
    }
    const Lighting& lighting = _pass.stage->lighting();
    program.set("wash", channels(lighting.flashColor.withAlpha(look.flash)));
    // Additive light fades to black, which adds nothing; the horizon's colour would be added on
    // top of what is there.
    program.set("fogColor", Vec3{channels(additive ? colors::black : lighting.horizon)});
    // This w is not that of the pass's eye: it marks two-sided materials.
    program.set("eye", Vec4{Vec3{_pass.eye}, material.twoSided ? 1.f : 0.f});
}

void Painter::add(const Stage::Model& model, std::size_t slot) {
    Look look = lookInWorld(model.material(slot));
    look.repeats = true;
    // The flash is part of the look, so models washed to different degrees do not share a draw.
    if (_pass.stage && _pass.stage->lighting().flashLayers & model.layer)
        look.flash = flashStrength * _pass.stage->lighting().flashColor.a;
    // Moving a small mesh's vertices here lets it share a draw with others. Larger meshes, and
    // those with several joints, get their own, and their model must live until `flush`.
    if (MeshBuffers& buffers = buffersOf(model); buffers.isSmall() && model.placements.size() == 1)
        _queue.add(look, buffers.visibleTriangles(slot, model.placements.front(), viewpointFor(look.material)));
    else
        _queue.add(look, model, slot);
}

void Painter::add(std::vector<Vertex> triangles, const Material& material) {
    _queue.add(lookInWorld(material), std::move(triangles));
}

Vec3 Painter::pulledNearer(Vec3 point, float clearance) const {
    // Along the line from the eye, so that the point stays where it is on the screen. The clip's w is the depth.
    const float depth = (_pass.worldToClip * Vec4{point, 1}).w;
    // Behind the viewer there is no place on the screen to keep, and an eye that is a direction
    // gives no point to pull towards.
    if (depth <= 0 || _pass.eye.w == 0)
        return point;
    const Vec3 eye{_pass.eye};
    // With a clearance of 2, a depth of 10 becomes 8; a depth of 3 would become 1 but stops at
    // 1.5.
    return eye + (point - eye) * (std::max(depth - clearance, depth * leastShareOfDepth) / depth);
}

void Painter::add(const DrawList& list) {
    Material material{.blend = Blend::Alpha, .lit = false, .fogged = false, .twoSided = true};
    material.onTop = list.onTop || !list.inWorld;
    const bool pulled = list.inWorld && !list.onTop && list.clearance > 0;
    for (const DrawList::Batch& batch : list.batches) {
        const auto points = std::span{list.points}.subspan(batch.firstPoint, batch.pointCount);
        material.texture = batch.texture;
        Look look = lookInWorld(material);
        look.scissor = batch.scissor;
        if (batch.texture && !list.inWorld)
            look.rasterStep = rasterStep(*batch.texture, scaleOnScreen(points, *batch.texture));
        std::vector<Vertex> triangles;
        triangles.reserve(points.size());
        for (const DrawList::Point& point : points)
            triangles.push_back({.position = pulled ? pulledNearer(point.position, list.clearance) : point.position,
                                 .color = point.color,
                                 .uv = point.uv});
        _queue.add(look, std::move(triangles));
    }
}

void Painter::flush() {
    // `take` leaves the queue empty, and its result lives until the loop ends.
    for (const DrawQueue::Draw& draw : _queue.take()) {
        if (const Stage::Model* model = draw.model) {
            apply(draw.look, model->placements);
            buffersOf(*model).draw(draw.slot, model->placements, viewpointFor(draw.look.material), statistics);
        } else {
            apply(draw.look, inWorldSpace);
            _stream.draw(draw.triangles, statistics);
        }
    }
    // A scissor left on would also limit a later glClear.
    setScissor({});
}

} // namespace dustmark::gl
