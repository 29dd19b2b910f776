#pragma once
// The radio station block: on the PFD the ILS identifier, frequency and DME distance at the lower
// left; on the ND's ROSE ILS and ROSE VOR pages the receiver label, frequency, course and
// identifier.
#include "app/BaseDisplayItem.h"
#include "base/record/DisplayBlocks.h"
#include "pfd/StationRecord.h"

#include <cstdint>

class StationData : public BaseDisplayItem {
public:
    // The longest DME distance, in hundredths of a nautical mile: 399.99 NM, the range of the DME
    // distance word on the aircraft's buses. A longer one (an all-ones word) is no distance.
    static constexpr uint16_t kLongestDme = 39999;

    StationData();
    ~StationData() override;

    void SetUpPositions() override;
    // The PFD form; a null block draws nothing.
    void Draw(const PfdStationBlock* block);
    // The ND form; firstOfficer non-zero labels the receiver 2.
    void DrawStation(int32_t firstOfficer, const StationRecord& station);

    enum TextPoint { PfdIdent, PfdFrequency, Distance, DistanceUnit, ReceiverLabel, FrequencyWhole,
                     FrequencyDecimals, CourseLegend, Course, NdIdent, kTextPoints };
    plat::Point GetTextPoint(TextPoint which) const { return Points[which]; }

private:
    void Text(TextPoint at, const char* text, plat::Colour colour, int32_t font = 213);

    plat::Point Points[kTextPoints]{};
};
