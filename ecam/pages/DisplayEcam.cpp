#include "ecam/pages/DisplayEcam.h"

#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayEcam QX-P-0001-03-8010 DisplayEcam.cpp $Revision: 1.1 $",
    "%Z% DisplayEcam QX-P-0001-03-8010 DisplayEcam.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayEcam", kRevisions);

int32_t Trunc(double value) { return plat::SaturateToInt(std::trunc(value)); }

// Line items: page percent of the area's first line, the memo area's bottom and the item height.
constexpr double kFirstLine = 70.0;
constexpr double kLastLineEnd = 105.0;
constexpr double kLineHeight = 30.0 / 8.0;
constexpr int32_t kLeftChars = 24;
constexpr int32_t kRightChars = 12;
constexpr int32_t kStemLength = 20;
} // namespace

DisplayEcam::DisplayEcam() : Copies{} {}

void DisplayEcam::RegisterRevision() { g_revisions.Register(); }

const DisplayEcamLine& DisplayEcam::GetLine(int column, int item) const
{
    return Lines[Column(column)][item >= 0 && item < kItemsPerColumn ? item : 0];
}

void DisplayEcam::Initialise(const DisplayContext& context)
{
    RegisterRevision();
    SharedRecord = context.SharedRecord;
    const double s = context.Scale;
    const double w = static_cast<double>(context.Right) - context.Left;
    const double h = static_cast<double>(context.Bottom) - context.Top;
    DisplayWidth = w;
    DisplayHeight = h;
    MemoTop = 0.7 * w;
    MemoHeight = 0.3 * w;
    PenWidth = Trunc(15.0 * s);

    // The E/WD area is square: its width sizes the memo area both ways.
    const int32_t left = context.Left;
    const int32_t right = plat::SaturatingAdd(context.Left, Trunc(w));
    const int32_t top = plat::SaturatingAdd(context.Top, Trunc(MemoTop));
    const int32_t bottom = plat::SaturatingAdd(top, Trunc(MemoHeight));
    SetUpArea(context.Surface, left, top, right, bottom);

    const int32_t xs = plat::SaturatingAdd(context.Left, Trunc(0.65 * w));
    TopBorder = LineRecord{left, top, right, top};
    Separator = LineRecord{xs, top, xs, bottom};
    Extension = LineRecord{xs, top, xs, plat::SaturatingAdd(top, -(bottom - top))};
    const int32_t gapX = Trunc(30.0 * s);
    const int32_t gapY = Trunc(15.0 * s);
    Gap = plat::Rect{xs - gapX, top - gapY, xs + gapX, top + gapY};

    PlaceLines(context);
    PlaceArrow(context);

    const int32_t stsHeight = Surface != nullptr ? Surface->GetTextHeight(213, "STS") : 0;
    const int32_t advHeight = Surface != nullptr ? Surface->GetTextHeight(213, "ADV") : 0;
    StsAnchor = plat::Point{xs, bottom - stsHeight + Trunc(10.0 * s)};
    AdvAnchor = plat::Point{xs, top - advHeight + Trunc(10.0 * s)};
    Reminder.Flags = TextCentred | TextBoxed | TextFont160;
    Reminder.Colour = EcamWhite;
    Reminder.LineColour = EcamWhite;
    Reminder.Background = EcamBlack;

    for (auto& column : Shown) {
        for (const EcamLineRecord*& slot : column) {
            slot = nullptr;
        }
    }
    Initialised = 1;
}

void DisplayEcam::PlaceLines(const DisplayContext& context)
{
    const double s = context.Scale;
    double pitch = DisplayHeight != 0.0 ? (0.3 * DisplayWidth / 8.0) / DisplayHeight * 100.0 + 0.5 : 0.5;
    const double y0 = kFirstLine + 2.0 * s;
    const double end = y0 + 8.0 * (0.5 * s + pitch);
    if (end > kLastLineEnd) {
        pitch -= (end - kLastLineEnd) / 8.0;
    }
    // The right column starts clear of the STS box centred on the separator (its half width and
    // its pen), whatever the font sizes.
    double rightGap = 3.0 * s;
    if (context.Surface != nullptr && DisplayWidth > 0.0) {
        const double half = context.Surface->GetTextWidth(160, "STS") / 2 + 4;
        rightGap = std::max(rightGap, half * 100.0 / DisplayWidth);
    }
    ItemPlacement p;
    p.Scale = s;
    p.OriginX = context.Left;
    p.OriginY = context.Top;
    p.Surface = context.Surface;
    p.HeightPercent = kLineHeight;
    for (int k = 0; k < kItemsPerColumn; ++k) {
        p.YPercent = y0 + k * (0.5 * s + pitch);
        p.WidthPercent = 65.0 - s;
        p.XPercent = 0.0;
        Lines[0][k].SetMaxChars(kLeftChars);
        Lines[0][k].SetPlacement(p);
        p.WidthPercent = 35.0;
        p.XPercent = 65.0 + rightGap;
        Lines[1][k].SetMaxChars(kRightChars);
        Lines[1][k].SetPlacement(p);
    }
}

void DisplayEcam::PlaceArrow(const DisplayContext& context)
{
    ItemPlacement p;
    p.WidthPercent = 3.0;
    p.HeightPercent = 3.0;
    p.XPercent = 65.0 - 3.0 / 2.0;
    p.YPercent = 98.0;
    p.Scale = context.Scale;
    p.OriginX = context.Left;
    p.OriginY = context.Top;
    p.Surface = context.Surface;
    Arrow.SetPlacement(p);
    plat::Point topCentre;
    Arrow.GetTopCentre(topCentre);
    plat::Point leftCentre;
    Arrow.GetLeftCentre(leftCentre);
    SeparatorStop = topCentre.y;
    Stem = LineRecord{Separator.X1, leftCentre.y, Separator.X1, leftCentre.y - kStemLength};
}

void DisplayEcam::SetMessages(int32_t column, const EcamMessageBlock* block)
{
    if ((column != 0 && column != 1) || block == nullptr) {
        return;
    }
    std::memcpy(&Copies[column], block, sizeof(EcamMessageBlock));
    Draw();
}

void DisplayEcam::Draw()
{
    if (Initialised == 0 || Surface == nullptr) {
        return;
    }
    const EcamMessageBlock& left = Copies[0];
    DrawFrameLines();
    DrawColumn(0);
    DrawColumn(1);
    Surface->FillRectangle(&Gap, EcamBlack);
    if (left.Overflow != 0) {
        Arrow.SetType(SystemTriangle::FilledDown);
        Arrow.Draw(EcamGreen);
        Surface->DrawLine(&Stem, PenWidth, EcamGreen);
    } else if (left.StatusReminder != 0) {
        DrawReminder(StsAnchor, "STS");
    }
    const uint8_t flash = SharedRecord != nullptr ? SharedRecord->control.FlashPhase : 0;
    if (left.Advisory != 0 && flash != 0) {
        DrawReminder(AdvAnchor, "ADV");
    }
}

void DisplayEcam::DrawFrameLines()
{
    const EcamMessageBlock& left = Copies[0];
    LineRecord separator = Separator;
    if (left.Overflow != 0 || left.StatusReminder != 0) {
        separator.Y2 = SeparatorStop;
    }
    Surface->DrawLine(&TopBorder, PenWidth, EcamWhite);
    Surface->DrawLine(&separator, PenWidth, EcamWhite);
    if (IsA320Layout()) {
        Surface->DrawLine(&Extension, PenWidth, EcamWhite);
    }
}

// The column's non-empty slots in slot order, without gaps, on its first seven items.
void DisplayEcam::DrawColumn(int column)
{
    int shown = 0;
    for (const EcamLineRecord& slot : Copies[column].LineSlot) {
        if (slot.Text[0] != '\0' && shown < kItemsPerColumn) {
            Shown[column][shown++] = &slot;
        }
    }
    for (int k = shown; k < kItemsPerColumn; ++k) {
        Shown[column][k] = nullptr;
    }
    for (int k = 0; k < kShownLines && Shown[column][k] != nullptr; ++k) {
        Lines[column][k].DrawRecord(*Shown[column][k]);
    }
}

void DisplayEcam::DrawReminder(const plat::Point& anchor, const char* text)
{
    Reminder.X = anchor.x;
    Reminder.Y = anchor.y;
    Reminder.Text = text;
    Surface->DrawTextRecord(&Reminder);
}
