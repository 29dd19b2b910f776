// The kind, phase and constraint names, the identifier and the ETA text. A value from a snapshot
// line or a procedure file can be anything: only values inside a table index it.
#include "fmgs/route/CWayPoint.h"

#include "base/text/TextFunctions.h"

const char* CWayPoint::FormatTypeName(char* out, int32_t size, int32_t kind)
{
    if (kind >= 0 && kind < kWaypointKindCount && kWaypointKindNames[kind] != nullptr) {
        SafeCopy(out, kWaypointKindNames[kind], size);
    } else {
        SafeSprintf(out, size, "UNKNOWN TYPE %d", kind);
    }
    return out;
}

const char* CWayPoint::GetTypeName()
{
    return FormatTypeName(TextBuffer, kTextBufferSize, Nav.type);
}

const char* CWayPoint::GetTypeShortName()
{
    const int32_t kind = Nav.type;
    if (kind >= 0 && kind < kWaypointKindCount) {
        SafeCopy(TextBuffer, kWaypointKindShortNames[kind], kTextBufferSize);
    } else {
        SafeSprintf(TextBuffer, kTextBufferSize, "X>%d", kind);
    }
    return TextBuffer;
}

const char* CWayPoint::GetPhaseName()
{
    const int32_t pof = Nav.pof;
    const bool known = pof >= 0 && pof < kWaypointPhaseCount;
    SafeCopy(TextBuffer, known ? kWaypointPhaseNames[pof] : kWaypointPhaseNames[POF_UNKNOWN], kTextBufferSize);
    return TextBuffer;
}

const char* CWayPoint::GetConstraintName()
{
    const int32_t index = Nav.alt_constraint - kFirstConstraintCode;
    const bool known = index >= 0 && index < kConstraintCodeCount;
    SafeCopy(TextBuffer, known ? kConstraintNames[index] : kConstraintNames[SPD_ONLY - kFirstConstraintCode],
             kTextBufferSize);
    return TextBuffer;
}

const char* CWayPoint::GetName()
{
    // The identifier is always ended inside its field, so the field's size bounds the copy.
    SafeCopy(NameBuffer, Nav.ident, kIdentSize);
    return NameBuffer;
}

char* CWayPoint::FormatEtaText(char* buffer, int32_t seconds)
{
    if (seconds < 1) {
        SafeCopy(buffer, "--:--", kUtcTimeTextSize);
    } else {
        FormatUtcTime(buffer, seconds);
    }
    return buffer;
}

void CWayPoint::SetPhase(int32_t pof)
{
    Nav.pof = pof;
    Log.Log("CWayPoint::SetPhase->Setting Phase to %s for %s", GetPhaseName(), GetName());
}
