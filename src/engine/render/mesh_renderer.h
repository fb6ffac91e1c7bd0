#pragma once

#include "engine/base/curve.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace dustmark {

/// An opaque surface, and its shadow, are cut out where the texture is more than half transparent.
enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: vertex colour x `color` x texture. A plain value, so each renderer has its own.
struct Material {
    Color color;
    TexturePtr texture;
    Vec2 textureOffset;
    Vec2 textureScale{1.f};
    /// What lies beyond this share of the u axis is not drawn: for bars.
    float fill = 1;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    /// Drawn last and over whatever is in front.
    bool onTop = false;

    bool operator==(const Material&) const = default;
};

/// Draws a mesh at its object's pose; disable it to hide it.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, Material material = {});

    MeshPtr mesh;
    /// One for each slot of the mesh.
    std::vector<Material> materials;
    /// For a skinned mesh, the object of each joint.
    Refs<Object> joints;
    bool castsShadow = true;
    /// It promises to stand still, so its shadow is drawn once.
    bool isStatic = false;

    Material& material() { return materials.front(); }
    /// In world space.
    Bounds bounds() const;
    /// From the mesh's space into the world: one for each joint, or a single one for a mesh without joints.
    std::vector<Mat4> placements() const;

private:
    bool isSkinned() const { return mesh && !joints.empty() && !mesh->restToJoint.empty(); }

    // Measuring reads every vertex, so it is done once for each mesh.
    mutable MeshPtr _measured;
    mutable std::vector<Bounds> _jointBounds;
};

/// A ribbon through `points` that faces the camera.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    float width = 0.1f;
    /// Multiplies the width, from 0 at the first point to 1 at the last.
    Curve widthCurve{{0, 1}};
    Color startColor, endColor;
    Material material{.blend = Blend::Alpha, .lit = false, .twoSided = true};
};

/// A line behind a moving object that fades away after `lifetime`.
class Trail : public LineRenderer {
public:
    float lifetime = 0.3f;

    void clear();

private:
    void onEnable() override { clear(); }
    void onLateUpdate() override;

    /// When each point was laid. The newest point, at the object, is the first.
    std::vector<double> _times;
};

} // namespace dustmark
