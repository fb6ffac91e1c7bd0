#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class MeshRenderer;

/// Shows the chosen face from a 4 by 4 atlas and makes it blink. It sits on the hero's face mesh.
class HeroFaceController : public Component {
private:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    void showFace(int face);
    void setEyesClosed(bool closed);
    void restartBlink();
    Routine blink();

    Ref<MeshRenderer> _face;
    Vec2 _openEyes;
    int _currFaceId = -1;
    bool _isDead = false;
};

} // namespace dustmark
