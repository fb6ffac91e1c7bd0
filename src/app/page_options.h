#pragma once

#include "app/application.h"

#include <string_view>

namespace dustmark {

/// What a web page's query string says in place of the desktop's command line: "?dev&seed=7&size=390x844", read as a
/// browser reads it ("%37" is "7"). A bad value is named in a warning of the log and otherwise ignored, as are unknown
/// options, all in one warning; the log cuts long names and values short.
LaunchOptions pageOptions(std::string_view query, LaunchOptions defaults);

} // namespace dustmark
