// The numeric readouts of the drawing surface: values written as text, coloured by their status
// code, optionally with a tenths digit in the small font, inside a field that a mask of "X"
// characters reserves so that the box, rule, corner mark and centring stay still while the digits
// change.
#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr int32_t kBaseDisplayReadoutsLargeFont = 213;
constexpr int32_t kBaseDisplayReadoutsSmallFont = 160;
constexpr char kInvalidText[] = "XXX";
// Half the width of kInvalidText at 16 pixels per character.
constexpr int32_t kInvalidHalfWidth = 24;
// A field taller than this puts the tenths digit one pixel higher.
constexpr int32_t kTallField = 30;
// Room for "%d" of any i32 and for ".%d" of any tenths digit.
constexpr int32_t kNumberTextSize = 16;
constexpr int32_t kFloatTextSize = 50;
// The percent scales: 20 values 0, 5 .. 95.
constexpr int32_t kScaleSteps = 20;
constexpr int32_t kScaleStep = 5;
constexpr int32_t kVerticalScaleX = 10;
constexpr int32_t kHorizontalScaleY = 90;

// The digit count of the field: 1 to 4 when exactly one digit bit is set, else 0.
int DigitCount(uint16_t flags)
{
    switch (flags & ValueDigitsMask) {
    case ValueDigits1: return 1;
    case ValueDigits2: return 2;
    case ValueDigits3: return 3;
    case ValueDigits4: return 4;
    default: return 0;
    }
}

// ".%d" of the tenths digit in font 160 at (x, y + HeightBelowLarge), which lines its bottom up with
// the bottom of the large digits.
void WriteTenths(BaseDisplay& display, int32_t x, int32_t y, int32_t tenthsDigit)
{
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), ".%d", tenthsDigit);
    display.SelectFont(kBaseDisplayReadoutsSmallFont);
    display.OutputText(x, y + display.GetFontHeightDifference(), text);
}
} // namespace

bool BaseDisplay::SelectStatusTextColour(int32_t status)
{
    switch (status) {
    case 0:
        SetTextColour(EcamGreen);
        return true;
    case 1:
        SetTextColour(EcamAmber);
        return false;
    case 4:
        SetTextColour(EcamAmber);
        return true;
    case 5:
        SetTextColour(EcamRed);
        return true;
    case 6: return true;
    default: return false;
    }
}

void BaseDisplay::SetTextColour(plat::Colour colour)
{
    if (Dc != nullptr) {
        Dc->SetTextColour(colour);
    }
}

plat::Colour BaseDisplay::GetPaletteColour(plat::Colour colour)
{
    switch (colour) {
    case EcamBlack:
    case EcamRed:
    case EcamGreen:
    case EcamAmber:
    case EcamYellow:
    case EcamMagenta:
    case EcamWhite: return colour;
    case EcamCyan:
    case EcamLightBlue:
    case EcamBlue: return EcamBlue;
    default: return EcamRed;
    }
}

bool BaseDisplay::FormatValueText(const ValueRecord* record, char* mask, int32_t maskSize, char* value,
                                  int32_t valueSize)
{
    if (record == nullptr || mask == nullptr || value == nullptr || maskSize <= 0 || valueSize <= 0) {
        return false;
    }
    const bool tenths = (record->Flags & ValueTenths) != 0;
    const std::optional<ReadoutNumber> number = ReadoutNumberOf(record->Value, tenths);
    const int digits = DigitCount(record->Flags);
    if (digits > 0) {
        // "X" per digit, an "x" for the room of the tenths digit; the value right-aligned in the
        // field by the space padding of its format.
        const char* const masks[] = {"X", "XX", "XXX", "XXXX"};
        SafeSprintf(mask, maskSize, "%s%s", masks[digits - 1], tenths ? "x" : "");
        if (!number) {
            SafeSprintf(value, valueSize, "%s", masks[digits - 1]);
        } else {
            const int32_t n = number->integer;
            switch (digits) {
            case 1: SafeSprintf(value, valueSize, "%1d", n); break;
            case 2: SafeSprintf(value, valueSize, "% 2d", n); break;
            case 3: SafeSprintf(value, valueSize, "% 3d", n); break;
            default: SafeSprintf(value, valueSize, "% 4d", n); break;
            }
        }
    } else if (!number) {
        SafeSprintf(mask, maskSize, "%s", kInvalidText);
        SafeSprintf(value, valueSize, "%s", kInvalidText);
    } else {
        SafeSprintf(mask, maskSize, tenths ? "%dx" : "%d", number->integer);
        SafeSprintf(value, valueSize, "%d", number->integer);
    }
    mask[maskSize - 1] = '\0';
    value[valueSize - 1] = '\0';
    return digits > 0 || (record->Flags & TextBoxed) != 0;
}

void BaseDisplay::DrawValueRecord(const ValueRecord* record)
{
    if (Dc == nullptr || record == nullptr) {
        return;
    }
    Dc->SetBackgroundColour(record->Background);
    if (!SelectStatusTextColour(record->Status)) {
        return;
    }
    const bool hasTenths = (record->Flags & ValueTenths) != 0;
    const std::optional<ReadoutNumber> number = ReadoutNumberOf(record->Value, hasTenths);
    if (!number) {
        // A value no field can hold: the field's "X" mask in amber, as an unavailable value.
        SetTextColour(EcamAmber);
    }
    // Font 200's bit has no meaning in a value record.
    const int32_t font = TextRecordFont(static_cast<uint16_t>(record->Flags & ~TextFont200));
    // Moves the lines only: widths 1 and 2 are both the 1-pixel pen.
    const int32_t w = font == kBaseDisplayReadoutsSmallFont ? 1 : 2;
    SelectFont(font);
    char mask[kValueMaskSize];
    char value[kValueTextSize];
    const bool boxed = FormatValueText(record, mask, sizeof(mask), value, sizeof(value));
    const int32_t mw = GetTextWidth(font, mask);
    const int32_t mh = GetTextHeight(font, mask);
    const int32_t x0 = (record->Flags & TextCentred) != 0 ? record->X - mw / 2 : record->X;
    const int32_t y0 = record->Y;
    OutputText(x0, y0, value);
    if (hasTenths && number) {
        char tenths[kNumberTextSize];
        SafeSprintf(tenths, sizeof(tenths), ".%d", number->tenths);
        const int32_t vw = GetTextWidth(font, value);
        const int32_t th = GetTextHeight(kBaseDisplayReadoutsSmallFont, tenths);
        SelectFont(kBaseDisplayReadoutsSmallFont);
        OutputText(x0 + vw + 1, y0 + mh - th - (mh > kTallField ? 1 : 0), tenths);
    }
    if ((record->Flags & TextRule) != 0) {
        SelectPen(0, w, record->LineColour);
        Line(x0, y0 + 2 * w, x0 + mw, y0 + 2 * w);
    }
    if (boxed) {
        SelectPen(0, w, record->LineColour);
        const plat::Point corners[] = {
            {x0 - w, y0 - w}, {x0 + mw + w, y0 - w}, {x0 + mw + w, y0 + mh + w}, {x0 - w, y0 + mh + w}};
        TracePoints(corners, 4, true);
    }
    if ((record->Flags & ValueCornerMark) != 0) {
        SelectPen(0, w, record->LineColour);
        Line(x0, y0 + mh, x0 + mw + 2 * w, y0 + mh);
        Line(x0 + mw + 2 * w, y0 + 2 * w, x0 + mw + 2 * w, y0 + mh);
    }
}

void BaseDisplay::DrawDecimalValue(int32_t x, int32_t y, double value, bool tenths)
{
    if (Dc == nullptr) {
        return;
    }
    SelectFont(kBaseDisplayReadoutsLargeFont);
    const std::optional<ReadoutNumber> number = ReadoutNumberOf(value, tenths);
    if (!number) {
        Dc->SetTextColour(GetPaletteColour(EcamAmber));
        OutputText(x, y, kInvalidText);
        return;
    }
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), "%d", number->integer);
    OutputText(x, y, text);
    if (tenths) {
        WriteTenths(*this, x + GetIntegerTextWidth(number->integer), y, number->tenths);
    }
}

void BaseDisplay::DrawColouredDecimalValue(int32_t x, int32_t y, double value, bool tenths,
                                           plat::Colour background, plat::Colour colour)
{
    if (Dc == nullptr) {
        return;
    }
    Dc->SetTextColour(GetPaletteColour(colour));
    Dc->SetBackgroundColour(background);
    DrawDecimalValue(x, y, value, tenths);
}

void BaseDisplay::DrawCentredDecimalValue(int32_t x, int32_t y, double value, bool tenths)
{
    if (Dc == nullptr) {
        return;
    }
    SelectFont(kBaseDisplayReadoutsLargeFont);
    const std::optional<ReadoutNumber> number = ReadoutNumberOf(value, tenths);
    if (!number) {
        Dc->SetTextColour(GetPaletteColour(EcamAmber));
        OutputText(x - kInvalidHalfWidth, y, kInvalidText);
        return;
    }
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), "%d", number->integer);
    const int32_t left = x - GetTextWidth(kBaseDisplayReadoutsLargeFont, text) / 2;
    OutputText(left, y, text);
    if (tenths) {
        WriteTenths(*this, left + GetIntegerTextWidth(number->integer) + 1, y, number->tenths);
    }
}

void BaseDisplay::DrawCentredColouredDecimalValue(int32_t x, int32_t y, double value, bool tenths,
                                                  plat::Colour background, plat::Colour colour)
{
    if (Dc == nullptr) {
        return;
    }
    Dc->SetTextColour(GetPaletteColour(colour));
    Dc->SetBackgroundColour(background);
    DrawCentredDecimalValue(x, y, value, tenths);
}

void BaseDisplay::DrawStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths)
{
    SelectStatusTextColour(status);
    switch (status) {
    case 0:
    case 4:
    case 5: DrawDecimalValue(x, y, value, tenths); break;
    case 1: DrawLargeText(x, y, kInvalidText, EcamBlack, EcamAmber); break;
    default: break;
    }
}

void BaseDisplay::DrawColouredStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths,
                                          plat::Colour background, plat::Colour colour)
{
    if (Dc == nullptr) {
        return;
    }
    Dc->SetTextColour(GetPaletteColour(colour));
    Dc->SetBackgroundColour(background);
    if (!SelectStatusTextColour(status)) {
        OutputText(x, y, kInvalidText);
        return;
    }
    DrawDecimalValue(x, y, value, tenths);
}

void BaseDisplay::DrawCentredStatusValue(int32_t x, int32_t y, float value, int32_t status, bool tenths,
                                         plat::Colour background)
{
    if (Dc == nullptr) {
        return;
    }
    Dc->SetTextColour(EcamRed);
    Dc->SetBackgroundColour(background);
    if (!SelectStatusTextColour(status)) {
        const plat::Font previous = Dc->GetFont();
        SelectFont(kBaseDisplayReadoutsLargeFont);
        Dc->SetTextColour(EcamAmber);
        OutputText(x - kInvalidHalfWidth, y, kInvalidText);
        Dc->SelectFont(previous);
        return;
    }
    DrawCentredDecimalValue(x, y, value, tenths);
}

void BaseDisplay::DrawStatusValueByCode(int32_t status, int32_t x, int32_t y, int32_t value, bool tenths)
{
    switch (status) {
    case 0: DrawColouredDecimalValue(x, y, value, tenths, EcamBlack, EcamGreen); break;
    case 1: DrawLargeText(x, y, kInvalidText, EcamBlack, EcamAmber); break;
    case 4: DrawColouredDecimalValue(x, y, value, tenths, EcamBlack, EcamYellow); break;
    case 5: DrawColouredDecimalValue(x, y, value, tenths, EcamBlack, EcamRed); break;
    default: break;
    }
}

void BaseDisplay::DrawCentredInteger(const plat::Point* point, double value, plat::Colour background,
                                     plat::Colour colour, int32_t fontId)
{
    const plat::Point at = point != nullptr ? *point : plat::Point{};
    if (const std::optional<int32_t> n = HostValue::Truncated(value); n) {
        DrawCentredIntegerAt(at.x, at.y, *n, background, colour, fontId);
    } else {
        DrawCentredText(&at, kInvalidText, background, EcamAmber, fontId);
    }
}

void BaseDisplay::DrawCentredIntegerAt(int32_t x, int32_t y, int32_t value, plat::Colour background,
                                       plat::Colour colour, int32_t fontId)
{
    const plat::Point point{x, y};
    if (!HostValue::IsShowable(value)) {
        DrawCentredText(&point, kInvalidText, background, EcamAmber, fontId);
        return;
    }
    char text[kNumberTextSize];
    SafeSprintf(text, sizeof(text), "%d", value);
    DrawCentredText(&point, text, background, colour, fontId);
}

void BaseDisplay::DrawCentredFloat(const plat::Point* point, double value, plat::Colour background,
                                   plat::Colour colour, int32_t fontId)
{
    if (point == nullptr) {
        return;
    }
    if (!HostValue::IsShowable(value)) {
        DrawCentredText(point, kInvalidText, background, EcamAmber, fontId);
        return;
    }
    char text[kFloatTextSize];
    SafeSprintf(text, sizeof(text), "%f", value);
    DrawCentredText(point, text, background, colour, fontId);
}

void BaseDisplay::DrawTextRecordLowered(TextRecord* record, bool lower)
{
    if (record == nullptr) {
        return;
    }
    if (lower) {
        record->Y += GetFontHeightDifference();
        record->Flags |= TextFont160;
    }
    DrawTextRecord(record);
}

void BaseDisplay::DrawVerticalPercentScale(int32_t length)
{
    for (int32_t i = 0; i < kScaleSteps; ++i) {
        DrawCentredColouredDecimalValue(kVerticalScaleX, PercentOf(kScaleStep * i, length), kScaleStep * i, false,
                                        EcamBlack, EcamCyan);
    }
}

void BaseDisplay::DrawHorizontalPercentScale(int32_t length)
{
    for (int32_t i = 0; i < kScaleSteps; ++i) {
        DrawCentredColouredDecimalValue(PercentOf(kScaleStep * i, length), kHorizontalScaleY, kScaleStep * i, false,
                                        EcamBlack, EcamCyan);
    }
}

std::optional<BaseDisplay::ReadoutNumber> BaseDisplay::ReadoutNumberOf(double value, bool tenths)
{
    if (!tenths) {
        const std::optional<int32_t> n = HostValue::Truncated(value);
        return n ? std::optional<ReadoutNumber>(ReadoutNumber{*n, 0}) : std::nullopt;
    }
    const std::optional<int32_t> t = HostValue::Tenths(value);
    return t ? std::optional<ReadoutNumber>(ReadoutNumber{*t / 10, std::abs(*t % 10)}) : std::nullopt;
}

bool BaseDisplay::WholeReadoutText(double value, double lowest, double highest, char* text, int32_t size)
{
    if (!HostValue::InRange(value, lowest, highest)) {
        SafeSprintf(text, size, "%s", "XX");
        return false;
    }
    SafeSprintf(text, size, "%d", static_cast<int32_t>(value));
    return true;
}

int32_t BaseDisplay::GetIntegerTextWidth(int32_t n) const
{
    const int64_t magnitude = std::llabs(static_cast<int64_t>(n));
    int32_t digits = magnitude <= 9 ? 1 : magnitude <= 99 ? 2 : magnitude <= 999 ? 3 : 4;
    if (n < 0) {
        ++digits;
    }
    return digits * GetFontMetrics(kBaseDisplayReadoutsLargeFont).Widths['0' - ' '];
}

int32_t BaseDisplay::PercentOf(double percent, int32_t length) { return plat::SaturateToInt(percent / 100.0 * length); }
