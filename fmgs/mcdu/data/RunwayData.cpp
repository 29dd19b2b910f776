/*
 * Shows a runway's position, length, course and ILS ident for the ident typed on 1L. RunCycle of
 * the base class drives it: ShowData draws from the data record, then LookUp refreshes that record
 * from the runway database, so new values are seen one cycle later. LookUp searches again each
 * cycle as long as an ident is entered.
 */
#include "fmgs/mcdu/data/RunwayData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "navdata/CRunwayManager.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

constexpr int32_t kRunwayDataFieldTypes[CMcduBasePage::kLskCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const char kRunwayDataLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " IDENT         LS IDENT ", "                        ",
    "                        ", "                        ",
    "                        ", "                        ",
    " LENGTH                 ", "                        ",
    " ELEV                   ", "                        ",
    " CRS                    ", "                        ",
};

constexpr int32_t kIlsColumn = 19;

} // namespace

RunwayData::RunwayData()
    : StoredDataPage("%Z% McduPages QX5284:01 RunwayData.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5284:02 RunwayData.h $Revision: 1.1 $", kRunwayDataFieldTypes)
{
}

void RunwayData::InitLsk()
{
    PointKeysAt(record != nullptr ? &record->RunwayIdentField : nullptr, nullptr);
}

void RunwayData::ShowData()
{
    // Values of an earlier runway may still be in the record; they are not drawn unless an ident
    // is entered.
    if (record == nullptr || !ShowIdent(record->RunwayIdentField, "@@@@", 2)) {
        return;
    }
    ShowLatLong(2, record->RunwayLatitude, record->RunwayLongitude);
    McduTextItem line = Item("", McduColourCode::Green, 1, 3, 0);
    SendFormatted(line, "%d ft", plat::SaturateToInt(record->RunwayLength));
    // LookUp copies no elevation, so this line is a fixed row of dashes.
    SendText(Item("----", McduColourCode::Green, 1, 4, 0));
    line.Row = 5;
    // Width four and a trailing blank: a course of 90 gives "  90 ".
    SendFormatted(line, "% 4d ", plat::SaturateToInt(record->RunwayCourse));
    const EntryText ils(record->RunwayIlsIdent, sizeof(record->RunwayIlsIdent));
    SendText(Item(ils.Get(), McduColourCode::Green, 1, 0, kIlsColumn));
}

void RunwayData::LookUp()
{
    FmgsTextField& field = record->RunwayIdentField;
    if (field.Entered == 0) {
        return;
    }
    const EntryText key(field.Text, sizeof(field.Text));
    RunwayRecord runway{};
    // Without a runway manager the index is -1, and the test below then stops before it uses the
    // pointer.
    const int32_t index = runwayManager != nullptr ? runwayManager->FindRunway(key.Get()) : -1;
    if (index < 0 || !runwayManager->GetRunway(index, &runway)) {
        // Takes back the entered mark, so the next cycle shows boxes again and the search is not
        // repeated.
        RefuseIdent(field);
        return;
    }
    // The database length is in metres and the record holds feet: 3000 m is stored as about
    // 9842.5.
    record->RunwayLength = runway.Length * kMetresToFeet;
    record->RunwayCourse = runway.Course;
    record->RunwayLatitude = runway.Latitude;
    record->RunwayLongitude = runway.Longitude;
    SafeCopy(record->RunwayIlsIdent, runway.IlsIdentifier, sizeof(record->RunwayIlsIdent));
}

int32_t RunwayData::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    RunCycle(key, scratchpadText, pageId, "RUNWAY", kRunwayDataLabels);
    return pageId;
}
