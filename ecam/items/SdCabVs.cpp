#include "ecam/items/SdCabVs.h"

#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdCabVs QX-P-0001-03 SdCabVs.cpp $Revision: 1.1 $",
    "%Z% SdCabVs QX-P-0001-03 SdCabVs.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdCabVs", kRevisions);

// The scale runs 0..4 for -2000..+2000 ft/min.
constexpr double kFullRate = 2000.0;
constexpr double kRatePerUnit = 1000.0;
} // namespace

SdCabVs::SdCabVs() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdCabVs::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    PlaceSquareDial(Gauge, *this);
    Gauge.SetScale(DisplayDial::BottomToTop, 0.0, 4.0);
    for (int mark = 0; mark <= 4; ++mark) {
        Gauge.AddMark(mark, 1, 10.0, EcamWhite);
    }
    Gauge.UseThickArc();
    Gauge.UseThickMarks();
    PlacePart(Value, *this, 5, 5, 70, 60);
    Value.SetFormat(SdValueStyle{0, 0, 1, 0});
    PlacePart(UpperTwo, *this, 5, 5, 48, 40);
    UpperTwo.SetText("2", SdTextStyle{0, 0, 0, 0});
    PlacePart(LowerTwo, *this, 5, 5, 48, 90);
    LowerTwo.SetText("2", SdTextStyle{0, 0, 0, 0});
    PlacePart(Title, *this, 5, 5, 53, 0);
    Title.SetText("V/S", SdTextStyle{1, 0, 0, 0});
    PlacePart(Units, *this, 5, 5, 0, 15, true);
    Units.SetText("FT/MN", SdTextStyle{0, 0, 0, 0});
}

void SdCabVs::Draw(float metresPerSecond, int32_t status)
{
    const double feetPerMinute = metresPerSecond * kFeetPerMinutePerMetrePerSecond;
    const bool caution = status == 4;
    const DialDrawRecord dial{HostValue::HeldToScale(feetPerMinute, -kFullRate, kFullRate) / kRatePerUnit + 2.0,
                              caution ? EcamAmber : EcamWhite, caution ? EcamAmber : EcamGreen};
    Gauge.DrawDial(dial);
    if (status != 6) {
        Value.DrawValue(static_cast<float>(feetPerMinute), status);
    }
    LowerTwo.Draw(EcamWhite);
    UpperTwo.Draw(EcamWhite);
    if (!LabelsHidden) {
        Title.Draw(EcamWhite);
        Units.Draw(EcamCyan);
    }
}
