#pragma once

#include "app/application.h"

#include <string_view>

namespace dustmark {

/// What a web page's query string says in place of the desktop's command line: "?dev&seed=7&size=390x844". A key or
/// value that is not understood is named in one warning of the log and otherwise ignored.
LaunchOptions pageOptions(std::string_view query, LaunchOptions defaults);

} // namespace dustmark
