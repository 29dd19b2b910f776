#pragma once
// The ROSE VOR page of the ND (mode 1): the ROSE ILS page's arrangement for a VOR, the full rose
// with the VOR course pointer, deviation bar and TO/FROM arrow, the dashed half-range ring, the
// VOR station block, the bearing pointers and radio data, the TCAS intruders, the wind block and
// the message line; no glide-slope scale.
//
// As on the ROSE ILS page the map keeps map side 0, has no terrain record and runs no update of
// its own. The page tests no inhibit flag.
#include "nd/RosePage.h"

class DisplayVor : public RosePage {
public:
    static constexpr double kDeviationLimit = 10.0;

    DisplayVor();
    ~DisplayVor();

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    // One paint from the side's ND block in the ROSE VOR layout.
    void Update(const NdDataBlock* block);
};
