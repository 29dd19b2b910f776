#include "ecam/a320/CA320SdEng.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% CA320SdEng QX-P-0001-09 CA320SdEng.cpp $Revision: 1.1 $",
    "%Z% CA320SdEng QX-P-0001-09 CA320SdEng.h $Revision: 1.1 $",
    "%Z% CA320SdEng QX-P-0001-09 CA320SdEngInit.cpp $Revision: 1.1 $",
    "%Z% CA320SdEng QX-P-0001-09 CA320SdEngUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("CA320SdEng", kRevisions);

// The fields both oil dials share: scale from 0, the needle starting at -135 degrees, the arc
// from -45 to 110 (arc convention) with marks at its ends and at -145, labels at its ends.
BasicDialDescription OilDial(double maximum, float clamp, const char* highLabel)
{
    BasicDialDescription d;
    d.Geometry.Maximum = maximum;
    d.Geometry.Minimum = 0;
    d.Geometry.Spare2 = 0;
    d.Geometry.StartAngle = -135;
    d.ArcStart = -45;
    d.ArcEnd = 110;
    d.Mark1 = -45;
    d.Mark2 = -145;
    d.Mark3 = 110;
    d.Label1Angle = -45;
    d.Label2Angle = 120;
    d.ValueMaximum = clamp;
    d.ValueMinimum = 0;
    SafeCopy(d.Label1, "0", BasicDialDescription::kLabelSize);
    SafeCopy(d.Label2, highLabel, BasicDialDescription::kLabelSize);
    d.ShowMarks = 1;
    d.ShowLabels = 1;
    d.ShowRedArc = 0;
    d.CompactLayout = 0;
    d.LineNeedle = 1;
    d.ShowMarker = 0;
    d.ShowInvalidText = 1;
    return d;
}
} // namespace

CA320SdEng::CA320SdEng() = default;

CA320SdEng::~CA320SdEng() = default;

void CA320SdEng::RegisterRevision() { g_revisions.Register(); }

BasicDialDescription CA320SdEng::OilQuantityDial()
{
    BasicDialDescription d = OilDial(15, 20, "20");
    d.RedStart = 0;
    d.RedEnd = 0;
    return d;
}

BasicDialDescription CA320SdEng::OilPressureDial()
{
    BasicDialDescription d = OilDial(238, 300, "300");
    d.RedStart = -80;
    d.RedEnd = -40;
    return d;
}
