#pragma once

#include <string>

namespace dustmark {

/// Waits for the text at an "https:" or "file:" address; certificates are checked. Any failure is a StorageError.
std::string downloadText(const std::string& url);

} // namespace dustmark
