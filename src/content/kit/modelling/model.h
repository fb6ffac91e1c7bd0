#pragma once

#include "engine/base/random.h"
#include "engine/render/mesh.h"

#include <functional>
#include <string>
#include <vector>

namespace dustmark::kit {

/// Points in a plane, in order round a shape (either way round; it may be concave).
using Outline = std::vector<Vec2>;
/// The same in space.
using Loop = std::vector<Vec3>;

/// One level of a `hull`: a rectangle with cut corners.
struct Slice {
    float y;
    Vec2 size;   // along x and z
    Color color; // of the band from here to the next slice
    Vec2 shift{};
};

/// Builds a flat-shaded, vertex-coloured mesh from simple solids. Lengths are metres and angles degrees.
///
///     return cachedMesh("Cart", [](Model& m) {
///         m.bevelBox({0, 0.8f, 0}, {1.2f, 0.4f, 2}, 0.04f, palette::wood);
///         m.mirrored([&] {
///             const auto wheel = m.at({0.7f, 0.5f, 0}, {0, 0, 90});
///             m.ring({}, 0.5f, 0.42f, 0.08f, palette::darkWood);
///         });
///     });
class Model {
public:
    /// What every new face is given.
    struct Pen {
        Mat4 placement{1.f};
        /// How much the brightness differs from solid to solid and, by half as much, from face to face.
        float variation = 0.04f;
        std::uint8_t joint = 0;
        std::uint8_t glow = 0;
        int slot = 0;
        Vec2 uv{};
    };

    /// Gives the model its former pen back when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Model& model, const Pen& pen) : _model(model), _saved(model.pen) { model.pen = pen; }
        ~Scope() { _model.pen = _saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Model& _model;
        Pen _saved;
    };

    explicit Model(std::uint64_t seed = 1) : random(seed) {}

    Pen pen;
    /// The model's own generator, so that scenery never disturbs the game's.
    Random random;

    /// Until the scope ends, shapes are placed in this frame, itself inside the current one.
    Scope at(Vec3 position, Vec3 angles = {}, Vec3 scale = Vec3{1.f});
    Scope at(const Mat4& placement);
    Scope glowing(float strength = 1);
    /// Runs `build` as it is, and again with x reversed.
    void mirrored(const std::function<void()>& build);

    // Shapes placed by their centre.
    void box(Vec3 center, Vec3 size, Color color, Vec3 angles = {});
    void bevelBox(Vec3 center, Vec3 size, float bevel, Color color, Vec3 angles = {});
    void ball(Vec3 center, float radius, Color color, int sides = 8);
    void ball(Vec3 center, Vec3 radii, Color color, int sides = 8);
    /// A lumpy ball of twenty faces, different each time.
    void rock(Vec3 center, Vec3 radii, Color color, float roughness = 0.25f);
    /// A flat band round the y axis: a hoop, a rim, a trough.
    void ring(Vec3 center, float outerRadius, float innerRadius, float height, Color color, int sides = 12);
    /// An outline in x and y, made `depth` thick along z.
    void extrude(Vec3 center, const Outline& outline, float depth, Color color, float bevel = 0);
    /// A side view, with the outline's x along z, made `width` thick along x.
    void profile(Vec3 center, const Outline& outline, float width, Color color, float bevel = 0);

    // Shapes that stand on `base`.
    void block(Vec3 base, Vec3 size, Color color, float yaw = 0);
    void taperedBox(Vec3 base, Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift = {});
    /// A roof whose ridge runs along z.
    void gable(Vec3 base, Vec3 size, Color color);
    void cylinder(Vec3 base, float radius, float height, Color color, int sides = 8);
    void cone(Vec3 base, float radius, float height, Color color, int sides = 8);
    /// Turns points of (radius, height) round the y axis and closes the ends.
    void lathe(Vec3 base, const Outline& points, Color color, int sides = 8);
    /// A skin over slices; `corner` is the share of each half side that is cut off (0 square, 0.58 an octagon).
    void hull(Vec3 base, const std::vector<Slice>& slices, float corner = 0.5f);

    // Shapes between points.
    /// `section` is the width and the height of a beam that lies level.
    void beam(Vec3 from, Vec3 to, Vec2 section, Color color);
    void rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    void limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);
    /// A bent limb: a rope, a horn, a cactus arm.
    void tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, Color color, int sides = 6);
    /// A closed skin over loops of equally many points. Each band takes the next colour; the last one repeats.
    void loft(const std::vector<Loop>& loops, const std::vector<Color>& colors);

    // Single faces, seen from the side where their corners run clockwise.
    void face(const Loop& corners, Color color);
    /// A face seen from both sides: a leaf, a flag.
    void sheet(const Loop& corners, Color color);
    /// An upright rectangle, seen from -z, that shows a part of its material's texture.
    void picture(Vec3 center, Vec2 size, Color color = {}, Vec2 uvFrom = {0, 0}, Vec2 uvTo = {1, 1});

    /// Adds a finished mesh in the current frame, on the current joint and slot.
    void add(const Mesh& mesh, Color tint = {});

    Mesh mesh() const;
    MeshPtr finish() const;

private:
    Mesh& currentSlot();
    float shade(float amount);

    std::vector<Mesh> _slots;
};

/// The mesh of this name, built at the first call and shared from then on. The name also seeds the model. A name
/// belongs to one call in the code: another that asks for it fails, since it would get whichever was built first.
MeshPtr cachedMesh(const std::string& name, const std::function<void(Model&)>& build,
                   const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());
/// The same for a mesh with words painted on it: one for each language, built as the one of that name would be.
MeshPtr cachedMesh(const std::string& name, std::string_view language, const std::function<void(Model&)>& build,
                   const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());

Outline circleOutline(float radius, int sides);
Outline starOutline(float outerRadius, float innerRadius, int points = 5);

} // namespace dustmark::kit
