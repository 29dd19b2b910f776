#pragma once
// How the DEPARTURE and STAR pages aim a procedure-list request at their own buffers before the
// procedure reader answers it.
#include "base/text/TextFunctions.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

// The procedure file the reader opens, from the host's path field: read no further than the field,
// whether or not the host terminated it there.
template <int32_t FieldSize>
void SetProcedureFile(ProcedureRequest& request, const char (&file)[FieldSize])
{
    constexpr int32_t pathSize = static_cast<int32_t>(sizeof(request.Path));
    SafeCopy(request.Path, file, FieldSize < pathSize ? FieldSize : pathSize);
}

// The airport and runway texts (the runway's blanks removed in place, as the reader wants "27L"),
// every one of the name buffers, and the found count at -1 until the reader answers.
template <int32_t Count, int32_t Size>
void AimProcedureRequest(ProcedureRequest& request, const char* airport, char* runway, char (&names)[Count][Size])
{
    static_assert(Count <= static_cast<int32_t>(sizeof(ProcedureRequest::Names) / sizeof(char*)));
    RemoveSpaces(runway);
    request.Airport = airport;
    request.Runway = runway;
    request.Capacity = Count;
    request.Found = -1;
    for (int32_t i = 0; i < Count; ++i) {
        request.Names[i] = names[i];
    }
}
