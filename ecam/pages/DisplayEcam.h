#pragma once
// The warning and memo area in the lower part of the E/WD: two columns of ECAM text lines either
// side of a vertical separator, the green overflow arrow, the status reminder "STS" and the
// flashing advisory reminder "ADV". The host writes the texts and reminder flags into the two
// message blocks of the shared record (left and right column); the area keeps a copy of each,
// refreshed one column per call, and draws both copies every time.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "ecam/items/SystemTriangle.h"
#include "ecam/pages/DisplayEcamLine.h"

#include <cstdint>

class DisplayEcam : public BaseDisplayHead {
public:
    static constexpr int kColumns = 2;
    static constexpr int kItemsPerColumn = EcamMessageBlock::kLineSlots;
    // Line item 7 of each column is never used.
    static constexpr int kShownLines = kItemsPerColumn - 1;
    static constexpr int32_t kReminderTextSize = 4;

    DisplayEcam();

    static void RegisterRevision();
    // The memo area, the frame lines, the line items, the arrow and the reminder anchors from the
    // E/WD's area; nothing is drawn before.
    void Initialise(const DisplayContext& context);
    // Types 10 to 13 draw the separator's extension above the area.
    void SetAircraftType(int32_t type) { BaseDisplayHead::SetAircraftType(type); }
    // Column 0 (left) or 1: copies the block into that column's copy, then draws; any other column
    // or a null block does nothing at all.
    void SetMessages(int32_t column, const EcamMessageBlock* block);
    void Draw();

    bool IsInitialised() const { return Initialised != 0; }
    const EcamMessageBlock& GetCopy(int column) const { return Copies[Column(column)]; }
    // Column 0 items 0..7, then column 1's.
    const DisplayEcamLine& GetLine(int column, int item) const;
    const LineRecord& GetTopBorder() const { return TopBorder; }
    const LineRecord& GetSeparator() const { return Separator; }
    const LineRecord& GetExtension() const { return Extension; }
    const LineRecord& GetStem() const { return Stem; }
    const plat::Rect& GetGap() const { return Gap; }
    int32_t GetSeparatorStop() const { return SeparatorStop; }
    int32_t GetPenWidth() const { return PenWidth; }
    plat::Point GetStsAnchor() const { return StsAnchor; }
    plat::Point GetAdvAnchor() const { return AdvAnchor; }
    const SystemTriangle& GetArrow() const { return Arrow; }

private:
    static int Column(int column) { return column == 0 ? 0 : 1; }
    void PlaceLines(const DisplayContext& context);
    void PlaceArrow(const DisplayContext& context);
    void DrawFrameLines();
    void DrawColumn(int column);
    void DrawReminder(const plat::Point& anchor, const char* text);

    uint8_t Initialised = 0;
    GenericSimSharedMemory* SharedRecord = nullptr;
    EcamMessageBlock Copies[kColumns];
    int32_t PenWidth = 0;
    int32_t SeparatorStop = 0;
    double DisplayHeight = 0.0;
    double DisplayWidth = 0.0;
    double MemoTop = 0.0;
    double MemoHeight = 0.0;
    // The slots shown on each column's items, in order; null past the last.
    const EcamLineRecord* Shown[kColumns][kItemsPerColumn] = {};
    DisplayEcamLine Lines[kColumns][kItemsPerColumn];
    LineRecord TopBorder;
    LineRecord Separator;
    LineRecord Extension;
    plat::Rect Gap;
    SystemTriangle Arrow;
    LineRecord Stem;
    plat::Point StsAnchor;
    plat::Point AdvAnchor;
    TextRecord Reminder;
};
