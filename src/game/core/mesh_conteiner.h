#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace dustmark {

/// The looks that a level's bandits pick from, and the backgrounds of the rifle cards.
class MeshConteiner : public Component {
public:
    static inline Ref<MeshConteiner> meshCont;

    std::vector<MeshPtr> meshBandits;
    std::vector<MeshPtr> meshBanditHeads;
    std::vector<TexturePtr> texureSkins;
    TexturePtr bossSkinn;
    /// The paths of four pictures.
    std::vector<std::string> BackgroundImageForRiffle;

    const std::vector<MeshPtr>& getMesh() const { return meshBandits; }

private:
    void onCreate() override { meshCont = *this; }
};

} // namespace dustmark
