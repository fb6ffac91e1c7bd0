/*
 * Computes easing curves, from a share of the time to a share of the change. Most families are one
 * "in" shape, from which out and inOut derive the others by mirroring; bounce and elastic have
 * formulas of their own. eased answers both ends itself, because some shapes do not reach 0
 * exactly.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace dustmark {
namespace {

// Each family is given by its "in" form.
using Shape = float (*)(float);
constexpr Shape sine = [](float t) { return 1 - std::cos(t * pi / 2); };
constexpr Shape quad = [](float t) { return t * t; };
constexpr Shape cubic = [](float t) { return t * t * t; };
constexpr Shape quart = [](float t) { return t * t * t * t; };
constexpr Shape expo = [](float t) { return std::exp2(10 * (t - 1)); };
constexpr Shape circ = [](float t) { return 1 - std::sqrt(1 - t * t); };
// Negative until t reaches about 0.63, which is the pull backwards: at 0.5 it is about -0.088.
constexpr Shape back = [](float t) { return t * t * (2.70158f * t - 1.70158f); };

float out(Shape shape, float t) {
    // Runs the shape backwards in both time and value: quad at 0.25 gives 1 - 0.5625 = 0.4375.
    return 1 - shape(1 - t);
}

float inOut(Shape shape, float t) {
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

float outBounce(float t) {
    // A parabola with its lowest point, low, at middle / 2.75. As 7.5625 is 2.75 squared,
    // neighbouring arcs meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375.
    const auto arc = [t](float middle, float low) { return 7.5625f * quad(t - middle / 2.75f) + low; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float outElastic(float share, float amplitude, float period) {
    if (share <= 0 || share >= 1)
        return clamp01(share);
    // asin needs an argument of at most 1. The phase it gives makes the curve start at 0: at share
    // 0 the sine is -1 / amplitude, so 1 - 1 remains.
    amplitude = std::max(amplitude, 1.f);
    return 1 + amplitude * std::exp2(-10 * share) * std::sin(share * 2 * pi / period - std::asin(1 / amplitude));
}

float eased(Ease ease, float share) {
    if (share <= 0 || share >= 1)
        return clamp01(share);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return sine(share);
    case Ease::OutSine: return out(sine, share);
    case Ease::InOutSine: return inOut(sine, share);
    case Ease::InQuad: return quad(share);
    case Ease::OutQuad: return out(quad, share);
    case Ease::InOutQuad: return inOut(quad, share);
    case Ease::InCubic: return cubic(share);
    case Ease::OutCubic: return out(cubic, share);
    case Ease::InOutCubic: return inOut(cubic, share);
    case Ease::InQuart: return quart(share);
    case Ease::OutQuart: return out(quart, share);
    case Ease::InOutQuart: return inOut(quart, share);
    case Ease::InExpo: return expo(share);
    case Ease::OutExpo: return out(expo, share);
    case Ease::InOutExpo: return inOut(expo, share);
    case Ease::InCirc: return circ(share);
    case Ease::OutCirc: return out(circ, share);
    case Ease::InOutCirc: return inOut(circ, share);
    case Ease::InBack: return back(share);
    case Ease::OutBack: return out(back, share);
    case Ease::InOutBack: return inOut(back, share);
    case Ease::OutElastic: return outElastic(share, 1, 0.3f);
    case Ease::OutBounce: return outBounce(share);
    }
    return share;
}

} // namespace dustmark
