/*
 * Fills a screen block with fixed content: WriteFullMcduScreen passes each row's text to Fill,
 * which pairs every character with its attribute, then sets the power, arrows and message. Fill
 * reads 24 characters without looking for a terminator, so no text may be shorter.
 */
#include "scenario/McduScreens.h"

#include <cstring>

namespace {

// The row's 24 shown cells from text, the colour codes taking turns from shift; large marks every
// cell but each third one for the large font.
void Fill(McduCell (&row)[kMcduColumns], const char* text, int32_t shift, bool large)
{
    for (int32_t column = 0; column < kMcduShownColumns; ++column) {
        // With shift 0, column 0 gives 4, column 6 gives 28 and column 7 starts again at 4. The +
        // 1 keeps the code from becoming 0.
        const uint8_t code = static_cast<uint8_t>(((column + shift) % 7 + 1) * 4);
        const uint8_t size = large && column % 3 != 0 ? McduAttribute::Large : 0;
        row[column] = {static_cast<uint8_t>(text[column]), static_cast<uint8_t>(code | size)};
    }
}

} // namespace

void WriteFullMcduScreen(McduScreenBlock& screen)
{
    Fill(screen.Title, "  {   F-PLN  A320  }    ", 0, true);
    const char* const large[6] = {"EGLL10L#    ~1234^56&TW@", "[1230]/FL350 ?  I0I0 ;;;", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                  "0123456789./-+ABCDEFGHIJ", "@@@@  [  ]  {}{} ~#~#  I", "DEST  EDDF  0415   12.5 "};
    const char* const small[6] = {"FROM   SPD/ALT   TIME   ", "BRG 123^ TRK 045^  DIST ", "UTC  EFOB  T.WIND  & ^  ",
                                  "<RETURN      INSERT*    ", "REQUEST   ~#   ALTN 0 I ", "SEC F-PLN  [ ]  @  ;  ? "};
    for (int32_t row = 0; row < kMcduRows; ++row) {
        Fill(screen.LargeRows[row], large[row], row, true);
        // The extra 3 sets the small rows' colours apart from the large ones: row 0 starts at 16
        // here, at 4 above.
        Fill(screen.SmallRows[row], small[row], row + 3, false);
    }
    screen.Powered = 1;
    screen.ScrollArrows = 1;
    strcpy(screen.Message, "NOT IN DATA BASE");
    screen.MessageColour = 1;
}
