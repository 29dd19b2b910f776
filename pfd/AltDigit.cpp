#include "pfd/AltDigit.h"

#include "app/BaseDisplay.h"
#include "platform/Saturate.h"

AltDigit::AltDigit() = default;

AltDigit::~AltDigit() = default;

void AltDigit::SetBitmapId(int32_t id)
{
    BitmapId = id;
    HasId = id > 0;
}

void AltDigit::LoadBitmap(const plat::Dc* surfaceContext)
{
    Loaded = surfaceContext != nullptr && HasId && Strip.Load(BitmapId);
}

void AltDigit::SetSurface(BaseDisplay* surface)
{
    Surface = surface;
    HasSurface = surface != nullptr;
}

void AltDigit::SetUp(const plat::Rect& rect, double scale, double step, const DrumParameters& drum, int32_t originX,
                     int32_t originY)
{
    HalfHeight = plat::SaturateToInt(scale * 20.0);
    const int32_t centre = ((rect.top + originY) + (rect.bottom + originY)) / 2;
    Window = plat::Rect{rect.left + originX, centre - HalfHeight, rect.right + originX, centre + HalfHeight};
    Step = step;
    Drum = drum;
}

void AltDigit::Draw(double feet)
{
    if (!HasSurface || !Loaded || !HasId) {
        return;
    }
    Record.Source = Strip.GetContext();
    Record.Bitmap = &Strip.GetBitmap();
    Record.Window = &Window;
    Record.Reference = Drum.Pitch;
    Record.Range = Drum.RollFraction;
    Record.PixelsPerUnit = Drum.DigitHeight;
    Record.Vertical = Drum.Vertical != 0;
    Record.RollSpan = Drum.RollBand;
    Record.Step = Step;
    Surface->BlitDigitDrum(feet, &Record);
}

void AltDigit::Recolour(plat::Colour colour)
{
    if (Loaded) {
        Strip.Recolour(colour, Strip.GetBitmap().Width(), Strip.GetBitmap().Height());
    }
}

plat::Colour AltDigit::FindDigitColour() const { return Loaded ? Strip.FindDigitColour() : 0; }
