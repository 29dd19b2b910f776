// The LAT REV pages' shared title, position line, key-table set-up and NEW DEST field.
#include "fmgs/mcdu/fplan/CLatRevPageBase.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

#include <algorithm>
#include <cstring>

CLatRevPageBase::CLatRevPageBase(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent)
{
}

void CLatRevPageBase::ShowLatRevTitle(const char* ident, uint8_t identColour)
{
    SendTitle(Item("   LAT REV FROM      ", McduColourCode::White, 0, 0, 0));
    char text[11]{};
    std::memcpy(text, ident, strnlen(ident, 10));
    AddToTitle(Item(text, identColour, 0, 0, 18));
}

void CLatRevPageBase::ShowPositionLine(double latitude, double longitude)
{
    char lat[kLatLongTextSize + 2]{};
    char lon[kLatLongTextSize + 2]{};
    FormatLatLongDegreeSign(lat, sizeof(lat), latitude, 0);
    FormatLatLongDegreeSign(lon, sizeof(lon), longitude, 1);
    McduTextItem item = Item("", McduColourCode::Green, 0, 0, 4, 1);
    SendFormatted(item, "%s %s", lat, lon);
}

void CLatRevPageBase::SetFieldTypes(const int32_t (&types)[kLskCount])
{
    std::copy(std::begin(types), std::end(types), std::begin(fieldTypes));
    std::fill(std::begin(targets), std::end(targets), 0);
}

void CLatRevPageBase::ShowNewDestination(int32_t uniqueId)
{
    // The record's ident is 5 bytes and need not be terminated.
    const EntryText ident(record->NewDestinationIdent, sizeof(record->NewDestinationIdent));
    ShowAltnIdent(uniqueId, ident.Get());
}

bool CLatRevPageBase::EnterNewDestination(int32_t uniqueId)
{
    if (scratchPad.Present == 0 || !NewDestinationEntry(scratchPad.Text)) {
        return false;
    }
    if (secondaryPlan != 0) {
        ApplyNewDestination(uniqueId);
    }
    return true;
}
