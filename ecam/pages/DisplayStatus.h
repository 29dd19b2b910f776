#pragma once
// The STATUS page of the system display (page 19). The left column is one list of up to 22 ECAM
// lines: the limitations, a blank line, the procedure under "APP_PROC", a blank line, the
// information lines with the approach capability and the law lines, a blank line and the
// cancelled cautions. The host sends codes for the first three sections; the page turns each code
// into its fixed lines from its three text tables (DisplayStatusLimitations.cpp,
// DisplayStatusProcedures.cpp, DisplayStatusInformation.cpp). The right column lists the
// inoperative systems under "INOP SYS", with an optional lead line and a green arrow when the list
// goes on on a further page.
//
// The page-data block carries one of two records, told apart by its kind word; the page keeps a
// copy of each and replaces a copy only when a block of its kind arrives, so the host may send
// them in turn.
//
// As the page has it: the list stops at 21 lines and only "CANCELLED CAUTION" may take the 22nd
// item (when the count is exactly 21); lines beyond the limit are dropped without a mark.
// Information code 14 and the law lines may show the same two lines twice. Trailing blanks and
// tabs stay in the table texts; a tab is measured and drawn like any other character.
//
// Host texts are read bounded by their fields: the lead line by its 16 bytes, entries 0 to 14 by
// their 20, entry 15 by the 16 bytes of the copy; a text that fills its field is shown whole.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/DisplayBlocks.h"
#include "base/record/SdPageData.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"
#include "ecam/pages/DisplayEcamLine.h"

#include <cstddef>
#include <cstdint>

struct GenericSimSharedMemory;
struct StatusTableLine;

class DisplayStatus {
public:
    static constexpr int kLineItems = 22;
    static constexpr int kLineLimit = 21;
    static constexpr int kSlots = 22;
    static constexpr int kRows = StatusInopRecord::kEntries;
    static constexpr int32_t kLineChars = 24;
    static constexpr int32_t kFont = 213;
    static constexpr int32_t kStemLength = 20;
    static constexpr int kLimitationSlots = 5;
    static constexpr int kProcedureSlots = 12;
    static constexpr int kInformationSlots = 5;

    DisplayStatus();
    ~DisplayStatus();
    DisplayStatus(const DisplayStatus&) = delete;
    DisplayStatus& operator=(const DisplayStatus&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, then the layout; row offset 0.
    void Initialise(const DisplayContext& context);
    // One frame; nothing before Initialise.
    void Update();

    // Draws the record on the line item of the count and counts it, when its text after leading
    // blanks is not empty and the count is below 21.
    void AddLine(const EcamLineRecord& record);
    void ShowLimitations(const StatusRecord& record);
    void ShowProcedures(const StatusRecord& record);
    void ShowInformation(const StatusRecord& record);
    void ShowCancelledCautions(const StatusRecord& record);
    void DrawLeadLine(const StatusInopRecord& record);
    void DrawInopSys(const StatusInopRecord& record);

    // The text tables: each writes the slots and flags of the code's row, nothing for any other
    // code. FillInformation first clears the information-mask flag.
    void FillLimitations(int32_t code);
    void FillProcedure(int32_t code);
    void FillInformation(int32_t code);

    // The table slots, flags and counts as the last frame (or the last Fill) left them.
    const EcamLineRecord& GetSlot(int k) const { return Slots[k >= 0 && k < kSlots ? k : 0]; }
    void ClearSlots();
    bool HasAppProc() const { return AppProc != 0; }
    bool HasProcedureMask() const { return ProcedureMask != 0; }
    bool HasInformationMask() const { return InformationMask != 0; }
    bool WasEntryDrawn() const { return EntryDrawn != 0; }
    int32_t GetLineCount() const { return LineCount; }
    int32_t GetRowOffset() const { return RowOffset; }
    const StatusInopRecord& GetInopCopy() const { return InopCopy; }
    const StatusRecord& GetStatusCopy() const { return StatusCopy; }
    const DisplayEcamLine& GetLine(int k) const { return Lines[k >= 0 && k < kLineItems ? k : 0]; }
    plat::Point GetRow(int i) const { return Rows[i >= 0 && i < kRows ? i : 0]; }
    plat::Point GetHeadingPoint() const { return Heading; }
    const LineRecord& GetUnderline() const { return Underline; }
    const SystemLine& GetSeparator() const { return Separator; }
    const SystemTriangle& GetArrow() const { return Arrow; }
    const LineRecord& GetStem() const { return Stem; }
    int32_t GetPenWidth() const { return PenWidth; }

private:
    // DisplayStatusInit.cpp
    void PlaceColumn(const DisplayContext& context);
    void PlaceLines(const DisplayContext& context);
    void PlaceArrow(const DisplayContext& context);
    // DisplayStatusUpdate.cpp
    void TakeRecords();
    void DrawRowText(int32_t row, const char* text, int32_t size, plat::Colour colour);
    // DisplayStatus.cpp
    // Writes the lines of the code's row; false when the table has none.
    bool FillFromTable(const StatusTableLine* table, size_t count, int32_t code);
    void AddBlankLine();

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    uint8_t EntryDrawn = 0;
    StatusInopRecord InopCopy;
    StatusRecord StatusCopy;
    SdTitle Title;
    SystemLine Separator;
    DisplayEcamLine Lines[kLineItems];
    plat::Point Rows[kRows];
    plat::Point Heading;
    LineRecord Underline;
    int32_t RowOffset = 0;
    uint8_t AppProc = 0;
    uint8_t ProcedureMask = 0;
    uint8_t InformationMask = 0;
    EcamLineRecord Slots[kSlots];
    int32_t LineCount = 0;
    SystemTriangle Arrow;
    LineRecord Stem;
    int32_t PenWidth = 0;
};
