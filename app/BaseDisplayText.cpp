// Text: measuring, writing, underlined, transparent, rotated and record texts.
#include "app/BaseDisplay.h"

#include "app/RotatedFonts.h"
#include "platform/Saturate.h"

#include <cmath>

// The extent depends on the selected font, so the font is selected first and stays selected
// afterwards. Without a surface the width is 0.
int32_t BaseDisplay::GetTextWidth(int32_t fontId, const char* text)
{
    if (Dc == nullptr) {
        return 0;
    }
    SelectFont(fontId);
    return Dc->GetTextExtent(text).cx;
}

int32_t BaseDisplay::GetTextHeight(int32_t fontId, const char* text)
{
    if (Dc == nullptr) {
        return 0;
    }
    SelectFont(fontId);
    return Dc->GetTextExtent(text).cy;
}

// Uses "X" as the sample, so the result does not depend on the text that will be written.
int32_t BaseDisplay::GetFontHeight(int32_t fontId) { return GetTextHeight(fontId, "X"); }

// The character gets a terminator because the measuring takes a string.
int32_t BaseDisplay::GetCharWidth(int32_t fontId, char c)
{
    const char text[2] = {c, '\0'};
    return GetTextWidth(fontId, text);
}

void BaseDisplay::OutputText(int32_t x, int32_t y, const char* text)
{
    if (Dc != nullptr) {
        Dc->TextOut(x, y, text);
    }
}

// The other plain text methods end here. Colours and font stay set on the surface afterwards. Only
// x is centred: at x 100 a text 31 pixels wide starts at 85, as the half width is cut to 15. Null
// text draws nothing.
void BaseDisplay::DrawText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour,
                           int32_t fontId, bool centred)
{
    if (Dc == nullptr || text == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(background);
    const int32_t w = GetTextWidth(fontId, text);
    SelectFont(fontId);
    Dc->SetTextColour(colour);
    OutputText(centred ? plat::SaturatingAdd(x, -(w / 2)) : x, y, text);
}

void BaseDisplay::DrawTextAt(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour,
                             int32_t fontId)
{
    DrawText(x, y, text, background, colour, fontId, false);
}

void BaseDisplay::DrawCharAt(int32_t x, int32_t y, char c, plat::Colour background, plat::Colour colour,
                             int32_t fontId)
{
    const char text[2] = {c, '\0'};
    DrawTextAt(x, y, text, background, colour, fontId);
}

void BaseDisplay::DrawTextAtPoint(const plat::Point* point, const char* text, plat::Colour background,
                                  plat::Colour colour, int32_t fontId)
{
    if (point != nullptr) {
        DrawText(point->x, point->y, text, background, colour, fontId, false);
    }
}

// The point gives the middle of the text sideways, but y is used as in the uncentred methods.
void BaseDisplay::DrawCentredText(const plat::Point* point, const char* text, plat::Colour background,
                                  plat::Colour colour, int32_t fontId)
{
    if (point != nullptr) {
        DrawText(point->x, point->y, text, background, colour, fontId, true);
    }
}

void BaseDisplay::DrawCentredChar(const plat::Point* point, char c, plat::Colour background, plat::Colour colour,
                                  int32_t fontId)
{
    const char text[2] = {c, '\0'};
    DrawCentredText(point, text, background, colour, fontId);
}

void BaseDisplay::DrawLargeText(int32_t x, int32_t y, const char* text, plat::Colour background, plat::Colour colour)
{
    DrawTextAt(x, y, text, background, colour, 213);
}

// Empty text returns early because the underline is two pixels longer than the text and would
// otherwise leave a short dash.
void BaseDisplay::DrawUnderlinedText(int32_t x, int32_t y, const char* text, plat::Colour background,
                                     plat::Colour colour, int32_t fontId)
{
    if (Dc == nullptr || text == nullptr || text[0] == '\0') {
        return;
    }
    // Both measurements come before the drawing. With x 10, y 20, width 50 and height 16 the
    // underline runs from 10 to 62 at y 38.
    const int32_t w = GetTextWidth(fontId, text);
    const int32_t h = GetFontHeight(fontId);
    SelectFont(fontId);
    Dc->SetBackgroundColour(background);
    Dc->SetTextColour(colour);
    SelectPen(0, 1, colour);
    OutputText(x, y, text);
    // Two pixels below the height of "X" and two pixels longer than the text.
    const int32_t underline = plat::SaturatingAdd(y, plat::SaturatingAdd(h, 2));
    Line(x, underline, plat::SaturatingAdd(x, plat::SaturatingAdd(w, 2)), underline);
}

void BaseDisplay::DrawUnderlinedTextAt(int32_t x, int32_t y, const char* text, plat::Colour background,
                                       plat::Colour colour, int32_t fontId)
{
    DrawUnderlinedText(x, y, text, background, colour, fontId);
}

void BaseDisplay::DrawLargeUnderlinedText(int32_t x, int32_t y, const char* text, plat::Colour background,
                                          plat::Colour colour)
{
    DrawUnderlinedText(x, y, text, background, colour, 213);
}

// Leaves what is already drawn visible between the letters. The mode is set back to opaque at the
// end, whatever it was before, because the other text methods set a background colour and need the
// opaque mode to paint it.
void BaseDisplay::DrawTransparentText(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t fontId)
{
    if (Dc == nullptr || text == nullptr) {
        return;
    }
    SelectFont(fontId);
    Dc->SetTextColour(colour);
    SetTransparentText();
    OutputText(x, y, text);
    SetOpaqueText();
}

// Holds for all later text on this surface until SetOpaqueText is called, so the two calls belong
// together.
void BaseDisplay::SetTransparentText()
{
    if (Dc != nullptr) {
        Dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    }
}

void BaseDisplay::SetOpaqueText()
{
    if (Dc != nullptr) {
        Dc->SetBackgroundMode(plat::BackgroundMode::Opaque);
    }
}

void BaseDisplay::DrawRotatedText(int32_t x, int32_t y, const char* text, int32_t fontId, plat::Colour colour,
                                  double angle)
{
    if (Dc == nullptr || text == nullptr) {
        return;
    }
    // The sign is dropped, so -90 and 90 pick the same font. A size above 360 draws nothing.
    int32_t degree = plat::SaturateToInt(std::fabs(angle));
    if (degree > 360) {
        return;
    }
    // A full turn is the same direction as none, so 360 uses the font for degree 0.
    degree = degree == 360 ? 0 : degree;
    // The large table is at the title size and serves font 213 alone.
    const plat::Font* font = fontId == 213 ? RotatedFonts::Large(degree) : RotatedFonts::Small(degree);
    // If there is no font for this degree, the text is written with the font selected before. A
    // rotated font stays selected after the call, so the next text must select its own.
    if (font != nullptr) {
        Dc->SelectFont(*font);
    }
    Dc->SetBackgroundColour(EcamBlack);
    Dc->SetTextColour(colour);
    SetTransparentText();
    OutputText(x, y, text);
    SetOpaqueText();
}

// Writes the text first, then adds the rule and the box if their flags are set. Both flags may be
// set together, and both figures use the position and size worked out here.
void BaseDisplay::DrawTextRecord(const TextRecord* r)
{
    if (Dc == nullptr || r == nullptr || r->Text == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(r->Background);
    const int32_t font = TextRecordFont(r->Flags);
    // Widths 1 and 2 both give the 1-pixel pen: the width only moves the rule and the box.
    const int32_t lw = font == 160 ? 1 : 2;
    Dc->SetTextColour(r->Colour);
    SelectFont(font);
    // Measures the whole record text, including a temperature marker, and uses the result for
    // centring, the rule and the box.
    const int32_t w = GetTextWidth(font, r->Text);
    const int32_t h = GetTextHeight(font, r->Text);
    int32_t x0 = (r->Flags & TextCentred) != 0 ? plat::SaturatingAdd(r->X, -(w / 2)) : r->X;
    const int32_t y0 = r->Y;
    // A temperature marker draws a degree ring and the unit letter, and nothing of the rest.
    if (r->Text[0] == CelsiusMarker[0] || r->Text[0] == FahrenheitMarker[0]) {
        // The ring is centred on x0 and is 4 pixels wide and 3 high: at (100,50) it spans 98 to
        // 102 and 51 to 54.
        const plat::Rect ring{x0 - 2, y0 + 1, x0 + 2, y0 + 4};
        DrawEllipse(&ring, 1, r->Colour);
        // Moves the unit letter clear of the ring. The rule and the box below start from this
        // shifted x0 too.
        x0 += 3;
        OutputText(x0, y0, r->Text[0] == CelsiusMarker[0] ? "C" : "F");
    } else {
        OutputText(x0, y0, r->Text);
    }
    // The rule lies two line widths below the top of the text, not under it: 2 pixels for font 160
    // and 4 for the others.
    if ((r->Flags & TextRule) != 0) {
        SelectPen(0, lw, r->LineColour);
        Line(x0, y0 + 2 * lw, x0 + w, y0 + 2 * lw);
    }
    // Leaves two line widths free at the sides and one above and below. With x0 100, y0 50, w 30,
    // h 12 and lw 2 the box runs from (96,48) to (134,64). The last line returns to the start to
    // close it.
    if ((r->Flags & TextBoxed) != 0) {
        SelectPen(0, lw, r->LineColour);
        Dc->MoveTo(x0 - 2 * lw, y0 - lw);
        Dc->LineTo(x0 + 2 * lw + w, y0 - lw);
        Dc->LineTo(x0 + 2 * lw + w, y0 + h + lw);
        Dc->LineTo(x0 - 2 * lw, y0 + h + lw);
        Dc->LineTo(x0 - 2 * lw, y0 - lw);
    }
}

// The two unnamed parameters are ignored: the box takes its size from the text in font 213.
void BaseDisplay::DrawBoxedText(const char* text, int32_t x, int32_t y, int32_t, int32_t, plat::Colour background,
                                plat::Colour colour)
{
    if (Dc == nullptr || text == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(background);
    SelectFont(213);
    Dc->SetTextColour(colour);
    // DrawRectangleOutline is given no colour or width, so the pen for the box has to be selected
    // here.
    SelectPen(0, 3, colour);
    Dc->TextOut(x, y, text);
    // The margins are uneven. For text 60 pixels wide at (100,50) the box starts at (95,45) and
    // its right edge is at 162; the bottom lies 8 pixels below the font's height.
    const plat::Rect box{x - 5, y - 5, x + GetTextWidth(213, text) + 2, y + PixelHeightOf(213) + 8};
    DrawRectangleOutline(&box);
}

void BaseDisplay::DrawTextSized(const plat::Point* point, const char* text, plat::Colour background,
                                plat::Colour colour, int32_t size)
{
    if (Dc == nullptr || point == nullptr || text == nullptr) {
        return;
    }
    // Keeps the size within 1 to kMaxFontSize before a font is made from it.
    const int32_t used = size < 1 ? 1 : (size > kMaxFontSize ? kMaxFontSize : size);
    Dc->SetBackgroundColour(background);
    // This font is made for the one call, so the former font is kept and selected again after the
    // text. The colours stay changed.
    const plat::Font previous = Dc->SelectFont(plat::Font::FromPoints("Arial", used));
    Dc->SetTextColour(colour);
    // Raises the text by one pixel for each full 20 of size: size 100 moves it up by 5, a size
    // below 20 not at all.
    OutputText(point->x, point->y - used / 20, text);
    Dc->SelectFont(previous);
}

// Null text still fills the rectangle, because only the text step checks for it.
void BaseDisplay::DrawTextInFilledRectangle(const plat::Rect* rect, const char* text, plat::Colour fill,
                                            plat::Colour colour)
{
    if (Dc == nullptr || rect == nullptr) {
        return;
    }
    Dc->FillRect(*rect, plat::Brush::Solid(fill));
    // The text starts at the centre; it is not centred on it.
    const int32_t x = static_cast<int32_t>(rect->left + (int64_t{rect->right} - rect->left) / 2);
    // Places the text so that the font's height ends 4 pixels above the bottom edge. The fill
    // colour is also the text background, so no differing patch shows behind the letters.
    DrawLargeText(x, rect->bottom - PixelHeightOf(213) - 4, text, fill, colour);
}
