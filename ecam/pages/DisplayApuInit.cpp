#include "app/EcamColours.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayApu.h"
#include "ecam/pages/PagePlacement.h"

namespace {
// The separator row, page percent; its ends drop to 5 below it.
constexpr double kWarningColumn = 35.0;
} // namespace

void DisplayApu::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceTitle(context);
    PlaceGauges(context);
    PlaceBleed(context);
    PlaceGenerator(context);
    PlaceSeparators(context);
    PlaceTexts(context);
    PlaceTriangle(context);
}

void DisplayApu::PlaceTitle(const DisplayContext& context)
{
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 46, 0));
}

void DisplayApu::PlaceGauges(const DisplayContext& context)
{
    N1Gauge.SetPlacement(PagePlacement::Of(context, 22, 22, 30.0 - 22.0 / 2.0, 40));
    EgtGauge.SetPlacement(PagePlacement::Of(context, 22, 22, 19, 62));
    A320EgtGauge.SetPlacement(PagePlacement::Of(context, 22, 22, 19, 62));
}

void DisplayApu::PlaceBleed(const DisplayContext& context) { Bleed.SetPlacement(PagePlacement::Of(context, 20, 25, 75, 8)); }

void DisplayApu::PlaceGenerator(const DisplayContext& context)
{
    GenBox.SetPlacement(PagePlacement::Of(context, 18, 18, 10, 10));
    GenBox.Initialise("APU GEN");
}

void DisplayApu::PlaceSeparators(const DisplayContext& context)
{
    WarningColumn = kWarningColumn;
    const double drop = WarningColumn + 5.0;
    const struct {
        uint8_t vertical;
        double x1, y1, x2, y2;
    } kLines[kSeparatorCount] = {
        {1, 3, drop, 3, WarningColumn},
        {0, 3, WarningColumn, 97, WarningColumn},
        {1, 97, drop, 97, WarningColumn},
    };
    for (int k = 0; k < kSeparatorCount; ++k) {
        SystemLinePercent line;
        line.Vertical = kLines[k].vertical;
        line.X1 = kLines[k].x1;
        line.Y1 = kLines[k].y1;
        line.X2 = kLines[k].x2;
        line.Y2 = kLines[k].y2;
        line.Scale = context.Scale;
        line.OriginX = context.Left;
        line.OriginY = context.Top;
        line.Surface = context.Surface;
        Separators[k].InitialiseByPercent(line);
    }
}

void DisplayApu::PlaceTexts(const DisplayContext& context)
{
    const struct {
        double x, y;
        const char* text;
        int32_t font;
    } kTexts[kTextCount] = {
        {50, 45, "N", 213},
        {50, 50, "%", 160},
        {50, 60, "EGT", 213},
        {50, 65, "C", 160},
        {75, WarningColumn + 10, "FUEL LO PR", 213},
        {75, WarningColumn + 30, "LOW OIL LEVEL", 213},
        {75, WarningColumn + 20, "FLAP OPEN", 213},
        {50, 10, "AVAIL", 213},
    };
    for (int k = 0; k < kTextCount; ++k) {
        Texts[k].SetPlacement(PagePlacement::Of(context, 10, 10, kTexts[k].x, kTexts[k].y));
        Texts[k].SetText(kTexts[k].text, kTexts[k].font);
    }
}

void DisplayApu::PlaceTriangle(const DisplayContext& context)
{
    GenTriangle.SetPlacement(PagePlacement::Of(context, 4, 3, 17, 5));
    GenTriangle.SetType(SystemTriangle::OutlineUp);
}
