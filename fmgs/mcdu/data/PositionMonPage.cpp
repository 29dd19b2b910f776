/*
 * Compares the flight-management position with the mean of the usable IRSs and with each IRS by
 * itself. Drawing reads an IrsSnapshot rather than the data record: while live, ShowData takes a
 * new snapshot each cycle, and while frozen it goes on drawing the last one. Update drops a freeze
 * left from an earlier visit, draws, and then looks at the key.
 */
#include "fmgs/mcdu/data/PositionMonPage.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/GenericSimSharedMemory.h"

namespace {

const char kPositionMonPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "FMGEC1                  ", "                        ",
    "FMGEC2                  ", "                        ",
    "GPIRS                   ", "                        ",
    "MIX IRS                 ", "                        ",
    " IRS1    IRS2    IRS3   ", "                        ",
    "                        ", "                        ",
};

constexpr int32_t kPositionMonPageFreezeKey = 6;
constexpr uint8_t kPositionMonPageLarge = 1;

// Both flags are needed; the mean and the distance line share this test, so an IRS left out of one
// is left out of the other.
bool IsUsable(const FmgsIrsRecord& irs) { return irs.PositionValid != 0 && irs.NavValid != 0; }

} // namespace

PositionMonPage::PositionMonPage()
    : CMcduBasePage("%Z% McduPages QX5419:01 PositionMonPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5419:02 PositionMonPage.h $Revision: 1.1 $")
{
}

void PositionMonPage::InitLsk()
{
    ClearKeyTables();
    tablesSet = 1;
}

int32_t PositionMonPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    // Must come before ShowData, so that the first cycle after arriving from another page already
    // takes a new snapshot.
    if (GetPreviousPageId() != pageId) {
        snapshot.Frozen = 0;
    }
    if (tablesSet == 0) {
        InitialiseKeysAndSelection();
    }
    ShowData();
    SetScratchPad(scratchpadText);
    int32_t next = pageId;
    if (keyReleased != 0) {
        next = HandleKey(key, fields, targets, pageId);
        // Shown from the next cycle: this one is drawn already.
        if (key == kPositionMonPageFreezeKey) {
            snapshot.Frozen = snapshot.Frozen != 0 ? 0 : 1;
        }
    }
    // Re-arms on a cycle without a key, so holding 6L toggles the freeze once and not on every
    // cycle.
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

void PositionMonPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    if (snapshot.Frozen == 0) {
        snapshot.Take(*record);
    }
    ShowTitle();
    SendLabels(kPositionMonPageLabels, McduColourCode::White);
    McduTextItem prompt = Item("", McduColourCode::White, kPositionMonPageLarge, 5, 0);
    // The prompt names what the key will do next, not the present state.
    SendFormatted(prompt, snapshot.Frozen != 0 ? "%cUNFREEZE" : "%cFREEZE", '{');
    char position[IrsSnapshot::kPositionTextSize];
    IrsSnapshot::FormatPosition(position, snapshot.Latitude, snapshot.Longitude);
    for (int32_t row = 0; row < 3; ++row) {
        SendGreenText(row, 0, position);
    }
    ShowMixIrs();
    ShowIrsDistances();
}

void PositionMonPage::ShowTitle()
{
    if (snapshot.Frozen == 0) {
        SendTitle(Item("POSITION MONITOR", McduColourCode::White, kPositionMonPageLarge, 0, 0));
        return;
    }
    SendTitleAt(0, Item("POSITION FROZEN", McduColourCode::White, kPositionMonPageLarge, 0, 0));
    AddToTitle(Item("AT", McduColourCode::White, 0, 0, 16));
    // The time comes from the snapshot and so stands still with the positions.
    AddToTitle(Item(FormatHoursMinutes(snapshot.Time), McduColourCode::Green, kPositionMonPageLarge, 0, 19));
}

// A plain mean of the degree values of the usable IRSs.
void PositionMonPage::ShowMixIrs()
{
    double latitude = 0.0;
    double longitude = 0.0;
    int32_t usable = 0;
    for (const FmgsIrsRecord& irs : snapshot.Irs) {
        if (IsUsable(irs)) {
            latitude += irs.Latitude;
            longitude += irs.Longitude;
            ++usable;
        }
    }
    // Dashes when no IRS is usable, which also keeps the division below from having a zero
    // divisor. With two usable latitudes of 48.0 and 48.2 the mean is 96.2 / 2 = 48.1.
    if (usable == 0) {
        SendText(Item("---- -----", McduColourCode::Cyan, kPositionMonPageLarge, 3, 0));
        return;
    }
    char position[IrsSnapshot::kPositionTextSize];
    IrsSnapshot::FormatPosition(position, latitude / usable, longitude / usable);
    SendGreenText(3, 0, position);
}

void PositionMonPage::ShowIrsDistances()
{
    // GeoPosition takes longitude first, then latitude.
    const GeoPosition aircraft{snapshot.Longitude, snapshot.Latitude, 0.0};
    for (int32_t i = 0; i < IrsSnapshot::kIrsCount; ++i) {
        const FmgsIrsRecord& irs = snapshot.Irs[i];
        // Cells of eight columns start at 0, 8 and 16, under IRS1, IRS2 and IRS3.
        const int32_t column = 8 * i;
        if (IsUsable(irs)) {
            const double nm = GreatCircleDistance(aircraft, GeoPosition{irs.Longitude, irs.Latitude, 0.0}) * kMetresToNm;
            McduTextItem item = Item("", McduColourCode::Green, kPositionMonPageLarge, 4, column);
            SendFormatted(item, "NAV %3.1f", nm);
        } else {
            SendGreenText(4, column, "NAV");
            SendText(Item("----", McduColourCode::Cyan, kPositionMonPageLarge, 4, column + 4));
        }
    }
}
