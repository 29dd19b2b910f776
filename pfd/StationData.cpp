#include "pfd/StationData.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0001-02 QX-P-0001-02-1309 StationData.cpp $Revision: 1.4 $",
    "%Z% QX-P-0001-02 QX-P-0001-02-1309 StationData.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("StationData", kRevisions);

// The largest frequency the readouts hold (three whole digits and two decimals, rounded).
constexpr double kHighestFrequency = 999.994;

// Percent of the item's width and height, in the order of StationData::TextPoint.
constexpr double kPoints[StationData::kTextPoints][2] = {
    {0, 0}, {0, 34}, {0, 62}, {32, 68}, {0, 0}, {40, 0}, {65, 8}, {0, 34}, {45, 40}, {45, 70},
};
} // namespace

StationData::StationData() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

StationData::~StationData() = default;

void StationData::SetUpPositions()
{
    for (int32_t i = 0; i < kTextPoints; ++i) {
        ItemPercentToPoint(kPoints[i][0], kPoints[i][1], Points[i]);
    }
}

void StationData::Text(TextPoint at, const char* text, plat::Colour colour, int32_t font)
{
    Surface->DrawTextAtPoint(&Points[at], text, EcamBlack, colour, font);
}

void StationData::Draw(const PfdStationBlock* block)
{
    if (Surface == nullptr || block == nullptr) {
        return;
    }
    if (block->Valid == 0) {
        Text(PfdIdent, "ILS", EcamRed);
        Text(Distance, "DME", EcamRed);
        return;
    }
    // Four characters at most: the host need not terminate the identifier.
    char ident[sizeof(block->Ident)];
    CopyN(ident, block->Ident, sizeof(ident) - 1);
    Text(PfdIdent, ident, EcamMagenta);
    char text[16];
    if (HostValue::InRange(block->Frequency, 1.0, kHighestFrequency)) {
        SafeSprintf(text, 7, "%5.2f", static_cast<double>(block->Frequency));
        Text(PfdFrequency, text, EcamMagenta);
    }
    const uint16_t distance = block->DmeDistance;
    if (distance == 0 || distance > kLongestDme) {
        return;
    }
    if (distance <= 999) {
        SafeSprintf(text, sizeof(text), "%4.1f", distance / 100.0);
    } else {
        SafeSprintf(text, sizeof(text), "%4d", distance / 100);
    }
    Text(Distance, text, EcamMagenta);
    Text(DistanceUnit, "NM", EcamCyan, 160);
}

void StationData::DrawStation(int32_t firstOfficer, const StationRecord& station)
{
    if (Surface == nullptr) {
        return;
    }
    plat::Colour first = EcamCyan;
    plat::Colour second = EcamCyan;
    const char* label = nullptr;
    if (station.Source == 1) {
        first = second = EcamMagenta;
        label = "ILS %1d";
    } else if (station.Source == 2) {
        first = EcamWhite;
        label = "VOR %1d";
    }
    char text[32];
    if (label != nullptr) {
        SafeSprintf(text, sizeof(text), label, firstOfficer != 0 ? 2 : 1);
        Text(ReceiverLabel, text, EcamWhite);
    }
    // The readout holds three whole digits and two decimals: a frequency outside it (no number,
    // an infinity, 1000 MHz or more) is no frequency, like one below 1. Rounded in hundredths, so
    // that 108.996 shows "109." "00", not "108." "100".
    if (!HostValue::InRange(station.Frequency, 1.0, kHighestFrequency)) {
        return;
    }
    const int32_t hundredths = static_cast<int32_t>(std::lround(station.Frequency * 100.0));
    const int32_t whole = hundredths / 100;
    const int32_t decimals = hundredths % 100;
    SafeSprintf(text, sizeof(text), "%3d.", whole);
    Text(FrequencyWhole, text, first);
    SafeSprintf(text, sizeof(text), "%02d", decimals);
    Text(FrequencyDecimals, text, first, 160);
    Text(CourseLegend, "CRS", EcamWhite);
    if (station.Course >= 0 && station.Course <= 360) {
        SafeSprintf(text, sizeof(text), "%03d", station.Course);
    } else {
        SafeSprintf(text, sizeof(text), "---");
    }
    Text(Course, text, second);
    char ident[sizeof(station.Ident)];
    CopyN(ident, station.Ident, sizeof(ident) - 1);
    Text(NdIdent, ident, first);
}
