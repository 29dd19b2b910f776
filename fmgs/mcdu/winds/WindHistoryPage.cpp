// HISTORY WIND: the winds of the last descent, handed from one flight to the next.
#include "fmgs/mcdu/winds/WindHistoryPage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"

#include <cstring>

namespace {

constexpr int32_t kWindHistoryPageFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPageAlways, CMcduBasePage::FieldGoToPageAlways,
};
constexpr int32_t kClimbKey = 6;    // LSK 6L
// This key has two effects in one press: Update copies the winds, and the target table then leads
// to the climb page.
constexpr int32_t kInsertKey = 12;  // LSK 6R: INSERT, then CLIMB WIND

struct DefaultWind {
    double Direction;  // towards, degrees
    double Speed;      // m/s
    double Altitude;   // m
    const char* Text;
};
// 230/20 kt at 5,000 ft, 235/28 kt at 15,000 ft, 235/33 kt at 25,000 ft (winds from).
constexpr DefaultWind kDefaultWinds[] = {
    {50.0, 10.288912667709276, 1524.0000000060961, "FL050"},
    {55.0, 14.404477734792986, 4572.000000018288, "FL150"},
    {55.0, 16.976705901720305, 7620.00000003048, "FL250"},
};
// As the page has always started: a count one below the three winds still shows all three.
constexpr int32_t kDefaultCount = 2;

const char kWindHistoryPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "<CLIMB WIND      INSERT*",
};

} // namespace

WindHistoryPage::WindHistoryPage()
    : WindPage("%Z% McduPages QX5244:01 WindHistoryPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kWindHistoryPageFieldTypes, sizeof(fieldTypes));
    SetDefaultHistory();
}

// Fills the first three entries and leaves the others as they were, which at construction means
// zeroed and not valid. Entered stays 0 to tell these winds from typed ones, which InsertWind
// marks with 1.
void WindHistoryPage::SetDefaultHistory()
{
    int32_t i = 0;
    for (const DefaultWind& wind : kDefaultWinds) {
        WindEntry& entry = history[i++];
        entry.WindToDirection = wind.Direction;
        entry.Speed = wind.Speed;
        entry.Altitude = wind.Altitude;
        SafeCopy(entry.AltitudeText, wind.Text, sizeof(entry.AltitudeText));
        entry.Valid = 1;
        entry.Entered = 0;
    }
    historyCount = kDefaultCount;
}

// The page's own copy is the master and list 3 of the record is what ShowHistoryWind draws, so a
// change to the copy shows only after this call. Without a record nothing is written and the copy
// is kept.
void WindHistoryPage::SetHistory()
{
    if (record == nullptr) {
        return;
    }
    std::memcpy(record->WindLists[kHistoryList], history, sizeof(history));
    record->WindCount[kHistoryList] = historyCount;
}

void WindHistoryPage::TakeDescentWinds()
{
    if (record == nullptr) {
        return;
    }
    // The whole list is taken, empty entries included, together with its count, because ShowWind
    // decides by the count which rows to draw. The previous history is overwritten even when the
    // descent list is empty.
    std::memcpy(history, record->WindLists[kDescentList], sizeof(history));
    historyCount = record->WindCount[kDescentList];
    SetHistory();
}

void WindHistoryPage::InitLsk()
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    // Both keys lead to the climb page of the active plan.
    targets[kClimbKey] = static_cast<int32_t>(McduPageId::WindClimbPage);
    targets[kInsertKey] = static_cast<int32_t>(McduPageId::WindClimbPage);
    tablesSet = 1;
}

void WindHistoryPage::ShowLabels()
{
    SendLabels(kWindHistoryPageLabels, McduColourCode::White);
}

void WindHistoryPage::ShowData()
{
    for (int32_t row = 0; row < kEntries; ++row) {
        ShowHistoryWind(row);
    }
}

int32_t WindHistoryPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    if (tablesSet == 0) {
        // List 3 must be filled before ShowData reads it further down. Later cycles skip this, so
        // the record is not rewritten each time the page is drawn.
        SetHistory();
        InitLsk();
    }
    ShowTitle();
    ShowLabels();
    ShowData();
    SetScratchPad(entry);
    // The copy has to come before FinishCycle, which clears the press latch and changes the page.
    // The latch limits it to the first cycle of a press, so holding the key does not copy again.
    // All five climb entries and their count are replaced, including winds the crew had typed
    // there.
    if (key == kInsertKey && pressLatch != 0 && record != nullptr) {
        std::memcpy(record->WindLists[kClimbList], history, sizeof(history));
        record->WindCount[kClimbList] = historyCount;
    }
    return FinishCycle(key, entry, currentId);
}
