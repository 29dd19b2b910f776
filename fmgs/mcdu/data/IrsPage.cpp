/*
 * Shows one inertial system at a time from a snapshot of all three, live or frozen. Each Update
 * first unfreezes on arrival, then draws, and handles the key last, so a key's effect is seen in
 * the next cycle. ShowData renews the snapshot only while it is live, and title and values are
 * both drawn from it. The chosen system is kept in the data record and not in the page, so
 * IrsMonPage can set it beforehand.
 */
#include "fmgs/mcdu/data/IrsPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"
#include "platform/Saturate.h"

namespace {

const char kIrsPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "POSITION                ", "                        ",
    "TTRK                  GS", "                        ",
    "THDG                MHDG", "                        ",
    "WIND         GPIRS ACCUR", "                        ",
    "GPIRS POSITION          ", "                        ",
    "                        ", "               NEXT IRS>",
};

// In the order of IrsSelected, which is used as the index.
const char* const kTitles[IrsSnapshot::kIrsCount] = {"IRS L", "IRS R", "IRS C"};

constexpr int32_t kFreezeKey = 6;
constexpr int32_t kNextIrsKey = 12;
constexpr uint8_t kLarge = 1;

} // namespace

IrsPage::IrsPage()
    : CMcduBasePage("%Z% McduPages QX5421:01 IrsPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5421:02 IrsPage.h $Revision: 1.1 $")
{
}

// No key has a target: 6L and 6R are handled in Update itself, after HandleKey.
void IrsPage::InitLsk()
{
    ClearKeyTables();
    snapshot.Frozen = 0;
    tablesSet = 1;
}

int32_t IrsPage::SelectedIrs() const
{
    // A null record also gives 0, so the result is always a valid index for kTitles and the
    // snapshot. The stored value is not corrected here.
    const uint32_t selected = record != nullptr ? record->IrsSelected : 0;
    return selected < static_cast<uint32_t>(IrsSnapshot::kIrsCount) ? static_cast<int32_t>(selected) : 0;
}

int32_t IrsPage::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    // A different previous page means that this one has just been entered, so an old freeze is
    // dropped before anything is drawn.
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
        if (key == kNextIrsKey && record != nullptr) {
            // Steps 0, 1, 2 and back to 0. Going through SelectedIrs makes an out-of-range value
            // count as 0, so the step then stores 1.
            record->IrsSelected = static_cast<uint32_t>((SelectedIrs() + 1) % IrsSnapshot::kIrsCount);
        }
        // No key unfreezes: leaving the page does.
        if (key == kFreezeKey) {
            // ShowData has already run in this cycle, so the copy it took is the one that stays on
            // the display.
            snapshot.Frozen = 1;
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

void IrsPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    // All three systems are copied together, so 6R still steps through them while frozen and each
    // shows the same moment.
    if (snapshot.Frozen == 0) {
        snapshot.Take(*record);
    }
    const int32_t selected = SelectedIrs();
    ShowTitle(selected);
    SendLabels(kIrsPageLabels, McduColourCode::White);
    // The prompt goes away once frozen, when pressing 6L again would change nothing.
    if (snapshot.Frozen == 0) {
        McduTextItem prompt = Item("", McduColourCode::White, kLarge, 5, 0);
        SendFormatted(prompt, "%cFREEZE", '{');
    }
    ShowValues(snapshot.Irs[selected]);
}

void IrsPage::ShowTitle(int32_t selected)
{
    // The live title is the name alone. The frozen one moves the name to column 6 to make room for
    // AT and the time at which the snapshot was taken.
    const McduTextItem name = Item(kTitles[selected], McduColourCode::White, kLarge, 0, 0);
    if (snapshot.Frozen == 0) {
        SendTitle(name);
        return;
    }
    SendTitleAt(6, name);
    AddToTitle(Item("AT", McduColourCode::White, 0, 0, 13));
    AddToTitle(Item(FormatHoursMinutes(snapshot.Time), McduColourCode::Green, kLarge, 0, 16));
}

// Every value in green, or its placeholder in white while the IRS is not usable (no navigation
// solution, or still aligning) or the value's own flag is clear.
void IrsPage::ShowValues(const FmgsIrsRecord& irs)
{
    const bool usable = irs.NavValid != 0 && irs.Aligning == 0;
    // The position needs its own flag as well as a usable system. Ground speed and heading below
    // depend on usable alone.
    const bool position = usable && irs.PositionValid != 0;
    auto show = [this](bool valid, int32_t row, int32_t column, const char* placeholder, const char* format,
                       int32_t value) {
        if (!valid) {
            SendText(Item(placeholder, McduColourCode::White, kLarge, row, column));
            return;
        }
        McduTextItem item = Item("", McduColourCode::Green, kLarge, row, column);
        SendFormatted(item, format, value);
    };
    char text[IrsSnapshot::kPositionTextSize];
    IrsSnapshot::FormatPosition(text, irs.Latitude, irs.Longitude);
    SendText(Item(position ? text : "------", position ? McduColourCode::Green : McduColourCode::White, kLarge, 0, 0));

    const int32_t track = plat::SaturateToInt(Angle180To360(irs.TrueTrack));
    const int32_t heading = plat::SaturateToInt(Angle180To360(irs.TrueHeading));
    show(usable && irs.TrackValid != 0, 1, 0, "---", "%03d", track);
    show(usable, 1, 21, "---", "%-3d", plat::SaturateToInt(irs.GroundSpeed * kMsToKnots));
    show(usable, 2, 0, "---", "%03d", heading);
    show(usable, 2, 21, "---", "%03d", heading);

    // This line is the aircraft position from the snapshot, not that of the system, yet it is
    // dashed under the same condition as the first line.
    IrsSnapshot::FormatPosition(text, snapshot.Latitude, snapshot.Longitude);
    SendText(Item(position ? text : "------", position ? McduColourCode::Green : McduColourCode::White, kLarge, 4, 0));
}
