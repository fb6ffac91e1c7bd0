#pragma once

#include "engine/scene/object.h"

#include <array>

namespace dustmark {

/// Shows the face that is worn from a 4 by 4 atlas, and makes it blink. It sits on the face mesh.
class ArcadeHeroFaceController : public Component {
public:
    /// The atlas offset of each face.
    std::vector<Vec2> faces{{0, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.25f, 0.75f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
    /// How far below a face the same one lies with its eyes closed.
    float _offsettMorganie = 0.25f;

private:
    void onStart() override { showFace(); }
    void onUpdate() override;

    void showFace();
    Routine blink();

    int _currFaceId = -1;
    Vec2 _openEyes;
};

} // namespace dustmark
