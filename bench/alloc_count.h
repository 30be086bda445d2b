// Counts the process's heap allocations, every thread and library included: the
// bench's own malloc family and operator new stand in for the C library's, count
// each call and hand it on.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t Allocations();

}  // namespace bench
