#include "ecam/items/SdCAbAlt.h"

#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdCAbAlt QX-P-0001-03 SdCAbAlt.cpp $Revision: 1.1 $",
    "%Z% SdCAbAlt QX-P-0001-03 SdCAbAlt.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdCAbAlt", kRevisions);

constexpr double kTop = 10000.0;
} // namespace

SdCAbAlt::SdCAbAlt() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdCAbAlt::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    PlaceSquareDial(Gauge, *this);
    Gauge.SetScale(DisplayDial::LowerLeftToTop, 0.0, kTop);
    Gauge.AddMark(0.0, 1, 10.0, EcamWhite);
    Gauge.AddMark(5000.0, 1, 10.0, EcamWhite);
    Gauge.AddLinkedMark(kTop, 1, 10.0, EcamRed, 3);
    // Beyond the scale's end, so it lies on the 10000 mark: the limit shows as one red mark.
    Gauge.AddMark(11000.0, 1, 10.0, EcamRed);
    Gauge.UseThickArc();
    Gauge.UseThickMarks();
    PlacePart(Value, *this, 5, 5, 50, 80);
    Value.SetFormat(SdValueStyle{0, 0, 1, 0});
    PlacePart(Ten, *this, 5, 5, 60, 42);
    Ten.SetText("10", SdTextStyle{0, 0, 0, 0});
    PlacePart(Zero, *this, 5, 5, 25, 90);
    Zero.SetText("0", SdTextStyle{0, 0, 0, 0});
    PlacePart(Title, *this, 5, 5, 25, 0);
    Title.SetText("CAB ALT", SdTextStyle{1, 0, 0, 0});
    PlacePart(Units, *this, 5, 5, 0, 15, true);
    Units.SetText("FT", SdTextStyle{0, 0, 0, 0});
}

void SdCAbAlt::Draw(float metres, uint32_t status)
{
    const float feet = metres * kFeetPerMetre;
    plat::Colour arc = EcamAmber;
    plat::Colour needle = EcamAmber;
    if (status == 0 || status == 6) {
        arc = EcamWhite;
        needle = EcamGreen;
    } else if (status == 5) {
        arc = EcamRed;
        needle = EcamRed;
    }
    Gauge.DrawDial(DialDrawRecord{HostValue::HeldToScale(feet, 0.0, kTop), arc, needle});
    if (status != 6) {
        Value.DrawValue(feet, static_cast<int32_t>(status));
    }
    Ten.Draw(EcamWhite);
    Zero.Draw(EcamWhite);
    Title.Draw(EcamWhite);
    Units.Draw(EcamCyan);
}
