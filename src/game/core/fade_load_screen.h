#pragma once

#include "engine/scene/component.h"

namespace dustmark {

class Animator;

/// The overlay that covers the screen while one scene gives way to the next. It lives across that one load.
class FadeLoadScreen : public Component {
public:
    static constexpr const char* templatePath = "prebaf/Canvas_fade";

    /// Has the states "FadeStart" and "FadeEnd".
    Ref<Animator> _anim;

    /// A new overlay at the top of the scene.
    static FadeLoadScreen& create();

    void LoadNewScrene(int val);
    void LoadNewScrene(const std::string& val);

    /// Animation event: the screen is covered.
    void FadeEqual_1();
    /// Animation event: the screen is uncovered again.
    void FadeEnd();

private:
    void begin(int buildIndex, std::string sceneName);
    Routine load();

    std::string _name;
    int _id = -1;
};

/// Takes the animation events of a fade that removes itself.
class FadeEscape : public Component {
public:
    void FadeBlack() {}
    void Delete();
};

} // namespace dustmark
