#pragma once
// The ROSE ILS page of the ND (mode 2): the full compass rose centred on the page with the ILS
// course pointer and localiser deviation, the dashed half-range ring, the glide-slope scale at the
// right edge, the ILS station block at the top right, the bearing pointers and radio data, the
// TCAS intruders, the wind block and the message line.
//
// The page runs no map update of its own: its map keeps map side 0, has no terrain record, and
// the common-record bytes it reads (+137, +138, the TCAS flag) are those the last map update of
// any ND copied.
#include "nd/RosePage.h"
#include "pfd/PfdDev.h"

class DisplayIls : public RosePage {
public:
    static constexpr double kLocaliserLimit = 1.6;

    DisplayIls();
    ~DisplayIls();

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    // One paint from the side's ND block in the ROSE ILS layout.
    void Update(const NdDataBlock* block);

    PfdDev& GetGlideSlope() { return GlideSlope; }

private:
    PfdDev GlideSlope;
};
