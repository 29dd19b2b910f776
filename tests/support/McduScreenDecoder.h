#pragma once
// Reads one side's MCDU screen block of the shared record back into lines of 24 columns, as the
// panel would show them: the title, the six label lines and the six data lines, each cell with
// its character, colour (attribute masked with 28), large-font and title bits; and the words and
// bytes around them (annunciators, slew arrows, busy, scratchpad message). The MCDU page tests
// look at what a page wrote through this decoder only.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>
#include <cstring>
#include <string>

struct McduDecodedCell {
    char Character;     // ' ' for a cell holding 0
    uint8_t Colour;     // attribute & 28; 0 for an empty cell
    bool Large;
    bool Title;
};

struct McduDecodedLine {
    McduDecodedCell Cells[kMcduShownColumns];

    std::string Text() const { return Text(0, kMcduShownColumns); }
    std::string Text(int from, int count) const
    {
        std::string text;
        for (int c = from; c < from + count && c < kMcduShownColumns; ++c) {
            text += Cells[c].Character;
        }
        return text;
    }
    uint8_t ColourAt(int column) const { return Cells[column].Colour; }
    bool LargeAt(int column) const { return Cells[column].Large; }
};

struct McduDecodedScreen {
    McduDecodedLine Title;
    McduDecodedLine Labels[kMcduRows];
    McduDecodedLine Data[kMcduRows];
    uint32_t AnnunciatorLeft;
    uint32_t AnnunciatorRight;
    uint8_t SlewArrows;
    uint8_t Busy;
    std::string MessageText;
    uint32_t MessageColour;
    // Character 0 in column 24 of the title, of label line r and of data line r.
    bool TitleTerminated;
    bool LabelTerminated[kMcduRows];
    bool DataTerminated[kMcduRows];
};

inline McduDecodedLine DecodeMcduLine(const McduCell (&cells)[kMcduColumns])
{
    McduDecodedLine line{};
    for (int c = 0; c < kMcduShownColumns; ++c) {
        const uint8_t attribute = cells[c].Attribute;
        line.Cells[c].Character = cells[c].Character == 0 ? ' ' : static_cast<char>(cells[c].Character);
        line.Cells[c].Colour = static_cast<uint8_t>(attribute & McduAttribute::ColourMask);
        line.Cells[c].Large = (attribute & McduAttribute::Large) != 0;
        line.Cells[c].Title = (attribute & McduAttribute::Title) != 0;
    }
    return line;
}

inline McduDecodedScreen DecodeMcduScreen(const GenericSimSharedMemory& shared, int side)
{
    const McduScreenBlock& block = shared.cockpit.McduScreen[side];
    McduDecodedScreen screen{};
    screen.Title = DecodeMcduLine(block.Title);
    screen.TitleTerminated = block.Title[kMcduColumns - 1].Character == 0;
    for (int r = 0; r < kMcduRows; ++r) {
        screen.Labels[r] = DecodeMcduLine(block.SmallRows[r]);
        screen.Data[r] = DecodeMcduLine(block.LargeRows[r]);
        screen.LabelTerminated[r] = block.SmallRows[r][kMcduColumns - 1].Character == 0;
        screen.DataTerminated[r] = block.LargeRows[r][kMcduColumns - 1].Character == 0;
    }
    screen.AnnunciatorLeft = block.LeftLampCode;
    screen.AnnunciatorRight = block.RightLampCode;
    screen.SlewArrows = block.ScrollArrows;
    screen.Busy = block.PageUpdate;
    screen.MessageText.assign(block.Message, strnlen(block.Message, sizeof(block.Message)));
    screen.MessageColour = block.MessageColour;
    return screen;
}
