#pragma once
// The strings one class or library registers, with its once-per-process flag. Groups are defined
// at namespace scope; ResetRevisionRegistry clears every group's flag and the parsed fields.
#include <cstddef>

class CRevisionGroup {
public:
    template <size_t N>
    CRevisionGroup(const char* name, const char* const (&strings)[N]) : CRevisionGroup(name, strings, N)
    {
    }
    CRevisionGroup(const char* name, const char* const* strings, size_t count);
    CRevisionGroup(const CRevisionGroup&) = delete;
    CRevisionGroup& operator=(const CRevisionGroup&) = delete;

    // First call: AddName (when the group has a name), AddRevision for each string, EndName.
    // Later calls do nothing.
    void Register();
    bool IsRegistered() const { return registered; }

    // Clears the flag of every group (tests).
    static void ResetAll();

private:
    const char* name;
    const char* const* strings;
    size_t count;
    bool registered = false;
    CRevisionGroup* next;

    // The most recently defined group: the head of the list of every group.
    static CRevisionGroup*& First();
};
