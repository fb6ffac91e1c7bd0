#pragma once

namespace dustmark {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    OutElastic, OutBounce,
};
// clang-format on

/// Maps 0 to 0 and 1 to 1; the back and elastic eases overshoot in between.
float eased(Ease ease, float share);
/// Springs past 1 and settles. An amplitude below 1 counts as 1; the period is a share of the whole time.
float outElastic(float share, float amplitude, float period);

} // namespace dustmark
