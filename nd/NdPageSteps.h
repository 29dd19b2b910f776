#pragma once
// The steps the five ND pages share: the placement of an item on the page, the rose draw record,
// the map record of the map layout (ARC, ROSE NAV), the map geometry of the ROSE ILS and VOR
// layouts, and the bytes of the side's common record that the last map update of any ND copied
// (HsiSharedState): map available (+137), TRU item and magenta navaids (+138), the TCAS flag (+58)
// and the two terrain flags (+26 red, +27 amber).
#include "app/DisplayContext.h"
#include "app/ItemPlacement.h"
#include "base/record/NdBlocks.h"
#include "nd/DisplayMap.h"
#include "nd/RoseDrawRecord.h"

#include <cstdint>

class StandardHsi;

class NdPageSteps {
public:
    static constexpr double kInvalidHeading = -401.0;
    static constexpr double kMetresPerNm = 1851.60413505;

    // Percent of the page, with the context's scale, corner and surface.
    static ItemPlacement PagePlacement(const SideDisplayContext& context, double width, double height, double x,
                                       double y);
    // Centre, radius, the heading (-401 when its status is set) and the page base's three angles.
    static void FillRoseRecord(RoseDrawRecord& record, const NdDataBlock& block, const StandardHsi& base,
                               int32_t centreX, int32_t centreY, int32_t radius);
    // The ARC and ROSE NAV map record: options, present position +144/+152, map orientation +16
    // (-401 when +20 is set), range +160.
    static void FillMapRecord(MapUpdateRecord& record, const NdDataBlock& block, int32_t centreX, int32_t centreY,
                              int32_t radius, BaseDisplay* surface);
    // The ROSE ILS and VOR map geometry, which both layouts hold at the same offsets: no options,
    // present position +84/+88, heading +24 without its status, map orientation +16, range +80.
    static void FillRoseGeometry(MapUpdateRecord& record, const NdDataBlock& block, int32_t centreX, int32_t centreY,
                                 int32_t radius, BaseDisplay* surface);

    static uint8_t MapAvailable();
    static uint8_t ShowTru();
    static bool TcasFlag();
    static uint8_t TerrainRed();
    static uint8_t TerrainAmber();
};
