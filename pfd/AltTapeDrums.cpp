// Altitude readout: loading, drawing and recolouring the digit drums and the two-digit drum.
#include "pfd/AltTape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "platform/Saturate.h"

namespace {
// The drum constants by item scale: above 0.9, above 0.6, above 0.3.
struct DrumRow {
    double minimumScale;
    double pitch;
    int32_t digitHeight;
};
constexpr DrumRow kDrumRows[] = {{0.9, 12.55, 40}, {0.6, 12.5, 24}, {0.3, 12.65, 16}};
constexpr double kSteps[] = {10000.0, 1000.0, 100.0};
// Feet the two-digit strip spans from its top row to its bottom row.
constexpr double kTwoDigitSpan = 300.0;
} // namespace

void AltTape::LoadDigitBitmaps(int32_t id)
{
    if (Surface == nullptr) {
        return;
    }
    for (AltDigit& drum : Drums) {
        drum.SetBitmapId(id);
    }
    for (AltDigit& drum : Drums) {
        drum.LoadBitmap(Surface->GetDC());
    }
    for (AltDigit& drum : Drums) {
        drum.SetSurface(Surface);
    }
    for (const DrumRow& row : kDrumRows) {
        if (Scale > row.minimumScale) {
            Drum = DrumParameters{row.pitch, 0.2, row.digitHeight, 1, 20.0};
            break;
        }
    }
    const int32_t xo = plat::SaturateToInt(Width * Scale * 0.08);
    const int32_t hb = plat::SaturateToInt(Scale * 40.0);
    const int32_t c = (ReadoutWindow.top + ReadoutWindow.bottom) / 2;
    const int32_t dw = ScaleValue(23);
    for (int i = 0; i < 3; ++i) {
        const int32_t left = ReadoutWindow.left + i * dw + xo;
        const plat::Rect rect{left, ReadoutWindow.top, left + dw, ReadoutWindow.bottom};
        Drums[i].SetUp(rect, Scale, kSteps[i], Drum, ItemOriginX, ItemOriginY);
    }
    ReadoutBox = plat::Rect{ItemOriginX + ReadoutWindow.left, ItemOriginY + c - hb / 2,
                            ItemOriginX + ReadoutWindow.left + PixelWidth + xo, ItemOriginY + c + hb / 2};
}

void AltTape::LoadTwoDigitBitmap(int32_t id)
{
    TwoDigitLoaded = Surface != nullptr && Surface->GetDC() != nullptr && TwoDigits.Load(id);
    PixelsPerFoot = TwoDigitLoaded ? TwoDigits.GetBitmap().Height() / kTwoDigitSpan : 0.0;
    CentreValue = 200.0;
}

void AltTape::DrawReadout(double feet)
{
    Surface->FillRectangle(&ReadoutBox, EcamBlack);
    Drums[kHundreds].Draw(feet);
    Drums[kThousands].Draw(feet);
    Drums[kTenThousands].Draw(feet);
}

plat::Rect AltTape::TwoDigitSurfaceWindow() const
{
    return plat::Rect{TwoDigitWindow.left + ItemOriginX, TwoDigitWindow.top + ItemOriginY,
                      TwoDigitWindow.right + ItemOriginX, TwoDigitWindow.bottom + ItemOriginY};
}

int32_t AltTape::GetTwoDigitOffset(double feet) const
{
    const double hundreds = static_cast<double>(plat::SaturateToInt(feet / 100.0));
    const double rest = feet - 100.0 * hundreds;
    const int32_t height = TwoDigitWindow.bottom - TwoDigitWindow.top;
    return plat::SaturatingSubtract(plat::SaturateToInt((CentreValue - rest) * PixelsPerFoot), height / 2);
}

void AltTape::DrawTwoDigitDrum(double feet)
{
    if (!TwoDigitLoaded) {
        return;
    }
    const plat::Rect window = TwoDigitSurfaceWindow();
    TapeWindow record;
    record.Source = TwoDigits.GetContext();
    record.Bitmap = &TwoDigits.GetBitmap();
    record.Window = &window;
    record.Reference = 100.0;
    record.Range = 200.0;
    record.PixelsPerUnit = 1;
    record.Vertical = true;
    Surface->BlitTape(feet, &record, GetTwoDigitOffset(feet));
}

bool AltTape::SetDigitColour(plat::Colour colour)
{
    plat::Colour target = 0;
    if (colour == EcamGreen && Amber) {
        target = DigitColour;
        Amber = false;
    } else if (colour == EcamAmber && !Amber) {
        target = EcamAmber;
        Amber = true;
    } else {
        return false;
    }
    for (AltDigit& drum : Drums) {
        drum.Recolour(target);
    }
    RecolourTwoDigitBitmap(target);
    return true;
}

// The walk covers the tape's size; only the pixels inside the strip are read and written.
void AltTape::RecolourTwoDigitBitmap(plat::Colour colour)
{
    if (TwoDigitLoaded) {
        TwoDigits.Recolour(colour, Width, Height);
    }
}
