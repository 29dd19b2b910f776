#pragma once
// The flight mode annunciator across the top of the PFD. It decides nothing about modes: the host
// writes every text with its colour, box and alignment bits, and the item lays them out on a
// fixed grid of five columns and three rows.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class Fma : public BaseDisplayItem {
public:
    static constexpr int32_t kNormalFont = 213;
    static constexpr int32_t kSmallFont = 160;
    static constexpr int32_t kCellTextLength = 13;
    static constexpr int32_t kSpanTextLength = 27;
    static constexpr int32_t kFormattedLength = 19;

    Fma();
    ~Fma() override;

    void SetUpPositions() override;
    // Copies the block's annunciator part, then draws it; a null block draws the lines only.
    void Draw(const PfdExtraBlock* block);

    // The text colour of an attribute word: the first colour bit that matches, red without one.
    static plat::Colour TextColour(uint16_t attributes);
    // The box colour of an attribute word; false without a box bit.
    static bool BoxColour(uint16_t attributes, plat::Colour& colour);

    int32_t GetColumnX(int32_t column) const { return ColumnX[column - 1]; }
    int32_t GetRowTop(int32_t row) const { return RowTop[row - 1]; }
    int32_t GetRowHeight() const { return RowHeight; }
    int32_t GetColumnWidth() const { return ColumnWidth; }
    const char* GetFormattedText() const { return Formatted; }

private:
    void DrawSeparators(bool spanShown);
    void DrawCell(const FmaCell& cell, int32_t column, int32_t row);
    // The text as the alignment bits place it in a column; empty without an alignment bit.
    void FormatCell(const char* text, uint16_t attributes);
    void DrawCellText(const char* text, uint16_t attributes, int32_t x, int32_t y);
    void DrawCellBox(uint16_t attributes, int32_t x, int32_t y, int32_t row);
    void DrawSpan(const char* text, uint16_t attributes, int32_t y, uint16_t fontFlag);
    void DrawMessage();

    FmaBlock Block{};
    int32_t X[5]{}; // 0, 20, 40, 60 and 80 % of the width
    int32_t RowTop[3]{};
    int32_t ColumnX[5]{};
    int32_t RowHeight = 0;
    int32_t ColumnWidth = 0;
    int32_t Margin = 0;
    LineRecord Separators[4]{}; // at 20, 40, 60 and 80 %
    plat::Colour CurrentBoxColour = 0;
    char Formatted[kFormattedLength + 1] = "";
    int32_t CurrentFont = kNormalFont;
};
