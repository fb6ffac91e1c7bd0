#pragma once

#include "content/kit/figures/skeleton.h"
#include "content/kit/figures/swatches.h"
#include "content/kit/modelling/model.h"

#include <span>

namespace dustmark::kit {

/// The plane of the face, in the figure's space at rest.
inline constexpr float faceFront = 0.16f;

/// Models one skinned body, at rest, with the garments that its look wears.
class Tailor {
public:
    struct Garment {
        Color Outfit::*color;
        void (Tailor::*pattern)();
    };

    /// Those that have a shape of their own.
    static std::span<const Garment> garments();

    explicit Tailor(Look look);

    /// The head is in slot 0 and the rest in `clothSlot`; `row` is the height at which outfit textures are read.
    MeshPtr sew(int clothSlot, float row);

private:
    /// Not a joint: cloth that hangs from the hips and whose hem follows the leg on its side.
    static constexpr std::uint8_t hanging = 255;

    void on(Bone bone);
    /// Runs `build`, which models a right limb, for both sides; its argument gives that side's joint.
    void onBothSides(Bone left, Bone right, const std::function<void(Bone)>& build);
    /// The torso's width and depth at a height.
    Vec2 girth(float y) const;
    /// A point on the chest, or with a negative `lift` on the back.
    Vec3 onTorso(float x, float y, float lift) const;
    /// A band of cloth that lies on the chest or back; each end is (x, y, width).
    void strip(Vec3 low, Vec3 high, float lift, Color color);
    /// Loops of cloth that are open at the ends and seen from both sides.
    void drape(const std::vector<Loop>& rows, const std::vector<Color>& colors);

    void torso();
    void arm(Bone shoulder);
    void leg(Bone hip);

    void head();
    void eye(bool patched);
    void hair();
    void beard();
    void mask();

    void chaps();
    void lapels();
    void coatTails();
    void poncho();
    void cape();
    void skirt();
    void apron();
    void braces();
    void bandolier();
    void bandana();
    void tie();
    void fur();
    void epaulettes();
    void badge();
    void holster();

    Look _look;
    std::vector<Slice> _torso;
    Model _model;
};

} // namespace dustmark::kit
