/*
 * Takes the program break, the heap's end address, as the memory figure.
 */
#include "playtest/measurement.h"

#include <unistd.h>

namespace dustmark {

double residentMegabytes() {
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(sbrk(0))) / (1024 * 1024);
}

} // namespace dustmark
