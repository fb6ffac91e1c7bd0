/*
 * Draws a picture from a fresh Stage: the shadow map first, then the cameras, then the interface
 * straight onto the caller's framebuffer. Cameras with a target draw into that target's surface;
 * the others share one scene surface, which is resolved and copied to the framebuffer after the
 * last of them. Within a camera, items are collected and sorted once, then handed to the painter
 * in turns, with a flush wherever another kind of drawing comes in between. The steps share one
 * painter and the GL state, so their order matters.
 */
#include "engine/render/gl/renderer.h"

#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/effect_shapes.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <chrono>

namespace dustmark::gl {
namespace {

/// Through a narrower view the texels of the shadow map would show.
constexpr float zoomedView = 25;
/// Full detail is given up once this many more pictures have been slow than quick.
constexpr int patience = 12;
constexpr std::chrono::milliseconds slowPicture{20};

/// What a camera draws: a slot of a model, or loose triangles.
struct Item {
    // The order of these values is the order of drawing, since order() compares the turn first.
    enum class Turn { Opaque, Blended, OnTop };

    const Material* material;
    float distance;
    const Stage::Model* model = nullptr;
    std::size_t slot = 0;
    std::vector<Vertex> triangles;

    Turn turn() const {
        return material->onTop ? Turn::OnTop : material->blend == Blend::Opaque ? Turn::Opaque : Turn::Blended;
    }
    /// Opaque things go from near to far, which spares the hidden pixels; the others have to go from far to near.
    std::pair<Turn, float> order() const { return {turn(), turn() == Turn::Opaque ? distance : -distance}; }
};

std::vector<Item> itemsSeenBy(const Camera& camera, const Stage& stage, Painter& painter) {
    const Frustum view{camera.worldToClip()};
    const Vec3 eye = camera.object().position();
    std::vector<Item> items;
    for (const Stage::Model& model : stage.models) {
        if (!(model.layer & camera.cullingMask) || !view.touches(model.bounds))
            continue;
        for (std::size_t slot = 0; slot < painter.slotCount(model); ++slot) {
            // What is vast, as the ground is, lies behind more than it hides.
            const Material& material = model.material(slot);
            // An opaque model counts as half its diagonal farther away than its centre. A ground
            // with a diagonal of 200 and its centre 10 away sorts at 110, after a crate with a
            // diagonal of 2 at 30, which sorts at 31. Blended and on-top things keep the plain
            // distance.
            const float extent = material.blend == Blend::Opaque && !material.onTop ? length(model.bounds.size()) : 0;
            items.push_back({&material, distance(eye, model.bounds.center()) + extent / 2, &model, slot});
        }
    }
    const auto addShapes = [&](const auto& effects) {
        for (const auto* effect : effects)
            if (layerBit(effect->object().layer) & camera.cullingMask)
                if (std::vector<Vertex> triangles = shapeOf(*effect, camera.object()); !triangles.empty()) {
                    // The first vertex stands for the whole shape in sorting; reading it relies on
                    // the check for emptiness above.
                    const float away = distance(eye, triangles.front().position);
                    items.push_back(
                        {.material = &effect->material, .distance = away, .triangles = std::move(triangles)});
                }
    };
    addShapes(stage.lines);
    addShapes(stage.particleSystems);
    // The slots of one model share the same distance. A stable sort keeps them in slot order, so
    // blended ones overlap the same way from picture to picture.
    std::ranges::stable_sort(items, {}, &Item::order);
    return items;
}

void clear(std::optional<Color> color) {
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear leaves the depth alone while the depth mask is off, and ScreenPasses::cover() turns
    // it off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool shows(const Camera& camera, const DrawList& list) {
    // A list with a camera of its own shows there whatever its layer; the culling mask counts only
    // without one.
    return list.inWorld &&
           (list.onlyCamera ? list.onlyCamera.get() == &camera : (layerBit(list.layer) & camera.cullingMask) != 0);
}

bool rasterisesInSoftware() {
    const std::string device = lowerCase(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return contains(device, "llvmpipe") || contains(device, "softpipe") || contains(device, "swiftshader");
}

} // namespace

Renderer::Renderer() : _inSoftware(rasterisesInSoftware()) {}

// On a hardware device nothing is timed and the detail is full. Otherwise a slow picture adds one
// to the counter and a quick one takes one away, never below 0. From 0, one slow, one quick and
// twelve slow pictures bring it to 12. From then on pictures are cheap and the counter no longer
// changes, so the choice is final for this renderer.
DrawStatistics Renderer::drawInTime(GLuint framebuffer, glm::ivec2 size) {
    if (!_inSoftware || _slowPictures >= patience)
        return draw(framebuffer, size, _inSoftware ? Detail::Cheap : Detail::Full);
    const auto began = std::chrono::steady_clock::now();
    const DrawStatistics statistics = draw(framebuffer, size, Detail::Full);
    // GL may only queue its commands, so without waiting for them the clock could miss much of the
    // work.
    glFinish();
    const bool slow = std::chrono::steady_clock::now() - began > slowPicture;
    _slowPictures = std::max(_slowPictures + (slow ? 1 : -1), 0);
    return statistics;
}

DrawStatistics Renderer::draw(GLuint framebuffer, glm::ivec2 size, Detail detail) {
    _detail = detail;
    const Stage stage;
    const std::vector<const Camera*> cameras = takeCamerasToDraw();
    _painter.beginPicture();
    const std::optional<Shadows> shadows = updateShadows(stage, cameras);

    const bool multisampled = detail == Detail::Full;
    bool hasScene = false;
    for (const Camera* camera : cameras) {
        if (camera->target) {
            const Surface& target = _painter.textures.surfaceOf(camera->target);
            drawCamera(stage, *camera, shadows, target);
            target.resolve();
            continue;
        }
        if (!std::exchange(hasScene, true)) {
            _scene.prepare({.size = size, .hasDepth = true, .multisampled = multisampled});
            _scene.bind();
            // Later cameras draw over the first one's picture. A first camera that clears only
            // depth would otherwise start from the last picture's colours, since prepare() leaves
            // a surface alone when its format has not changed.
            if (camera->clear == Camera::Clear::DepthOnly)
                clear(colors::black);
        }
        drawCamera(stage, *camera, shadows, _scene);
    }

    // Resolving may bind the scene's own framebuffers, so it has to come before the caller's is
    // bound.
    const GLuint scene = hasScene ? _scene.resolve() : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (!hasScene)
        clear(colors::black);
    else if (multisampled)
        _screenPasses.copy(scene);
    else
        _screenPasses.copySmoothingEdges(scene, size);
    drawInterface(stage, size);
    return _painter.statistics;
}

// A single map serves the whole picture. It takes in the layers of all cameras that draw to the
// screen with shadows, but is fitted to just one of them: the main camera if it is among them, or
// else the first. Cameras with a target may use the map but have no say in it.
std::optional<Shadows> Renderer::updateShadows(const Stage& stage, std::span<const Camera* const> cameras) {
    const Camera* leading = nullptr;
    LayerMask layers = 0;
    for (const Camera* camera : cameras) {
        if (camera->target || !camera->shadows)
            continue;
        layers |= camera->cullingMask;
        if (!leading || camera == Camera::main())
            leading = camera;
    }
    return leading ? _shadowMap.update(stage, *leading, layers, _painter) : std::nullopt;
}

void Renderer::drawCamera(const Stage& stage, const Camera& camera, std::optional<Shadows> shadows,
                          const Surface& surface) {
    if (!camera.shadows)
        shadows.reset();
    if (shadows && shadowSettings().quality == ShadowSettings::Quality::Soft)
        shadows->wideEdge = _detail == Detail::Full || camera.fieldOfView < zoomedView;
    const bool blurred = !camera.blur.passes.empty();
    const bool coarse = blurred && camera.blur.viewDivider > 1;
    // A surface of 1280 by 720 with a divider of 4 is viewed at 320 by 180. The lower bound of 1
    // keeps a tiny surface from being divided down to nothing.
    if (coarse)
        _coarseView.prepare({.size = glm::max(surface.size() / camera.blur.viewDivider, 1), .hasDepth = true});
    const Surface& view = coarse ? _coarseView : surface;
    view.bind();
    clear(camera.clear == Camera::Clear::Color ? std::optional{camera.background} : std::nullopt);
    Pass pass{camera.worldToClip(), {camera.object().position(), 1.f}, &stage, camera.fog, shadows};
    if (camera.ownLight)
        pass.ownSun = camera.object().rotation() * euler(28, 30, 0);
    _painter.beginPass(pass);

    std::vector<Item> items = itemsSeenBy(camera, stage, _painter);
    // An item has exactly one turn, so its triangles are moved out only once over the three calls.
    const auto addItems = [&](Item::Turn turn) {
        for (Item& item : items)
            if (item.turn() == turn)
                item.model ? _painter.add(*item.model, item.slot)
                           : _painter.add(std::move(item.triangles), *item.material);
    };
    addItems(Item::Turn::Opaque);
    // The opaque things must have left their depth before the sky fills the gaps. Blended ones
    // follow the sky, so that it shows through them.
    _painter.flush();
    if (camera.clear == Camera::Clear::Sky)
        _screenPasses.drawSky(camera, stage.lighting());
    addItems(Item::Turn::Blended);
    addItems(Item::Turn::OnTop);
    for (const DrawList& list : stage.drawLists)
        if (shows(camera, list))
            _painter.add(list);
    _painter.flush();
    if (blurred)
        _screenPasses.blur(view, surface, camera.blur);
}

void Renderer::drawInterface(const Stage& stage, Vec2 size) {
    // Positions are pixels from the lower left corner: on a screen of 800 by 600, the point (400,
    // 300) lands in the middle, at clip (0, 0).
    Mat4 pixelsToClip = glm::ortho(0.f, size.x, 0.f, size.y);
    pixelsToClip[2] = {}; // a widget that is turned out of the screen must not be cut off
    _painter.beginPass({pixelsToClip});
    for (const DrawList& list : stage.drawLists)
        if (!list.inWorld)
            _painter.add(list);
    _painter.flush();
}

} // namespace dustmark::gl
