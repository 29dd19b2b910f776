// GPS MONITOR: both receivers show the aircraft state of the data record.
#include "fmgs/mcdu/data/GpsPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "platform/Saturate.h"

namespace {

// Captions and data lines alternate. Rows 0 to 2 belong to GPS1 and rows 3 to 5 to GPS2 with the
// same captions, which is why ShowReceiver can draw both from a first row alone.
const char kGpsPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "GPS1 POSITION           ", "                        ", "TTRK       UTC        GS", "                        ",
    "MERIT  GPS ALT  MODE/SAT", "                        ", "GPS2 POSITION           ", "                        ",
    "TTRK       UTC        GS", "                        ", "MERIT  GPS ALT  MODE/SAT", "                        ",
};
constexpr int32_t kSecondReceiverRow = 3;
constexpr int32_t kTimeSize = 9;  // HH:MM:SS

} // namespace

GpsPage::GpsPage()
    : CMcduBasePage("%Z% McduPages QX5245:01 GpsPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

// Every target is 0 and no key refers to a record field, so the line-select keys neither open a
// page nor take an entry. Setting tablesSet keeps Update from running this again.
void GpsPage::InitLsk()
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    for (int32_t& target : targets) {
        target = 0;
    }
    tablesSet = 1;
}

void GpsPage::ShowTitle()
{
    SendTitle(Item("GPS MONITOR", McduColourCode::White, 1, 0, 0));
}

void GpsPage::ShowLabels()
{
    SendLabels(kGpsPageLabels, McduColourCode::White);
}

// Fills three rows from firstRow on: position, then track, time and ground speed, then merit,
// altitude and mode. The columns are chosen to sit under the captions of kGpsPageLabels. The
// caller must have checked record, which is used here without a test.
void GpsPage::ShowReceiver(int32_t firstRow)
{
    const FmgsHostInputs& host = record->HostInputs;
    char latitude[kTextSize]{};
    char longitude[kTextSize]{};
    FormatLatLong(latitude, host.AircraftLatitude, 0);
    FormatLatLong(longitude, host.AircraftLongitude, 1);
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%s %s", latitude, longitude);
    SendText(Item(text, McduColourCode::Green, 0, firstRow, 0));

    SafeSprintf(text, sizeof(text), "%03d", plat::SaturateToInt(Angle180To360(host.AircraftTrack)));
    SendText(Item(text, McduColourCode::Green, 0, firstRow + 1, 0));
    char utc[kTimeSize];
    // The buffer holds the eight characters of HH:MM:SS and the terminator.
    SafeCopy(utc, FormatHoursMinutesSeconds(host.CurrentTime), sizeof(utc));
    SendText(Item(utc, McduColourCode::Green, 0, firstRow + 1, 8));
    SafeSprintf(text, sizeof(text), "%-3d", plat::SaturateToInt(host.GroundSpeed * kMsToKnots));
    SendText(Item(text, McduColourCode::Green, 0, firstRow + 1, 21));

    // The merit here and the mode below are fixed texts; nothing in the record changes them.
    SendText(Item("100M", McduColourCode::Green, 0, firstRow + 2, 0));
    // The record holds metres and the page shows feet: 3000 m appears as about 9843.
    SafeSprintf(text, sizeof(text), "%6.0f", static_cast<double>(host.AircraftAltitude) * kMetresToFeet);
    SendText(Item(text, McduColourCode::Green, 0, firstRow + 2, 8));
    SendText(Item("NAV/7", McduColourCode::Green, 0, firstRow + 2, 16));
}

void GpsPage::ShowData()
{
    // Without a data record the title and captions still appear, with the value lines left unsent.
    if (record == nullptr) {
        return;
    }
    ShowReceiver(0);
    ShowReceiver(kSecondReceiverRow);
}

int32_t GpsPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    if (tablesSet == 0) {
        InitLsk();
    }
    ShowTitle();
    ShowLabels();
    ShowData();
    SetScratchPad(entry);
    // While the latch is closed the key is ignored and the page stays as it is; a cycle with key 0
    // opens it again.
    const int32_t next = pressLatch != 0 ? HandleKey(key, fields, targets, currentId) : currentId;
    pressLatch = key == 0 ? 1 : 0;
    return next;
}
