/*
 * Puts figures together from a skinned body, a skeleton, hats and weapons. The body and its joints
 * come first, because hats, faces and weapons hang on bones that are looked up by path. The parts
 * come back as references into the object tree, so that the caller can go on equipping the figure.
 */
#include "content/kit/figures/figure.h"

#include "content/kit/figures/faces.h"
#include "content/kit/figures/tailor.h"
#include "content/kit/figures/wardrobe.h"

#include <fmt/core.h>

namespace dustmark::kit {
namespace {

Material dressedIn(TexturePtr outfit) {
    return {.texture = std::move(outfit)};
}

MeshRenderer& addBody(Object& root, const char* name, MeshPtr mesh, TexturePtr outfit) {
    // The body is added before the armature, and that order of the root's children is part of what
    // a figure promises.
    auto& body = root.addChild(name).add<MeshRenderer>(std::move(mesh), dressedIn(std::move(outfit)));
    addJoints(body, root.addChild("Armature"), skeleton);
    return body;
}

Object& addHatHolder(Object& root, const char* name) {
    return root.child(pathOf(Bone::Head)).addChild(name, hatSeat, euler(hatTilt, 0, 0));
}

MeshRenderer& addFace(Object& head) {
    const MeshPtr plate = cachedMesh("Face", [](Model& m) {
        const auto facing = m.at({0, 0.19f, faceFront + 0.007f}, {0, 180, 0});
        m.picture({}, {0.26f, 0.26f});
    });
    Material material = dressedIn(faceAtlas());
    // With a scale of zero the whole plate shows a single clear texel, so it stays invisible until
    // a cell of the atlas is chosen.
    material.textureScale = {};
    auto& face = head.addChild("Face").add<MeshRenderer>(plate, material);
    face.castsShadow = false;
    return face;
}

} // namespace

Figure addFigure(Object& root, const Look& look) {
    MeshRenderer& body = addBody(root, "Body", bodyMesh(look), outfitTexture(look));
    Object& hat = addHatHolder(root, "Hat").addChild("Hat_Mesh");
    hat.add<MeshRenderer>(hatMesh(look.hat));
    return {root, body, hat};
}

Object& addHatRack(const Figure& figure, std::span<const Hat> hats) {
    // The worn hat is only switched off and stays in the tree.
    figure.hat.setActive(false);
    Object& rack = addHatHolder(figure.root, "Targets_hats");
    for (const Hat hat : hats) {
        // The peg is named after the hat's number, so a new order of the enumerators renames the
        // pegs, and a hat listed twice gives two pegs with one name.
        Object& peg = rack.addChild(fmt::format("Hat_{}", static_cast<int>(hat)));
        peg.setActive(false);
        peg.addChild("Hat_Mesh").add<MeshRenderer>(hatMesh(hat));
    }
    return rack;
}

Object& hold(const Figure& figure, const Weapon& weapon, Bone hand) {
    Object& held = figure.bone(hand).addChild(weapon.name);
    buildWeapon(held, weapon);
    return held;
}

void buildWeapon(Object& object, const Weapon& weapon) {
    object.add<MeshRenderer>(weapon.mesh);
    object.addChild("Tip", weapon.tip);
}

HeroFigure addHero(Object& root, RiflePlace place, int skin, int rifleId) {
    MeshRenderer& body = addBody(root, "fbi", heroMesh(), heroTexture(skin));
    // The second material starts as a copy of the first, so both show the skin's texture.
    body.materials.resize(2, Material{body.material()});
    Object& hat = addHatHolder(root, "Hat");
    instantiate(heroHat(skin), hat.addChild("Hats"));

    const Figure figure{root, body, hat};
    Object& holder = place == RiflePlace::InHand
                         ? figure.bone(Bone::RightHand).addChild("Riffle")
                         : figure.bone(Bone::Spine).addChild("Riffle", {0.1f, 0.06f, -0.25f}, euler(-52, -90, 0));
    instantiate(heroRifle(rifleId), holder);
    return {figure, addFace(figure.bone(Bone::Head)), holder};
}

} // namespace dustmark::kit
