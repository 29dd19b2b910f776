#include "ecam/items/SdDeltaP.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SdDeltaP QX-P-0001-03 SdDeltaP.cpp $Revision: 1.1 $",
    "%Z% SdDeltaP QX-P-0001-03 SdDeltaP.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SdDeltaP", kRevisions);
} // namespace

SdDeltaP::SdDeltaP() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SdDeltaP::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    PlaceSquareDial(Gauge, *this);
    Gauge.SetScale(DisplayDial::LowerLeftToTop, 0.0, 10.0);
    Gauge.AddMark(0.0, 1, 10.0, EcamWhite);
    Gauge.AddMark(5.0, 1, 10.0, EcamWhite);
    Gauge.AddLinkedMark(9.0, 1, 10.0, EcamAmber, 3);
    Gauge.AddMark(10.0, 1, 10.0, EcamAmber);
    Gauge.UseThickArc();
    Gauge.UseThickMarks();
    PlacePart(Value, *this, 5, 5, 50, 80);
    Value.SetFormat(SdValueStyle{0, 1, 1, 0});
    PlacePart(Ten, *this, 5, 5, 60, 42);
    Ten.SetText("10", SdTextStyle{0, 0, 0, 0});
    PlacePart(Zero, *this, 5, 5, 25, 90);
    Zero.SetText("0", SdTextStyle{0, 0, 0, 0});
    PlacePart(Delta, *this, 10, 10, 42, 0);
    Delta.SetType(SystemTriangle::OutlineUp);
    PlacePart(Title, *this, 5, 5, 53, 0);
    Title.SetText("P", SdTextStyle{1, 0, 0, 0});
    PlacePart(Units, *this, 5, 5, 0, 15, true);
    Units.SetText("PSI", SdTextStyle{0, 0, 0, 0});
}

void SdDeltaP::Draw(float pascals, int32_t status)
{
    const float psi = pascals * kPsiPerPascal;
    const bool caution = status == 4;
    Gauge.DrawDial(DialDrawRecord{psi, caution ? EcamAmber : EcamWhite, caution ? EcamAmber : EcamGreen});
    if (status != 6) {
        Value.DrawValue(psi, status);
    }
    Ten.Draw(EcamWhite);
    Zero.Draw(EcamWhite);
    Title.Draw(EcamWhite);
    Units.Draw(EcamCyan);
    Delta.Draw(EcamWhite);
}
