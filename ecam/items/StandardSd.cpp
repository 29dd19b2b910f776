#include "ecam/items/StandardSd.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% StandardSd QX-P-0001-03-1116 StandardSd.cpp $Revision: 1.2 $",
    "%Z% StandardSd QX-P-0001-03-1116 StandardSd.h $Revision: 1.1 $",
};

// Gross-weight status for a weight the host does not have.
constexpr int32_t kWeightNotAvailable = 6;
constexpr uint8_t kMaxHours = 24;
constexpr uint8_t kMaxMinutes = 60;
// The buffer's characters before its terminator.
constexpr int32_t kTextLength = StandardSd::kTextSize - 1;
} // namespace

StandardSd::StandardSd() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { RegisterRevision(); }

void StandardSd::RegisterRevision()
{
    AddRevision(kRevisions[0]);
    AddRevision(kRevisions[1]);
}

void StandardSd::SetUpPositions()
{
    ItemPercentToPoint(2, 20, Tat.Label);
    ItemPercentToPoint(15, 20, Tat.Value);
    ItemPercentToPoint(2, 65, Sat.Label);
    ItemPercentToPoint(15, 65, Sat.Value);
    ItemPercentToPoint(68, 20, Gw.Label);
    ItemPercentToPoint(86, 20, Gw.Value);
    ItemPercentToPoint(68, 65, Cg.Label);
    ItemPercentToPoint(86, 65, Cg.Value);
    ItemPercentToPoint(48, 65, HPoint);
    ItemPercentToPoint(40, 65, HoursPoint);
    ItemPercentToPoint(54, 65, MinutesPoint);
}

void StandardSd::Draw(const SdStandardArea* data)
{
    Data = data;
    if (Surface == nullptr || Data == nullptr) {
        return;
    }
    DrawFrame();
    DrawTemperature(Sat, "SAT", Data->SdSat, Data->SdSatStatus);
    DrawTemperature(Tat, "TAT", Data->SdTat, Data->SdTatStatus);
    DrawGrossWeight();
    DrawCg();
    DrawUtc();
}

void StandardSd::DrawFrame()
{
    const int32_t third = (Rect.right - Rect.left) / 3;
    const LineRecord lines[] = {
        {Rect.left, Rect.top, Rect.right, Rect.top},
        {Rect.left + third, Rect.top, Rect.left + third, Rect.bottom},
        {Rect.right - third, Rect.top, Rect.right - third, Rect.bottom},
    };
    for (const LineRecord& line : lines) {
        Surface->DrawLine(&line, ThickLineWidth, EcamWhite);
    }
}

void StandardSd::DrawBuffer(const plat::Point& at, plat::Colour colour)
{
    Surface->DrawTextAtPoint(&at, Text, EcamBlack, colour, Font);
}

void StandardSd::DrawAt(const plat::Point& at, const char* text, plat::Colour colour)
{
    Surface->DrawTextAtPoint(&at, text, EcamBlack, colour, Font);
}

void StandardSd::DrawTemperature(const Field& field, const char* label, float value, int32_t status)
{
    DrawWhiteText(field.Label, label);
    // A temperature that is no number or none the air has shows as not available.
    if (Surface->SelectStatusTextColour(status) && HostValue::InRange(value, -99.0, 99.0)) {
        BoundedSprintf(Text, kTextLength, "%+03.0f", value);
        DrawBuffer(field.Value, EcamGreen);
    } else {
        DrawAt(field.Value, "XXX", EcamAmber);
    }
}

void StandardSd::DrawGrossWeight()
{
    DrawWhiteText(Gw.Label, "GW");
    const int32_t status = Data->SdGrossWeightStatus;
    if (status == kWeightNotAvailable) {
        DrawAt(Gw.Value, "----", EcamCyan);
        return;
    }
    // A weight that is no number or beyond six digits shows as not available.
    if (!HostValue::InRange(Data->SdGrossWeight, 0.0, 999990.0)) {
        DrawAt(Gw.Value, "----", EcamCyan);
        return;
    }
    // To the nearest ten kilograms.
    const int32_t weight = plat::SaturateToInt(std::trunc((static_cast<double>(Data->SdGrossWeight) + 5.0) / 10.0) * 10.0);
    if (status == 0) {
        BoundedSprintf(Text, kTextLength, "% 6d", weight);
    } else {
        // Hundreds, the last two digits as dashes.
        BoundedSprintf(Text, kTextLength, "% 4d--", weight / 100);
    }
    DrawBuffer(Gw.Value, EcamGreen);
}

void StandardSd::DrawCg()
{
    DrawWhiteText(Cg.Label, "GWCG");
    if (Surface->SelectStatusTextColour(Data->SdCgStatus) && HostValue::InRange(Data->SdCg, -99.9, 99.9)) {
        BoundedSprintf(Text, kTextLength, "%5.1f", Data->SdCg);
        DrawBuffer(Cg.Value, EcamGreen);
    } else {
        DrawAt(Cg.Value, "XXX", EcamYellow);
    }
}

void StandardSd::DrawUtc()
{
    const uint8_t hours = Data->SdUtcHours;
    const uint8_t minutes = Data->SdUtcMinutes;
    if (hours <= kMaxHours && minutes <= kMaxMinutes) {
        BoundedSprintf(Text, kTextLength, "%02d", hours);
        DrawBuffer(HoursPoint, EcamGreen);
        BoundedSprintf(Text, kTextLength, "%02d", minutes);
        DrawBuffer(MinutesPoint, EcamGreen);
    } else {
        DrawAt(HoursPoint, "XX", EcamAmber);
        DrawAt(MinutesPoint, "XX", EcamAmber);
    }
    DrawCyanText(HPoint, "H");
}
