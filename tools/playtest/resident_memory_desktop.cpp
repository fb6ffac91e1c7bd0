/*
 * Takes the resident page count from Linux's statm, where it stands second, times the page size.
 */
#include "playtest/measurement.h"

#include <unistd.h>

#include <fstream>

namespace dustmark {

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace dustmark
