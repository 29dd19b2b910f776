#include "ecam/items/SystemBox.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% SystemBox QX-P-0001-03-1106 SystemBox.cpp $Revision: 1.3 $",
    "%Z% SdTitle QX-P-0001-03 SdTitle.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SystemBox", kRevisions);

// Font of the box-centre texts and of the title's large form.
constexpr int32_t kLargeFont = 213;
} // namespace

SystemBox::SystemBox() : SystemBox(kRevisions[0], kRevisions[1]) {}

SystemBox::SystemBox(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent)
{
    g_revisions.Register();
}

void SystemBox::SetUpPositions() { CalculateRectangle(Box); }

void SystemBox::SetHorizontalOffset(int32_t direction, int32_t amount)
{
    switch (direction) {
    case 0: HorizontalOffset = plat::SaturateToInt32(-static_cast<int64_t>(amount)); break;
    case 1: HorizontalOffset = amount; break;
    default: HorizontalOffset = 0; break;
    }
}

void SystemBox::SetTitle(const char* title) { SafeCopy(Title, title != nullptr ? title : "", kTextSize); }

int32_t SystemBox::RowCount() const { return IsRow(Layout) ? Layout + 1 : 0; }

void SystemBox::Initialise(const SystemBoxSetUp& s)
{
    Layout = s.Layout;
    SetTitle(s.Title);
    NoTitle = Title[0] == '\0';
    ValueColumn = s.ValueColumn;
    UnitColumn = s.UnitColumn;
    BoxFont = s.Font;
    UnitColour = s.UnitColour;
    SetUpRows(s.Units);
    SetUpColumns();
    SetUp = true;
    FrameOnly = false;
}

void SystemBox::SetUpRows(const char* const (&units)[kMaxRows])
{
    CalculateRectangle(Box);
    TitlePoint.y = plat::SaturatingAdd(Box.top, 2 * ThinLineWidth);
    const int32_t rows = RowCount();
    if (rows == 0) {
        return;
    }
    const int32_t slots = NoTitle ? rows : rows + 1;
    const int32_t step = (Box.bottom - Box.top) / slots;
    const int32_t first = NoTitle ? 1 : step;
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t y = Box.top + step * r + first + 2;
        Rows[r].Value.y = y;
        Rows[r].Unit.y = y;
    }
    for (int32_t r = 0; r < rows; ++r) {
        SafeCopy(UnitTexts[r], units[r] != nullptr ? units[r] : "", kTextSize);
    }
}

void SystemBox::SetUpColumns()
{
    const int32_t width = Box.right - Box.left;
    TitlePoint.x = Box.left + width / 2;
    const int32_t valueX = plat::SaturateToInt(Box.left + std::trunc(width * ValueColumn / 100.0) + HorizontalOffset);
    const int32_t unitX = plat::SaturateToInt(Box.left + std::trunc(width * UnitColumn / 100.0) + HorizontalOffset);
    for (RowPoints& row : Rows) {
        row.Value.x = valueX;
        row.Unit.x = unitX;
    }
}

plat::Point SystemBox::BoxCentre() const
{
    return plat::Point{Box.left + (Box.right - Box.left) / 2, Box.top + (Box.bottom - Box.top) / 2};
}

void SystemBox::DrawTitleIn(plat::Colour colour, int32_t font, plat::Colour background)
{
    if (Surface != nullptr && Title[0] != '\0') {
        Surface->DrawCentredText(&TitlePoint, Title, background, colour, font);
    }
}

void SystemBox::DrawValues(plat::Colour frameColour, const SystemBoxValues& values)
{
    DrawValuesWithBackground(EcamBlack, frameColour, values);
}

void SystemBox::DrawValuesWithBackground(plat::Colour background, plat::Colour frameColour,
                                         const SystemBoxValues& values)
{
    DrawValuesWithTitleAndBackground(EcamWhite, background, frameColour, values);
}

void SystemBox::DrawValuesWithTitleColour(plat::Colour titleColour, plat::Colour frameColour,
                                          const SystemBoxValues& values)
{
    DrawValuesWithTitleAndBackground(titleColour, EcamBlack, frameColour, values);
}

void SystemBox::DrawValuesWithTitleAndBackground(plat::Colour titleColour, plat::Colour background,
                                                 plat::Colour frameColour, const SystemBoxValues& values)
{
    if (Surface == nullptr) {
        return;
    }
    if (!FrameOnly) {
        DrawTitleIn(titleColour, BoxFont, background);
        for (int32_t r = RowCount() - 1; r >= 0; --r) {
            Surface->DrawCentredInteger(&Rows[r].Value, values.Rows[r].Value, background, values.Rows[r].Colour,
                                        BoxFont);
            Surface->DrawTextAtPoint(&Rows[r].Unit, UnitTexts[r], background, UnitColour, BoxFont);
        }
    }
    DrawFrame(frameColour);
}

void SystemBox::DrawTitleAndText(const char* text, plat::Colour colour)
{
    if (Surface == nullptr || !SetUp || text == nullptr) {
        return;
    }
    DrawTitleIn(EcamWhite, BoxFont, EcamBlack);
    const plat::Point centre = BoxCentre();
    Surface->DrawCentredText(&centre, text, EcamBlack, colour, BoxFont);
    DrawFrame(colour);
}

void SystemBox::DrawText(const char* text, plat::Colour colour)
{
    if (Surface == nullptr || text == nullptr) {
        return;
    }
    plat::Point at = BoxCentre();
    at.y -= Surface->GetTextWidth(kLargeFont, "X") / 2;
    Surface->DrawCentredText(&at, text, EcamBlack, colour, kLargeFont);
    DrawFrame(colour);
}

void SystemBox::DrawRow(int32_t row, plat::Colour background, const char* text, plat::Colour colour)
{
    if (Surface == nullptr || !IsRow(row) || text == nullptr) {
        return;
    }
    Surface->DrawTextAtPoint(&Rows[row].Value, text, background, colour, BoxFont);
    Surface->DrawTextAtPoint(&Rows[row].Unit, UnitTexts[0], background, UnitColour, BoxFont);
}

void SystemBox::DrawFrameWidth(plat::Colour colour, bool thick)
{
    if (!thick) {
        DrawFrame(colour);
    } else if (Surface != nullptr) {
        Surface->DrawRectangle(&Box, ThickLineWidth, colour);
    }
}

void SystemBox::DrawFrame(plat::Colour colour)
{
    if (Surface != nullptr) {
        Surface->DrawRectangle(&Box, ThinLineWidth, colour);
    }
}

void SystemBox::DrawTitle(plat::Colour colour) { DrawTitleIn(colour, BoxFont, EcamBlack); }

void SystemBox::DrawTitleLarge(plat::Colour colour) { DrawTitleIn(colour, kLargeFont, EcamBlack); }

void SystemBox::DrawTextAtTitle(const char* text, plat::Colour colour)
{
    if (Surface != nullptr && text != nullptr) {
        Surface->DrawCentredText(&TitlePoint, text, EcamBlack, colour, kLargeFont);
    }
}

void SystemBox::GetTitlePoint(plat::Point* out) const
{
    if (out != nullptr) {
        *out = TitlePoint;
    }
}
