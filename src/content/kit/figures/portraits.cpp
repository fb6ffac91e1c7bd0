/*
 * Draws still pictures of figures and rifles by turning a copy of the mesh to a flattering angle
 * and handing it to `sketch` with the bounds to frame.
 */
#include "content/kit/figures/portraits.h"

#include "content/kit/figures/skeleton.h"
#include "content/kit/figures/swatches.h"
#include "content/kit/figures/wardrobe.h"
#include "content/kit/figures/weapons.h"
#include "content/kit/modelling/sketch.h"

namespace dustmark::kit {
namespace {

Mesh turned(const Mesh& mesh, Quat rotation) {
    Mesh result;
    result.append(mesh, compose({}, rotation));
    return result;
}

} // namespace

TexturePtr portraitOf(const Look& look) {
    Mesh figure = *bodyMesh(look);
    // A vertex keeps its swatch in uv.x as a share of the swatch count, so scaling and truncating
    // gives the index. The hat is appended afterwards, or it would be tinted too.
    for (Vertex& vertex : figure.vertices)
        vertex.color = vertex.color * colorOf(static_cast<Swatch>(vertex.uv.x * swatchCount), look.outfit);
    figure.append(*hatMesh(look.hat), compose(restOf(Bone::Head) + hatSeat, euler(hatTilt, 0, 0)));
    const Bounds bust{{-0.55f, 1.1f, 0}, {0.55f, 2.18f, 0}};
    return sketch(turned(figure, euler(-6, 0, 0) * euler(0, 162, 0)), bust, 256, 256);
}

TexturePtr riflePortrait(int id) {
    const Mesh side = turned(*rifle(id).mesh, euler(-10, 0, 6) * euler(0, 100, 0));
    return sketch(side, side.bounds(), 384, 160);
}

} // namespace dustmark::kit
