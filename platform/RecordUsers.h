#pragma once
// Who uses a named shared-memory object now, as /proc shows it: the mappings of the object in the
// processes this process can see, and the working folder of a program that maps it.
#include <cstddef>
#include <cstdint>

namespace plat {

// The views of a named object that /proc/PID/maps shows.
struct MappingCount {
    int32_t mappings = 0;  // in the processes whose listing could be read (this one included)
    int32_t unseen = 0;    // processes of other users whose listing this one may not read
};

// Mappings of the named object in every process this process can look into, and how many
// processes of other users it may not look into: any of those may map the object too. A process
// of this user that hides its listing (a program that made itself undumpable, a container's first
// process) is no host of this user's records and is passed over.
MappingCount CountMappings(const char* name);

// The working folder of a process, other than this one, that maps the named object and runs the
// program of that name (its last path part); false when there is none.
bool FindMapperFolder(const char* name, const char* program, char* out, size_t size);

} // namespace plat
