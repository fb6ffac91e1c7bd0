/*
 * Shortens amounts of 10,000 and more to four digits with a suffix, working on the size and
 * restoring the sign last.
 */
#include "game/core/number_formatting_utils.h"

#include "engine/base/math.h"
#include "engine/base/text.h"

#include <fmt/format.h>

namespace dustmark::NumberFormattingUtils {

std::string FormatToRoundString(int x) {
    const long long size = std::llabs(x);
    if (size < 10'000)
        return toText(x);
    // From here on thousands would round to the five digits of 10000k, so 9,999,500 becomes
    // 10.00m.
    const bool inThousands = size < 9'999'500;
    const float amount = static_cast<float>(size) / (inThousands ? 1e3f : 1e6f);
    // Whole digits use up the four: 123.456 has three, leaving one decimal.
    const int decimals = std::max(4 - static_cast<int>(toText(roundToInt(amount)).size()), 0);
    // The float's seven digits are rounded as a reader would round them, halves up: 12.345 shows as 12.35.
    const double scale = std::pow(10., decimals);
    const double millionths = std::round(std::stod(toText(amount)) * 1e6);
    const double shown = std::round(millionths * scale / 1e6) / scale;
    return fmt::format("{}{:.{}f}{}", x < 0 ? "-" : "", shown, decimals, inThousands ? 'k' : 'm');
}

std::string FormatToRoundString(float x) {
    return FormatToRoundString(roundToInt(x));
}

} // namespace dustmark::NumberFormattingUtils
