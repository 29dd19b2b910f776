#pragma once
// Who uses a named shared-memory object now, as /proc shows it: the mappings of the object in the
// processes this process can see, and the working folder of a program that maps it.
#include <cstddef>
#include <cstdint>

namespace plat {

// Mappings of the named object in every process this process can see (this one included),
// counted from /proc/PID/maps; processes of other users are not seen.
int32_t CountMappings(const char* name);

// The working folder of a process, other than this one, that maps the named object and runs the
// program of that name (its last path part); false when there is none.
bool FindMapperFolder(const char* name, const char* program, char* out, size_t size);

} // namespace plat
