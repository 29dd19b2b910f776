#include "ecam/a320/A320_FuelPage.h"
#include "base/numerics/HostValue.h"

#include "app/EcamColours.h"
#include "app/ValueRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/PageText.h"
#include "platform/Saturate.h"

#include <cmath>

A320_FuelPage::A320_FuelPage() = default;

A320_FuelPage::~A320_FuelPage() = default;

int32_t A320_FuelPage::TemperatureStatus(int32_t state)
{
    switch (state) {
    case 0:
    case 3: return 0;
    case 2:
    case 4:
    case 5:
    case 6: return 4;
    default: return -1;
    }
}

int32_t A320_FuelPage::Units(double units) const { return plat::SaturateToInt(std::trunc(units * Scale)); }

plat::Point A320_FuelPage::PagePoint(double x, double y) const
{
    return plat::Point{plat::SaturatingAdd(OriginX, Units(x)), plat::SaturatingAdd(OriginY, Units(y))};
}

void A320_FuelPage::TakeContext(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Scale = context.Scale;
    OriginX = context.Left;
    OriginY = context.Top;
}

void A320_FuelPage::StoreBox(BoxEdges& box, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    box[0] = LineRecord{left, top, right, top};
    box[1] = LineRecord{right, top, right, bottom};
    box[2] = LineRecord{right, bottom, left, bottom};
    box[3] = LineRecord{left, bottom, left, top};
}

void A320_FuelPage::DrawBox(const BoxEdges& box, int32_t width, plat::Colour colour)
{
    for (const LineRecord& edge : box) {
        Surface->DrawLine(&edge, width, colour);
    }
}

void A320_FuelPage::DrawText(TextPoint p, const char* text, plat::Colour colour, uint16_t flags)
{
    PageText::Draw(Surface, TextPoints[p], text, colour, flags);
}

void A320_FuelPage::DrawEngineNumbers(const A320FuelPageData& fuel)
{
    DrawText(Engine1Number, "1", fuel.Engine1Running != 0 ? EcamWhite : EcamAmber, TextFont213);
    DrawText(Engine2Number, "2", fuel.Engine2Running != 0 ? EcamWhite : EcamAmber, TextFont213);
}

void A320_FuelPage::DrawValueAt(plat::Point at, float value, uint16_t flags, plat::Colour lineColour)
{
    ValueRecord record;
    record.X = at.x;
    record.Y = at.y;
    record.Value = HostValue::NonNegative(value);
    record.Status = 0;
    record.Background = EcamBlack;
    record.Flags = flags;
    record.LineColour = lineColour;
    Surface->DrawValueRecord(&record);
}
