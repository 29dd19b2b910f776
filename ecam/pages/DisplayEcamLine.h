#pragma once
// One ECAM text line on a fixed grid of character columns in font 200: the line colour from the
// record's colour code, an indent by columns ("~" and a digit, or attribute bit 0), centring
// (bit 7), a dot leader between a left text and a right-aligned action ("L/G...GRVTY EXT"), an
// underlined first word (bit 1) and a boxed remainder (bit 2). The E/WD memo area, the STATUS
// page, the C/B page and the data screen draw their lines with it.
//
// The host's texts are read bounded by their 24-byte field: a text without a terminator shows its
// first 23 characters, as a longer one does, and nothing after the field is read as text.
#include "app/BaseDisplayItem.h"
#include "app/TextRecord.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>

class DisplayEcamLine : public BaseDisplayItem {
public:
    static constexpr int32_t kMaxChars = EcamLineRecord::kTextSize;
    static constexpr int32_t kFont = 200;
    static constexpr int32_t kMaxDots = 50;

    DisplayEcamLine();
    using BaseDisplayItem::Draw;

    // Limit(1, n, 24) columns; before the placement, which lays out the grid.
    void SetMaxChars(int32_t n);
    // The column grid, in integer pixels; the item's bottom becomes top + text height.
    void SetUpPositions() override;
    // Every later draw first fills the item rectangle with the colour.
    void SetBackground(plat::Colour colour);
    // Height of "WAB12" in font 200 on the surface; -1 for a null surface.
    int32_t GetLineHeight(BaseDisplay* surface) const;

    // The text, cut to 23 characters, with the attributes and colour code.
    void DrawText(const char* text, uint8_t attributes, uint32_t colourCode);
    void DrawPlainText(const char* text, uint32_t colourCode);
    // Action parts and dot leader in cyan.
    void DrawRecord(const EcamLineRecord& record);
    void DrawRecordInColour(const EcamLineRecord& record, plat::Colour actionColour);

    // Text and line colours of a colour code: 1 red, 2 amber, 3 cyan (blue lines), 4 green,
    // 5 white, 6 magenta, any other black.
    static plat::Colour TextColourOf(uint32_t code);
    static plat::Colour LineColourOf(uint32_t code);

    int32_t GetMaxChars() const { return MaxChars; }
    int32_t GetPitch() const { return Pitch; }
    int32_t GetRightLimit() const { return RightLimit; }
    int32_t GetTextHeight() const { return TextHeight; }
    int32_t GetUnderlineOffset() const { return UnderlineOffset; }
    int32_t GetItemWidth() const { return ItemWidth; }
    // Column k, clamped to 0..23.
    plat::Point GetColumn(int32_t k) const;
    bool ArePositionsReady() const { return PositionsReady != 0; }

private:
    // Working copy of the displayed text: at most 23 characters.
    static constexpr int kWorkSize = kMaxChars;

    int32_t Offset(const EcamLineRecord& record, int32_t length) const;
    void DrawPart(int32_t x, const char* text, plat::Colour colour);
    void DrawSplit(char* work, char* dots, int32_t offset, plat::Colour textColour, plat::Colour actionColour);
    void DrawUnderline(const char* work, int32_t offset, plat::Colour colour);
    void DrawBox(const EcamLineRecord& record, plat::Colour colour);
    int32_t Width(const char* text) const;

    plat::Colour BackgroundColour = 0;
    int32_t RightLimit = 0;
    int32_t IndentStep = 0;
    int32_t MaxChars = kMaxChars;
    int32_t ItemWidth = 0;
    int32_t WWidth = 0;
    int32_t TextHeight = 0;
    int32_t Pitch = 0;
    int32_t UnderlineOffset = 0;
    plat::Point Columns[kMaxChars];
    TextRecord Record;
    uint8_t PositionsReady = 0;
    uint8_t BackgroundSet = 0;
};
