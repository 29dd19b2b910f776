// Tape set-up: geometry, scale, reference point, colours and labels.
#include "pfd/Tape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>

Tape::Tape(const char* cppIdent, const char* headerIdent)
    : BaseDisplayItem(cppIdent, headerIdent),
      BackgroundColour(EcamLightGrey),
      MajorTickColour(EcamRed),
      MinorTickColour(EcamBlue),
      LabelColour(EcamGreen),
      UsedLabelColour(EcamGreen)
{
}

Tape::~Tape() = default;

void Tape::SetUpPositions()
{
    CalculateRectangle(TapeRect);
    Width = plat::SaturatingSubtract(TapeRect.right, TapeRect.left);
    Height = plat::SaturatingSubtract(TapeRect.bottom, TapeRect.top);
    const plat::Rect& r = TapeRect;
    if (IsVertical()) {
        const int32_t left = r.left - Width / 7;
        const int32_t right = r.right + Width / 10;
        Masks[0] = plat::Rect{left, r.top - Height / 4, right, r.top};
        Masks[1] = plat::Rect{left, r.bottom, right, r.bottom + Height / 4};
    } else {
        Masks[0] = plat::Rect{r.left - Width / 10, r.top, r.left, r.bottom};
        Masks[1] = plat::Rect{r.right, r.top, r.right + Width / 10, r.bottom};
    }
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    if (Surface != nullptr) {
        // Until a label of its own is set the tape measures a stand-in of three capitals.
        const bool ownLabel = strlen(FailLabel) >= 2;
        const char* measured = ownLabel ? FailLabel : "XXX";
        textWidth = Surface->GetTextWidth(kLabelFont, measured);
        textHeight = Surface->GetTextHeight(kLabelFont, measured);
        if (!ownLabel) {
            TickLabelHeight = textHeight;
        }
    }
    // Centred on the tape, but never left of its owner's area: the speed tape's flag is wider
    // than the tape, which stands at the PFD's left edge.
    FailPoint = plat::Point{std::max(OriginX, r.left + Width / 2 - textWidth / 2), r.top + Height / 2 - textHeight / 2};
}

void Tape::SetLimits(double minimum, double maximum)
{
    MinimumValue = minimum;
    MaximumValue = maximum;
}

int32_t Tape::Pixels(double span) const { return plat::SaturateToInt(span / UnitsPerPixel); }

void Tape::SetScale(const TapeScale& scale)
{
    ScaleRecord = scale;
    ScaleRecord.HalfRange = scale.Range / 2.0;
    const int32_t across = IsVertical() ? Width : Height;
    const int32_t along = IsVertical() ? Height : Width;
    MajorTickLength = plat::SaturateToInt(scale.MajorTickPercent / 100.0 * across);
    MinorTickLength = plat::SaturateToInt(scale.MinorTickPercent / 100.0 * across);
    UnitsPerPixel = scale.Range / along;
    PixelsPerMajor = Pixels(scale.MajorStep);
    PixelsPerMinor = Pixels(scale.MinorStep);
    MajorStepsInRange = plat::SaturateToInt(scale.Range / scale.MajorStep);
}

void Tape::SetReferenceLeft()
{
    const plat::Rect& r = TapeRect;
    Reference = plat::Point{r.left, r.top + (r.bottom - r.top) / 2};
    ReferenceSide = 0;
    TickBaseX = r.left;
    LabelX = r.right + (r.right - r.left) / 20;
}

void Tape::SetReferenceRight()
{
    const plat::Rect& r = TapeRect;
    Reference = plat::Point{r.right, r.top + (r.bottom - r.top) / 2};
    ReferenceSide = 1;
    TickBaseX = r.right;
    LabelX = r.left + (r.right - r.left) / 20;
}

void Tape::SetReferenceTop()
{
    const plat::Rect& r = TapeRect;
    Reference = plat::Point{r.left + (r.right - r.left) / 2, r.top};
    ReferenceSide = 2;
}

void Tape::SetReferenceBottom()
{
    const plat::Rect& r = TapeRect;
    Reference = plat::Point{r.left + (r.right - r.left) / 2, r.bottom};
    ReferenceSide = 3;
}

void Tape::SetLabelColour(plat::Colour colour)
{
    LabelColour = colour;
    static constexpr plat::Colour kNamed[] = {EcamMagenta, EcamAmber, EcamRed,  EcamGreen,
                                              EcamYellow,  EcamBlue,  EcamCyan, EcamWhite};
    UsedLabelColour = EcamRed;
    for (const plat::Colour named : kNamed) {
        if (colour == named) {
            UsedLabelColour = colour;
        }
    }
}

void Tape::SetLabel(const char* text)
{
    FailLabel[0] = '\0';
    if (text != nullptr) {
        strncat(FailLabel, text, kLabelSize - 1);
    }
}
