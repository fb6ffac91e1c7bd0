#pragma once

#include <string>

namespace dustmark::NumberFormattingUtils {

/// An amount in four digits: "9999", "12.35k", "123.5m".
std::string FormatToRoundString(int x);
std::string FormatToRoundString(float x);

} // namespace dustmark::NumberFormattingUtils
