/*
 * Links every group into one list as it is constructed and hands its strings to the registry on
 * the first Register call; ResetAll walks that list to let them register again.
 */
#include "base/text/CRevisionGroup.h"

#include "base/text/ConfigControl.h"

CRevisionGroup*& CRevisionGroup::First()
{
    // Made on first use, so groups defined at namespace scope in any order find it.
    static CRevisionGroup* first = nullptr;
    return first;
}

CRevisionGroup::CRevisionGroup(const char* groupName, const char* const* groupStrings, size_t groupCount)
    : name(groupName), strings(groupStrings), count(groupCount), next(First())
{
    First() = this;
}

void CRevisionGroup::Register()
{
    if (registered) {
        return;
    }
    // Raised before the calls below, so a nested Register on this group returns at once.
    registered = true;
    if (name != nullptr) {
        AddName(name);
    }
    for (size_t i = 0; i < count; ++i) {
        AddRevision(strings[i]);
    }
    EndName();
}

void CRevisionGroup::ResetAll()
{
    for (CRevisionGroup* g = First(); g != nullptr; g = g->next) {
        g->registered = false;
    }
}
