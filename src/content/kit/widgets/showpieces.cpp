/*
 * Builds the showier widgets: cards, slots, a highlight, a tapping hand and live pictures of
 * models. A preview has two halves: a studio with stage and camera, far below the scene, and an
 * image in the interface. They share one render texture, which the camera draws into and the image
 * shows, and a switch on the image turns the camera on and off with it.
 */
#include "content/kit/widgets/skin.h"
#include "engine/base/launch.h"
#include "engine/render/camera.h"
#include "game/core/diable_fog.h"

namespace dustmark::kit {
namespace {

constexpr Vec2 usualCard{280, 360};
constexpr Vec2 usualSlot{180, 180};
constexpr Vec2 usualPreview{600, 600};
constexpr float previewFieldOfView = 24;

/// Hands out places for preview stages, in a row far below the scene.
class Backlot {
public:
    // The places run from x = 0 to 2520 in steps of 40 and then start over. The 65th stage of a
    // launch gets the first one's place, so no more than 64 may be in use at once.
    Vec3 nextPlace() { return {spacing * (_used++ % places), -1000, 0}; }

private:
    static constexpr int places = 64;
    static constexpr float spacing = 40;
    int _used = 0;
};

/// Keeps a preview's camera from drawing while nobody sees its picture.
class PreviewSwitch : public Component {
public:
    explicit PreviewSwitch(Camera& camera) : _camera(camera) {}

private:
    void onEnable() override { setFilming(true); }
    void onDisable() override { setFilming(false); }
    void setFilming(bool filming) {
        // The camera hangs under another parent than the picture and may be gone before it, so the
        // reference is checked each time.
        if (_camera)
            _camera->setEnabled(filming);
    }

    Ref<Camera> _camera;
};

void addCentredIcon(Object& holder, std::string_view icon, Vec2 usualSize) {
    const Vec2 size = skin::sizeOf(holder, usualSize);
    // Without an icon there is no child "Icon" at all, so code that looks for one has to expect
    // that. A usual card of 280 x 360 gets an icon of 201.6, and a slot of 180 one of 129.6.
    if (!icon.empty())
        image(holder, "Icon", icon, sized(std::min(size.x, size.y) * 0.72f));
}

} // namespace

Object& card(Object& parent, std::string name, Color color, std::string_view icon, Placement place) {
    Object& made = skin::part(parent, std::move(name), place, usualCard);
    skin::stretched(made, "card", 48).color = color;
    addCentredIcon(made, icon, usualCard);
    return made;
}

Object& slot(Object& parent, std::string name, std::string_view icon, Placement place) {
    Object& made = cover(skin::part(parent, std::move(name), place, usualSlot), Surface::Inset).object();
    addCentredIcon(made, icon, usualSlot);
    return made;
}

Object& highlight(Object& parent, std::string name) {
    return skin::aside(skin::stretched(node(parent, std::move(name), filling(-16)), "highlight", 60).object());
}

Object& pointer(Object& parent, std::string name, Placement place) {
    constexpr Vec2 fingertip{0.3f, 0.95f};
    Object& made = skin::aside(skin::part(parent, std::move(name), place, {200, 200}));
    const Vec2 size = made.get<ui::Rect>().size();
    // The hand's pivot is moved to its fingertip, so the tip lies on the object's centre, and the
    // scaling in the clip shrinks the hand towards the tip instead of pulling the tip away.
    image(made, "Hand", "icons/hand", sized(size.x, size.y)).rect().setPivot(fingertip);
    Clip tap{.name = "tap", .length = 0.9f, .loop = true};
    // The hand comes in from the lower right, presses from 0.35 to 0.5 s and goes back. Both
    // tracks share these times, so that it is smallest just while it touches.
    tap.anchoredPosition("Hand", {{0, {24, -36}}, {0.35f, {0, 0}}, {0.5f, {0, 0}}, {0.9f, {24, -36}}});
    tap.uniformScale("Hand", {{0, 1}, {0.35f, 0.88f}, {0.5f, 0.88f}, {0.9f, 1}});
    return motion::play(made, std::move(tap));
}

Preview preview(Object& parent, std::string name, Object& stageParent, Vec3 focus, float height, Placement place) {
    // The name is still needed here, so it is moved from only later, when the picture is made.
    Object& studio = stageParent.addChild(name + " studio", perLaunch<Backlot>().nextPlace());
    Object& stage = studio.addChild("Stage");
    const Quat gaze = euler(6, 180, 0);
    // The distance at which the view is 1.1 times the model's height: for 2 metres, 1.1 / tan(12
    // degrees), or about 5.2 metres. The far plane then lies another 6 metres behind the focus.
    const float range = 1.1f * height / 2 / std::tan(radians(previewFieldOfView) / 2);
    auto& camera = studio.addChild("Camera", focus - gaze * axis::forward * range, gaze).add<Camera>();
    camera.fieldOfView = previewFieldOfView;
    camera.farPlane = range + 3 * height;
    camera.clear = Camera::Clear::Color;
    camera.shadows = false;
    camera.object().add<DiableFog>();
    camera.ownLight = true;
    // Off before the switch is added, so the camera starts to draw only when the picture is
    // enabled.
    camera.setEnabled(false);

    auto& picture = skin::part(parent, std::move(name), place, usualPreview).add<ui::Image>();
    const Vec2 size = skin::sizeOf(picture.object(), usualPreview);
    // The texture takes its size from the widget as it is now, 600 x 600 by default, so the place
    // has to be applied first.
    picture.picture = camera.target = makeRenderTexture(roundToInt(size.x), roundToInt(size.y));
    picture.keepsAspect = true;
    picture.object().add<PreviewSwitch>(camera);
    return {picture, camera, stage};
}

} // namespace dustmark::kit
