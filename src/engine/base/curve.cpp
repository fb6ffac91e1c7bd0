/*
 * Evaluates a curve by finding the keys on either side of a time.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace dustmark {

float Curve::at(float time) const {
    if (_keys.empty())
        return 0;
    // The first key later than `time`. Of keys that share a time the last one counts, and the two
    // keys interpolated between never share one.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    return next == _keys.end() ? last.value : lerp(last.value, next->value, inverseLerp(last.time, next->time, time));
}

} // namespace dustmark
