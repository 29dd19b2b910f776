/*
 * Two semicircular dials share one label and one units text. Placement fixes the text points;
 * Initialise then copies the texts and places both dials, using the scale, rectangle and surface
 * that placement stored. It must therefore follow placement, and be repeated after a new one,
 * because SetUpPositions does not move the dials.
 */
#include "ecam/items/TwinDial.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% TwinDial QX-P-0001-03-1149 TwinDial.cpp $Revision: 1.1 $",
    "%Z% TwinDial QX-P-0001-03-1149 TwinDial.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("TwinDial", kRevisions);
} // namespace

TwinDial::TwinDial() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void TwinDial::SetUpPositions()
{
    ItemPercentToPoint(50.0, 10.0, LabelPoint);
    ItemPercentToPoint(50.0, 60.0, UnitsPoint);
    plat::Rect r;
    CalculateRectangle(r);
}

void TwinDial::PlaceDial(SemiCircle& dial, double centre, const SemiCircleRecord& record)
{
    dial.Initialise(record);
    ItemPlacement p;
    p.WidthPercent = kDialSize;
    p.HeightPercent = kDialSize;
    // The caller gives the dial's centre while the placement wants its left edge: centre 25 with a
    // size of 40 would give 5.
    p.XPercent = centre - kDialSize / 2.0;
    p.YPercent = 0.0;
    p.Scale = Scale;
    // Taking the item's top left corner as origin makes the dial positions relative to this item.
    p.OriginX = Rect.left;
    p.OriginY = Rect.top;
    p.Surface = Surface;
    dial.SetPlacement(p);
}

void TwinDial::Initialise(const TwinDialSetUp& setUp)
{
    // A null text is stored as an empty string, so Draw never passes on a null pointer.
    SafeCopy(Label, setUp.Label != nullptr ? setUp.Label : "", kTextSize);
    SafeCopy(Units, setUp.Units != nullptr ? setUp.Units : "", kTextSize);
    // Both dials get the same record and differ only in their centre.
    PlaceDial(Left, setUp.LeftCentre, setUp.Dials);
    PlaceDial(Right, setUp.RightCentre, setUp.Dials);
}

void TwinDial::Draw(const TwinDialValues& values)
{
    if (Surface == nullptr) {
        return;
    }
    const TextRecord label{LabelPoint.x, LabelPoint.y, Label, EcamBlack, EcamWhite, TextCentred | TextFont213,
                           EcamWhite};
    Surface->DrawTextRecord(&label);
    const TextRecord units{UnitsPoint.x, UnitsPoint.y, Units, EcamBlack, EcamCyan, TextCentred | TextFont160,
                           EcamCyan};
    Surface->DrawTextRecord(&units);
    Left.Draw(values.LeftValue, values.LeftStatus);
    Right.Draw(values.RightValue, values.RightStatus);
}
