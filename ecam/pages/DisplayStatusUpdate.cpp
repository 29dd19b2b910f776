#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayStatus.h"

#include <cstring>

namespace {
constexpr uint32_t kGreenCode = 4;
constexpr uint32_t kWhiteCode = 5;
constexpr int32_t kApproachLines = 3;
const char* const kApproachTexts[kApproachLines] = {"CAT 1 ONLY", "CAT 2 ONLY", "CAT 3 SINGLE ONLY"};

plat::Colour LeadColourOf(uint32_t code)
{
    return code == 1 ? EcamRed : code == 2 ? EcamAmber : EcamCyan;
}

EcamLineRecord GreenLine(const char* text)
{
    EcamLineRecord line{};
    std::memcpy(line.Text, text, std::strlen(text));
    line.ColourCode = kGreenCode;
    return line;
}

// A host text of a field of the size, terminated for drawing.
struct BoundedText {
    char Text[EcamLineRecord::kTextSize + 1] = {};
    BoundedText(const char* field, size_t size) { std::memcpy(Text, field, strnlen(field, size)); }
};
} // namespace

void DisplayStatus::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    TakeRecords();
    Title.DrawTitle("STATUS", true);
    Separator.DrawIfThick(EcamWhite, true, true);
    DrawLeadLine(InopCopy);
    DrawInopSys(InopCopy);
    LineCount = 0;
    ShowLimitations(StatusCopy);
    ShowProcedures(StatusCopy);
    ShowInformation(StatusCopy);
    ShowCancelledCautions(StatusCopy);
}

// Kind 0 replaces the INOP SYS copy, kind 1 the left column's; any other kind neither.
void DisplayStatus::TakeRecords()
{
    const SdStatusView& view = SharedRecord->cockpit.SdPageData.Status;
    if (view.Kind == SdStatusView::kInopKind) {
        std::memcpy(static_cast<void*>(&InopCopy), &view.Inop, sizeof(InopCopy));
    } else if (view.Kind == SdStatusView::kStatusKind) {
        std::memcpy(static_cast<void*>(&StatusCopy), &view.Status, sizeof(StatusCopy));
    }
}

void DisplayStatus::AddLine(const EcamLineRecord& record)
{
    const size_t length = strnlen(record.Text, EcamLineRecord::kTextSize);
    size_t first = 0;
    while (first < length && record.Text[first] == ' ') {
        ++first;
    }
    if (first == length || LineCount >= kLineLimit) {
        return;
    }
    Lines[LineCount].DrawRecord(record);
    ++LineCount;
}

void DisplayStatus::AddBlankLine() { ++LineCount; }

void DisplayStatus::ShowLimitations(const StatusRecord& record)
{
    ClearSlots();
    FillLimitations(record.LimitationCode);
    for (int k = 0; k < kLimitationSlots; ++k) {
        AddLine(Slots[k]);
    }
    AddBlankLine();
}

void DisplayStatus::ShowProcedures(const StatusRecord& record)
{
    ClearSlots();
    AppProc = 0;
    ProcedureMask = 0;
    FillProcedure(record.ProcedureCode);
    if (AppProc != 0 && LineCount >= 0 && LineCount < kLineItems) {
        Lines[LineCount].DrawText("APP_PROC", EcamLineRecord::kUnderline, kWhiteCode);
    }
    const bool masked = ProcedureMask != 0 && record.MaskCode == record.ProcedureCode && record.MaskValid != 0;
    for (int k = 0; k < kProcedureSlots; ++k) {
        if (!masked || record.ProcedureMask[k] != 0) {
            AddLine(Slots[k]);
        }
    }
    AddBlankLine();
}

void DisplayStatus::ShowInformation(const StatusRecord& record)
{
    ClearSlots();
    FillInformation(record.InformationCode);
    for (int k = 0; k < kInformationSlots; ++k) {
        if (InformationMask == 0 || record.InformationMask[k] != 0) {
            AddLine(Slots[k]);
        }
    }
    if (record.ApproachCapability >= 1 && record.ApproachCapability <= kApproachLines) {
        AddLine(GreenLine(kApproachTexts[record.ApproachCapability - 1]));
    }
    if (record.AlternateLaw != 0) {
        AddLine(GreenLine(record.ProtectionsLost != 0 ? "ALTN LAW : PROT LOST" : "ALTN LAW : REDUCED PROT"));
        AddLine(GreenLine("WHEN L/G DN:DIRECT LAW"));
    }
    AddBlankLine();
}

void DisplayStatus::ShowCancelledCautions(const StatusRecord& record)
{
    if (record.Cautions[0][0] == '\0') {
        return;
    }
    if (LineCount >= 0 && LineCount < kLineItems) {
        Lines[LineCount].DrawPlainText("CANCELLED CAUTION", kWhiteCode);
        ++LineCount;
    }
    for (const auto& caution : record.Cautions) {
        if (LineCount < kLineLimit) {
            Lines[LineCount].DrawPlainText(BoundedText(caution, sizeof(caution)).Text, kWhiteCode);
            ++LineCount;
        }
    }
}

void DisplayStatus::DrawRowText(int32_t row, const char* text, int32_t size, plat::Colour colour)
{
    if (row < 0 || row >= kRows) {
        return;
    }
    char bounded[StatusInopEntry::kTextSize + 1] = {};
    std::memcpy(bounded, text, strnlen(text, static_cast<size_t>(size)));
    Surface->DrawTextAtPoint(&Rows[row], bounded, EcamBlack, colour, kFont);
}

void DisplayStatus::DrawLeadLine(const StatusInopRecord& record)
{
    RowOffset = record.LeadPresent != 0 ? 1 : 0;
    if (record.LeadPresent != 0 && record.Page == 0) {
        DrawRowText(0, record.LeadText, StatusInopRecord::kLeadTextSize, LeadColourOf(record.LeadColour));
    }
}

void DisplayStatus::DrawInopSys(const StatusInopRecord& record)
{
    Surface->DrawTextAtPoint(&Heading, "INOP SYS", EcamBlack, EcamWhite, kFont);
    Surface->DrawLine(&Underline, 1, EcamWhite);
    EntryDrawn = 0;
    for (int i = 0; i < kRows && i < record.Count; ++i) {
        const bool last = i == kRows - 1;
        const uint32_t shown = last ? record.LastShown : record.Entries[i].Shown;
        if (shown == 0) {
            continue;
        }
        const char* text = last ? record.LastText : record.Entries[i].Text;
        DrawRowText(i + RowOffset, text, last ? StatusInopRecord::kLastTextSize : StatusInopEntry::kTextSize, EcamAmber);
        EntryDrawn = 1;
    }
    if (record.Page != record.LastPage && record.Count != 0 && EntryDrawn != 0) {
        Arrow.SetType(SystemTriangle::FilledDown);
        Arrow.Draw(EcamGreen);
        Surface->DrawLine(&Stem, PenWidth, EcamGreen);
    }
}
