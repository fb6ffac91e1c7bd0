/*
 * Turns looks into body meshes, outfit textures, hats, rifles and pictures, and either puts them
 * into a level's container or registers them by path. A body is sewn for one row of a texture:
 * bandits share a texture with a row for each of them, while a hero or a leader has a single row,
 * which any row coordinate hits. Bodies and outfit textures are cached by the look's name, so
 * looks that differ must not share a name.
 */
#include "content/kit/figures/wardrobe.h"

#include "content/kit/figures/faces.h"
#include "content/kit/figures/figure.h"
#include "content/kit/figures/portraits.h"
#include "content/kit/figures/tailor.h"
#include "game/core/mesh_conteiner.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace dustmark::kit {
namespace {

/// A texture with one row of swatches for each look.
TexturePtr weave(const std::vector<Look>& looks) {
    std::vector<std::uint8_t> pixels;
    for (const Look& look : looks)
        for (int swatch = 0; swatch < swatchCount; ++swatch) {
            // A swatch takes four bytes, so the row of a look starts at its index times 4 *
            // swatchCount.
            const Color color = colorOf(static_cast<Swatch>(swatch), look.outfit);
            for (const float channel : {color.r, color.g, color.b, color.a})
                pixels.push_back(static_cast<std::uint8_t>(roundToInt(clamp01(channel) * 255)));
        }
    // Nearest keeps neighbouring swatches and rows from blending into each other.
    return makeTexture(swatchCount, static_cast<int>(looks.size()), std::move(pixels), Filter::Nearest);
}

/// Bandits swap bodies but keep their texture, so they share one with a row for each body.
const std::vector<Look>& gang() {
    static const auto looks = [] {
        std::vector<Look> all;
        all.reserve(looks::banditCount);
        for (int number = 0; number < looks::banditCount; ++number)
            all.push_back(looks::bandit(number));
        return all;
    }();
    return looks;
}

std::optional<int> rowInGang(const Look& look) {
    const auto found = std::ranges::find(gang(), look.name, &Look::name);
    return found == gang().end() ? std::nullopt : std::optional<int>{found - gang().begin()};
}

/// A leader gets any bandit's body, so his outfit needs a colour for each garment that a bandit may wear.
TexturePtr leaderTexture(Look look) {
    Outfit& outfit = look.outfit;
    const Color cloth = worn(outfit.jacket) ? outfit.jacket : outfit.shirt;
    outfit.coat = outfit.poncho = outfit.chaps = cloth;
    outfit.mask = outfit.bandana = outfit.braces = outfit.trim;
    outfit.bandolier = palette::darkLeather;
    // The new name keeps this texture apart in outfitTexture(), which would otherwise return the
    // one cached for the plain look, or the gang's if the look is a bandit's.
    look.name += " on any body";
    return outfitTexture(look);
}

Look heroWithEveryGarment() {
    Look look = looks::hero(1);
    // Hero 1 is the base, so build, hair and whatever garments() does not list stay as they are
    // there; from the other skins only the fact that a garment is worn is carried over.
    for (int skin = 2; skin <= looks::heroCount; ++skin)
        for (const Tailor::Garment& garment : Tailor::garments())
            if (worn(looks::hero(skin).outfit.*garment.color))
                look.outfit.*garment.color = colors::white;
    return look;
}

void buildHeroHat(Object& root, int skin) {
    root.add<MeshRenderer>(hatMesh(looks::hero(skin).hat));
}

/// The slow-motion scenes line their copy of the rifle up by its "ShootPoint".
void buildHeroRifle(Object& root, int id) {
    const Weapon weapon = rifle(id);
    buildWeapon(root, weapon);
    root.addChild("ShootPoint", weapon.tip);
}

} // namespace

MeshPtr bodyMesh(const Look& look) {
    static std::map<std::string, MeshPtr> meshes;
    MeshPtr& mesh = meshes[look.name];
    // Adding 0.5 aims at the middle of a row: if there were 8 bandits, row 2 would give 2.5 / 8 =
    // 0.3125. A look outside the gang falls back to row 0, which suits a texture of one row.
    if (!mesh)
        mesh = Tailor{look}.sew(0, (rowInGang(look).value_or(0) + 0.5f) / looks::banditCount);
    return mesh;
}

TexturePtr outfitTexture(const Look& look) {
    static const TexturePtr gangTexture = weave(gang());
    static std::map<std::string, TexturePtr> textures;
    TexturePtr& texture = textures[look.name];
    if (!texture)
        texture = rowInGang(look) ? gangTexture : weave({look});
    return texture;
}

MeshPtr heroMesh() {
    // 0.5 is the middle of the single row in a hero's texture.
    static const MeshPtr mesh = Tailor{heroWithEveryGarment()}.sew(1, 0.5f);
    return mesh;
}

TexturePtr heroTexture(int skin) {
    return outfitTexture(looks::hero(skin));
}

Template heroHat(int skin) {
    return {fmt::format("Hat_{}", skin), [=](Object& root) { buildHeroHat(root, skin); }};
}

Template heroRifle(int id) {
    return {fmt::format("Riffle_{}", id), [=](Object& root) { buildHeroRifle(root, id); }};
}

void stockWardrobe(MeshConteiner& container) {
    // Bodies are appended in order, so in a container that starts empty index n is bandit n. A
    // second call on the same container would double the lists.
    for (const Look& look : gang())
        container.meshBandits.push_back(bodyMesh(look));
    for (const Hat hat : banditHats)
        container.meshBanditHeads.push_back(hatMesh(hat));
    for (int number = 0; number < looks::targetCount; ++number)
        container.texureSkins.push_back(leaderTexture(looks::target(number)));
    container.bossSkinn = leaderTexture(looks::boss());
    for (const int colour : {1, 2, 3, 4})
        container.BackgroundImageForRiffle.push_back(fmt::format("portraits/Back_icon_{}", colour));
}

void registerWardrobe() {
    for (int skin = 1; skin <= looks::heroCount; ++skin) {
        // The path takes its last part from heroHat(), so the two names cannot drift apart. `skin`
        // is captured by value, as the lambda may run after the loop has ended.
        registerTemplate("prebaf/Hats/" + heroHat(skin).name(), [=](Object& root) { buildHeroHat(root, skin); });
        registerPicture(fmt::format("skins/hero_{}", skin), [=] { return heroTexture(skin); });
        registerPicture(fmt::format("portraits/hero_{}", skin), [=] { return portraitOf(looks::hero(skin)); });
    }
    for (int id = 1; id <= rifleCount; ++id) {
        registerTemplate("prebaf/Guns/" + heroRifle(id).name(), [=](Object& root) { buildHeroRifle(root, id); });
        registerPicture(fmt::format("portraits/rifle_{}", id), [=] { return riflePortrait(id); });
    }
    for (int face = 0; face < faceCount; ++face)
        registerPicture(fmt::format("faces/face_{}", face + 1), [=] { return faceIcon(face); });
    registerPicture("faces/atlas", faceAtlas);
}

} // namespace dustmark::kit
