/*
 * Turns an analytics value into text, whichever of the three types it holds.
 */
#include "platform/event_params.h"

#include "engine/base/text.h"

namespace dustmark {

std::string EventValue::text() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return toText(static_cast<float>(*real));
    // Only the string alternative is left here.
    return std::get<std::string>(value);
}

} // namespace dustmark
