#pragma once
// One body of the A320-family FUEL page laid out at full scale over the zeroed page data, with
// the look-ups both bodies' tests use.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_FuelPage.h"

template <class Body>
class FuelPageFixture : public EcamContextFixture {
protected:
    FuelPageFixture()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update(&fuel);
    }
    // Whether all four edges of the FOB's outer (inner) box were drawn in the pen colour.
    bool BoxDrawn(bool inner, plat::Colour colour) const
    {
        for (int k = 0; k < A320_FuelPage::kBoxEdges; ++k) {
            const LineRecord& e = inner ? page.GetInnerBoxEdge(k) : page.GetOuterBoxEdge(k);
            if (LineColourAt(e.X1, e.Y1, e.X2, e.Y2) != colour) {
                return false;
            }
        }
        return true;
    }

    A320FuelPageData& fuel = heap->cockpit.SdPageData.A320Fuel;
    Body page;
    const plat::Colour white = PenColourOf(EcamWhite);
    const plat::Colour blue = PenColourOf(EcamBlue);
};
