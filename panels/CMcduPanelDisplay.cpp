// The screen half of the MCDU panel: the 24-column layout over the display area, and the title,
// large and small rows, scratch-pad line and scroll arrows drawn from the panel's copy of the
// screen block.
#include "panels/CMcduPanel.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/startup/ViewInitialise.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int32_t kLargeFont = 193;
constexpr int32_t kSmallFont = 140;
constexpr int32_t kScratchPadShown = 23;
constexpr int32_t kScrollColumn = 23;
constexpr double kGlyphScale = 0.4;

plat::Colour ColourOfCode(uint8_t code)
{
    switch (code) {
    case McduColourCode::Green:
        return EcamGreen;
    case McduColourCode::Yellow:
        return EcamYellow;
    case McduColourCode::Red:
        return EcamRed;
    case McduColourCode::White:
        return EcamWhite;
    case McduColourCode::Cyan:
        return EcamLightBlue;
    case McduColourCode::Amber:
        return EcamAmber;
    default:
        return EcamMagenta;
    }
}

// False for an index outside the table: the message is not drawn.
bool MessageColourOf(uint32_t index, plat::Colour& colour)
{
    static constexpr plat::Colour kColours[4] = {EcamWhite, EcamAmber, EcamRed, EcamCyan};
    if (index > McduMessageColour::Cyan) {
        return false;
    }
    colour = kColours[index];
    return true;
}

bool IsDrawnCell(const McduCell& cell)
{
    return cell.Attribute != 0 && cell.Character != ' ';
}
} // namespace

void CMcduPanel::InitialiseDisplay(const DisplayContext& context)
{
    displayLeft = context.Left;
    displayTop = context.Top;
    displayRight = context.Right;
    displayBottom = context.Bottom;
    display = context.Surface;
    geometry.width = displayRight - displayLeft - 2;
    geometry.height = displayBottom - displayTop;
    const double height = geometry.height;
    geometry.topMargin = static_cast<int32_t>(0.185 * height);
    geometry.rowPitch = static_cast<int32_t>((height - 0.185 * height - 0.115 * height) / 6.0) + 2;
    geometry.columnWidth = static_cast<int32_t>(geometry.width / 24.0 + 0.5);
    titleYOffset = 0;
    SetUpCharacterPositions();
    char text[80];
    snprintf(text, sizeof(text), "MCDU Display intialised to %d%% scale", static_cast<int32_t>(100.0 * context.Scale));
    GenericSimSharedMemory* record = context.SharedRecord != nullptr ? context.SharedRecord : GetSharedRecord();
    if (record != nullptr) {
        ViewInitialise(&record->startUp.StartUpRecord).ShowMessage(text);
    }
    ClearScratchPad();
    if (display != nullptr) {
        display->SetMcduGlyphScale(kGlyphScale);
    }
    displayInitialised = display != nullptr;
}

void CMcduPanel::SetUpCharacterPositions()
{
    geometry.largeHeight = display != nullptr ? display->GetTextHeight(kLargeFont, "A") : 0;
    geometry.smallHeight = display != nullptr ? display->GetTextHeight(kSmallFont, "A") : 0;
    geometry.heightDifference = geometry.largeHeight - geometry.smallHeight;
    geometry.boxSize = (geometry.largeHeight * 60) / 100;
    geometry.scratchPadY = 6 * geometry.rowPitch + displayTop + geometry.topMargin;
    for (int32_t row = 0; row < kMcduRows; ++row) {
        const int32_t middle = rowTableSet ? rowOffsets[row + 1] + originY
                                           : row * geometry.rowPitch + displayTop + geometry.topMargin + geometry.rowPitch / 2;
        for (int32_t column = 0; column < kMcduColumns; ++column) {
            cellX[row][column] = geometry.columnWidth * column + displayLeft;
            cellY[row][column] = middle - geometry.largeHeight / 2;
        }
    }
    log.Log("CMcduPanel::SetUpCharacterPositions->FMC Charcter Large =%d, small = %d, width = %d", geometry.largeHeight,
            geometry.smallHeight, (rowOffsets[6] - rowOffsets[1]) / 6);
}

bool CMcduPanel::CreateFonts(const int32_t (&sizes)[7])
{
    if (display == nullptr) {
        return false;
    }
    display->CreateFonts(sizes);
    return true;
}

int32_t CMcduPanel::GetCharacterX(int32_t row, int32_t column) const
{
    return cellX[row][column];
}

int32_t CMcduPanel::GetCharacterY(int32_t row, int32_t column, bool large) const
{
    return large ? cellY[row][column] : cellY[row][column] + geometry.heightDifference;
}

int32_t CMcduPanel::GetLabelY(int32_t row, int32_t column) const
{
    return cellY[row][column] - geometry.smallHeight;
}

void CMcduPanel::DrawScreen()
{
    if (!displayInitialised || screenBlock == nullptr) {
        return;
    }
    ++drawCounter;
    if ((drawCounter % 2 == 0) != (side == 0)) {
        return;
    }
    const plat::Rect clear = {displayLeft, displayTop, displayRight + 2, displayBottom};
    display->FillRectangle(&clear, EcamBlack);
    if (screenBlock->Powered == 0 || !displayOn) {
        return;
    }
    ProcessLargeLines(true);
    ProcessSmallLines(true);
    if (locked) {
        return;
    }
    if (scratchPadHasText && !DrawScratchPad(messageShown)) {
        RecoverScratchPad();
    }
    if (screenCopy.ScrollArrows != 0) {
        DrawScrollArrows();
    }
}

void CMcduPanel::DrawTitle()
{
    for (int32_t column = 0; column < kMcduShownColumns; ++column) {
        const McduCell& cell = screenCopy.Title[column];
        if (IsDrawnCell(cell)) {
            DrawAttributedCharacter(static_cast<char>(cell.Character), geometry.columnWidth * column + displayLeft,
                                    displayTop + titleYOffset, true, cell.Attribute & McduAttribute::ColourMask);
        }
    }
}

void CMcduPanel::DrawLargeLines()
{
    for (int32_t row = 0; row < kMcduRows; ++row) {
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            const McduCell& cell = screenCopy.LargeRows[row][column];
            if (IsDrawnCell(cell)) {
                const bool large = (cell.Attribute & McduAttribute::Large) != 0;
                DrawAttributedCharacter(static_cast<char>(cell.Character), cellX[row][column],
                                        GetCharacterY(row, column, large), large,
                                        cell.Attribute & McduAttribute::ColourMask);
            }
        }
    }
}

void CMcduPanel::DrawSmallLines()
{
    for (int32_t row = 0; row < kMcduRows; ++row) {
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            const McduCell& cell = screenCopy.SmallRows[row][column];
            if (IsDrawnCell(cell)) {
                DrawAttributedCharacter(static_cast<char>(cell.Character), cellX[row][column], GetLabelY(row, column),
                                        false, cell.Attribute & McduAttribute::ColourMask);
            }
        }
    }
}

void CMcduPanel::DrawAttributedCharacter(char c, int32_t x, int32_t y, bool large, uint8_t colourCode)
{
    if (!blankScreen) {
        DrawCharacter(x, y, c, ColourOfCode(colourCode), large);
    }
}

void CMcduPanel::DrawCharacter(int32_t x, int32_t y, char c, uint32_t colour, bool large)
{
    switch (static_cast<signed char>(c)) {
    case '"':
        display->DrawMcduDitto(x, y, colour, large);
        break;
    case '#':
        display->DrawMcduDownArrow(x, y, EcamWhite);
        break;
    case '*':
        display->DrawMcduStar(x, y, colour, large);
        break;
    case '&':
        display->DrawMcduDegreeC(x, y - 5, colour);
        break;
    case '0':
        display->DrawMcduZero(x, y, colour, large);
        break;
    case ';':
        display->DrawMcduTriangle(x, y, EcamWhite);
        break;
    case '?':
        display->DrawMcduUpDownArrows(x, y, EcamWhite);
        break;
    case '@':
        DrawBox(x, y, colour);
        break;
    case 'I':
        display->DrawMcduLetterI(x, y, colour, large);
        break;
    case '[':
        DrawBracket(x, y, false);
        break;
    case ']':
        DrawBracket(x, y, true);
        break;
    case '^':
        display->DrawMcduDegree(x, y, colour);
        break;
    case '{':
        display->DrawMcduLeftArrow(x, y, colour);
        break;
    case '}':
        display->DrawMcduRightArrow(x, y, colour);
        break;
    case '~':
        display->DrawMcduUpArrow(x, y, EcamWhite);
        break;
    default: {
        const char text[2] = {c, '\0'};
        display->DrawMcduString(x, y, text, colour, large ? kLargeFont : kSmallFont);
        break;
    }
    }
}

void CMcduPanel::DrawBox(int32_t x, int32_t y, uint32_t colour)
{
    const plat::Rect box = {x, y + 1, x + geometry.boxSize, y + 1 + geometry.boxSize};
    display->DrawMcduBox(&box, colour);
}

void CMcduPanel::DrawBracket(int32_t x, int32_t y, bool closing)
{
    const plat::Rect box = {x, y + 1, x + geometry.boxSize, y + 1 + geometry.boxSize};
    display->DrawMcduBracket(&box, EcamLightBlue, closing);
}

bool CMcduPanel::DrawScratchPad(bool shownAsMessage)
{
    plat::Colour colour = EcamWhite;
    if (shownAsMessage && !MessageColourOf(messageColour, colour)) {
        return false;
    }
    const int32_t length = static_cast<int32_t>(strnlen(scratchPad, kScratchPadShown));
    for (int32_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(scratchPad[i]);
        if (c < 32 || c > 122) {
            return false;
        }
        DrawCharacter(cellX[0][i], geometry.scratchPadY, static_cast<char>(c), colour, true);
    }
    return true;
}

void CMcduPanel::DrawScrollArrows()
{
    DrawCharacter(cellX[0][kScrollColumn], geometry.scratchPadY, '?', EcamWhite, false);
}

void CMcduPanel::DrawPageUpdateMessage()
{
    if (!displayInitialised) {
        return;
    }
    static const char kText[] = "PAGE UPDATE IN PROGRESS";
    for (int32_t i = 0; kText[i] != '\0'; ++i) {
        DrawCharacter(cellX[0][i], geometry.scratchPadY, kText[i], EcamWhite, true);
    }
}

void CMcduPanel::DrawLayoutGrid()
{
    if (!displayInitialised) {
        return;
    }
    for (int32_t row = 0; row < kMcduRows; ++row) {
        const int32_t y = row * geometry.rowPitch + geometry.rowPitch / 2 + displayTop + geometry.topMargin;
        const LineRecord line = {displayLeft, y, displayLeft + geometry.width, y};
        display->DrawLine(&line, 1, EcamRed);
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            display->GetDC()->SetPixel(geometry.columnWidth * column + geometry.columnWidth + displayLeft,
                                       cellY[row][column] + geometry.largeHeight / 2, EcamRed);
        }
    }
    const int32_t y = geometry.scratchPadY + geometry.largeHeight / 2;
    const LineRecord line = {displayLeft, y, displayLeft + geometry.width, y};
    display->DrawLine(&line, 1, EcamBlue);
}

void CMcduPanel::WriteLargeTestPattern()
{
    if (screenBlock == nullptr) {
        return;
    }
    static const char kRow[] = "<1234567890ABCWEFGHIWKLN";
    screenBlock->LeftLampCode = 0;
    const struct {
        int32_t column;
        char c;
        uint8_t attribute;
    } title[] = {{0, '<', 18}, {5, 'T', 22}, {6, 'I', 26}, {7, 'T', 18}, {8, 'L', 14}, {9, 'E', 6}, {20, '>', 18}};
    for (const auto& cell : title) {
        screenBlock->Title[cell.column] = {static_cast<uint8_t>(cell.c), cell.attribute};
    }
    for (McduCell(&row)[kMcduColumns] : screenBlock->LargeRows) {
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            row[column] = {static_cast<uint8_t>(kRow[column]), 18};
        }
        row[kMcduShownColumns].Character = 0;
    }
}

void CMcduPanel::WriteSmallTestPattern()
{
    if (screenBlock == nullptr) {
        return;
    }
    static const char kRow[] = "<ABCDEWGHIJK0123W567890>";
    screenBlock->ScrollArrows = 0;
    screenBlock->Powered = 0;
    screenBlock->PageUpdate = 0;
    screenBlock->Message[0] = '\0';
    for (McduCell(&row)[kMcduColumns] : screenBlock->SmallRows) {
        for (int32_t column = 0; column < kMcduShownColumns; ++column) {
            row[column] = {static_cast<uint8_t>(kRow[column]), 20};
        }
        row[kMcduShownColumns].Character = 0;
    }
}
