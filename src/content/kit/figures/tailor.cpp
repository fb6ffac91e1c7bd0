/*
 * Models a body in its rest pose and binds it to the skeleton. `sew` drives everything: the parts
 * draw into one model whose pen holds the current joint and slot, so the order of calls decides
 * what each vertex gets. Colours made by `paint` are only carriers of swatch numbers, which `sew`
 * turns into texture coordinates at the end. The torso's slices are kept because garments are
 * fitted to them.
 */
#include "content/kit/figures/tailor.h"

namespace dustmark::kit {
namespace {

constexpr float waistHeight = 0.93f, bellyHeight = 1.1f, chestHeight = 1.3f, collarHeight = 1.42f;

std::vector<Slice> torsoOf(Build build) {
    const auto slices = [](Vec2 waist, Vec2 belly, Vec2 chest) {
        const Color cloth = paint(Swatch::Torso);
        // Must run from bottom to top, as `girth` searches upwards. The collar is the same for
        // every build, so the neck fits them all.
        return std::vector<Slice>{{waistHeight, waist, cloth},
                                  {bellyHeight, belly, cloth},
                                  {chestHeight, chest, cloth},
                                  {collarHeight, {0.38f, 0.21f}, cloth}};
    };
    switch (build) {
    case Build::Lean: return slices({0.35f, 0.25f}, {0.37f, 0.26f}, {0.46f, 0.28f});
    case Build::Stout: return slices({0.47f, 0.38f}, {0.52f, 0.43f}, {0.51f, 0.35f});
    case Build::Woman: return slices({0.29f, 0.22f}, {0.32f, 0.23f}, {0.43f, 0.3f});
    case Build::Average: break;
    }
    return slices({0.38f, 0.27f}, {0.42f, 0.3f}, {0.5f, 0.32f});
}

float limbThickness(Build build) {
    return build == Build::Stout ? 1.12f : build == Build::Average ? 1 : 0.87f;
}

// Cloth above 0.7 or within 0.05 of the middle stays with the hips. At height 0.4, x = 0.03 goes
// to the hips and x = -0.2 to the left thigh.
Bone carrierOfCloth(Vec3 point) {
    constexpr float seat = 0.7f, middleSeam = 0.05f;
    if (point.y > seat || std::abs(point.x) < middleSeam)
        return Bone::Hips;
    return point.x < 0 ? Bone::LeftThigh : Bone::RightThigh;
}

} // namespace

// `_look` has to be declared before `_torso` in the class, since members are initialised in that
// order and the slices depend on the build.
Tailor::Tailor(Look look) : _look(std::move(look)), _torso(torsoOf(_look.build)) {
    _model.pen.variation = 0;
}

MeshPtr Tailor::sew(int clothSlot, float row) {
    head();
    _model.pen.slot = clothSlot;
    hair();
    torso();
    onBothSides(Bone::LeftArm, Bone::RightArm, [&](Bone shoulder) { arm(shoulder); });
    onBothSides(Bone::LeftThigh, Bone::RightThigh, [&](Bone hip) { leg(hip); });
    for (const Garment& garment : garments())
        if (worn(_look.outfit.*garment.color)) {
            // A starting joint for each garment, so that none inherits the one the last pattern
            // left behind; a pattern may choose another.
            on(Bone::Spine);
            (this->*garment.pattern)();
        }

    Mesh mesh = _model.mesh();
    for (Vertex& vertex : mesh.vertices) {
        // The half aims at the middle of a cell, away from its neighbours: Flesh, number 1 of 35,
        // is read at 1.5 / 35. The alpha must be reset only after this, because it holds the
        // number.
        vertex.uv = {(static_cast<int>(swatchOf(vertex.color)) + 0.5f) / swatchCount, row};
        vertex.color.a = 1;
        // The marker is no index into the skeleton, so each such vertex needs a real joint before
        // the mesh is bound.
        if (vertex.joint == hanging)
            vertex.joint = indexOf(carrierOfCloth(vertex.position));
    }
    return skinned(std::move(mesh), skeleton);
}

void Tailor::on(Bone bone) {
    _model.pen.joint = indexOf(bone);
}

// The right side is built as modelled; then x is flipped until this function returns, and the same
// shapes land on the left. Only the joint passed in differs.
void Tailor::onBothSides(Bone left, Bone right, const std::function<void(Bone)>& build) {
    build(right);
    const auto mirror = _model.at({}, {}, {-1, 1, 1});
    build(left);
}

// Interpolates between the slices around `y`: for the average build, 1.2 is halfway from belly to
// chest and gives 0.46 by 0.31. Heights beyond either end use the nearest pair.
Vec2 Tailor::girth(float y) const {
    std::size_t upper = 1;
    while (upper + 1 < _torso.size() && _torso[upper].y < y)
        ++upper;
    const Slice &low = _torso[upper - 1], &high = _torso[upper];
    return lerp(low.size, high.size, inverseLerp(low.y, high.y, y));
}

Vec3 Tailor::onTorso(float x, float y, float lift) const {
    // The sign of `lift` picks the side: with a depth of 0.3, a lift of 0.006 gives z 0.156 and
    // -0.006 gives -0.156.
    return {x, y, std::copysign(girth(y).y / 2, lift) + lift};
}

// Adds a step at each slice it crosses, because a flat band would cut through the torso where its
// outline bends. `low` must be the lower end.
void Tailor::strip(Vec3 low, Vec3 high, float lift, Color color) {
    std::vector<Vec3> steps{low};
    for (const Slice& slice : _torso)
        if (slice.y > low.y && slice.y < high.y)
            steps.push_back(lerp(low, high, inverseLerp(low.y, high.y, slice.y)));
    steps.push_back(high);
    const auto edge = [&](Vec3 step, float side) {
        // On the back the edges swap sides, which keeps the corners in the same order as seen from
        // outside.
        return onTorso(step.x + side * std::copysign(step.z, lift) / 2, step.y, lift);
    };
    for (std::size_t at = 0; at + 1 < steps.size(); ++at)
        _model.face({edge(steps[at], -1), edge(steps[at], 1), edge(steps[at + 1], 1), edge(steps[at + 1], -1)}, color);
}

// Every row needs at least as many points as the one before it, and there must be a colour for
// each gap between rows.
void Tailor::drape(const std::vector<Loop>& rows, const std::vector<Color>& colors) {
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        for (std::size_t at = 0; at + 1 < rows[row].size(); ++at)
            _model.sheet({rows[row][at], rows[row][at + 1], rows[row + 1][at + 1], rows[row + 1][at]}, colors[row]);
}

void Tailor::torso() {
    on(Bone::Spine);
    _model.hull({}, _torso, 0.4f);
    strip({0, waistHeight, 0.06f}, {0, collarHeight, 0.17f}, 0.003f, paint(Swatch::Shirt));
    for (const float y : {1.03f, 1.12f, 1.21f})
        strip({0, y, 0.022f}, {0, y + 0.022f, 0.022f}, 0.006f, paint(Swatch::Trim));
    _model.limb({0, 1.39f, 0}, {0, 1.48f, 0}, 0.105f, 0.1f, paint(Swatch::Shirt, 0.9f));

    on(Bone::Hips);
    // A little more than the torso's girth, so that the belt encloses the torso's lower edge.
    const Vec2 waist = girth(waistHeight) + 0.025f;
    _model.hull({},
                {{0.73f, {0.34f, 0.19f}, paint(Swatch::Trousers)},
                 {0.87f, waist, paint(Swatch::Belt)},
                 {0.955f, waist, paint(Swatch::Belt)}},
                0.4f);
    _model.box({0, 0.912f, waist.y / 2}, {0.1f, 0.075f, 0.03f}, paint(Swatch::Trim));
}

void Tailor::arm(Bone shoulder) {
    const float thickness = limbThickness(_look.build);
    // Always the right arm's place, as `onBothSides` mirrors the left. Thickness leaves y alone,
    // so that elbows and wrists stay at their joints' heights.
    const auto placed = _model.at({restOf(Bone::RightArm).x, 0, 0}, {}, {thickness, 1, thickness});
    on(shoulder);
    _model.lathe({}, {{0.07f, 1}, {0.1f, 1.33f}, {0.055f, 1.405f}}, paint(Swatch::Shoulders), 6);
    on(below(shoulder));
    // Closes to a point at 1.11, inside the upper arm and above the elbow at 1.04, which keeps the
    // joint filled when it bends. The shin does the same at the knee.
    _model.lathe({}, {{0.066f, 0.86f}, {0.08f, 1.04f}, {0, 1.11f}}, paint(Swatch::Sleeves), 6);
    _model.lathe({}, {{0.062f, 0.785f}, {0.086f, 0.875f}}, paint(Swatch::Cuffs, 0.92f), 6);
    on(below(below(shoulder)));
    _model.ball({0, restOf(Bone::RightHand).y, 0}, {0.078f, 0.08f, 0.086f}, paint(Swatch::Hands), 6);
}

void Tailor::leg(Bone hip) {
    const float thickness = limbThickness(_look.build);
    const auto placed = _model.at({restOf(Bone::RightThigh).x, 0, 0}, {}, {thickness, 1, thickness});
    on(hip);
    // A skirt takes the place of the thighs, but the shins and boots below are still made.
    if (!worn(_look.outfit.skirt))
        _model.lathe({}, {{0.088f, 0.42f}, {0.118f, 0.84f}}, paint(Swatch::Trousers), 6);
    on(below(hip));
    _model.lathe({}, {{0.08f, 0.28f}, {0.094f, 0.45f}, {0, 0.53f}}, paint(Swatch::Trousers), 6);
    _model.lathe({}, {{0.07f, 0.08f}, {0.103f, 0.32f}}, paint(Swatch::Boots), 6);
    on(below(below(hip)));
    _model.profile({}, {{-0.08f, 0}, {0.2f, 0}, {0.19f, 0.065f}, {0.06f, 0.135f}, {-0.075f, 0.135f}}, 0.135f,
                   paint(Swatch::Boots, 0.9f));
}

} // namespace dustmark::kit
