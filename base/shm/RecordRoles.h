#pragma once
// The roles a program takes on the simulation record with an advisory lock (plat::RecordLock) for
// its whole life: one front end and one flight-management computer per record.
#include <cstdint>

namespace record_roles {
inline constexpr int32_t kFrontEnd = 0;
inline constexpr int32_t kComputer = 1;
} // namespace record_roles
