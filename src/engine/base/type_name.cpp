/*
 * Demangles a type's name and drops the engine's own namespace from it.
 */
#include "engine/base/type_name.h"

#include "engine/base/text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dustmark {

std::string typeName(const std::type_info& type) {
    // The demangled text comes from malloc, so free releases it; null on failure selects the raw
    // name below.
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    return replaceAll(readable ? readable.get() : type.name(), "dustmark::", "");
}

} // namespace dustmark
