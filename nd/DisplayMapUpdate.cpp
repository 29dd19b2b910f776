#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/text/TextFunctions.h"
#include "nd/HsiSharedState.h"

#include <cstring>

namespace {
// The terrain-display byte: +21 of the 44-byte terrain display record, +29 of the common record.
constexpr int kTerrainSelected = 21;
constexpr int32_t kMessageFont = 200;
constexpr int32_t kRangeChangeFont = 266;
} // namespace

// Later steps draw over earlier ones; the terrain picture is under everything.
void DisplayMap::Update(const MapUpdateRecord& record)
{
    HsiSharedState& shared = HsiSharedState::Instance();
    if (TerrainInitialised == 0 && PlanMode == 0) {
        Terrain.SetLayout(record.Surface);
        Terrain.Initialise(shared.TerrainRecord, shared.SharedRecord, record.CentreX, record.CentreY, record.Radius,
                           record.Surface != nullptr ? record.Surface->GetDC() : nullptr);
        TerrainInitialised = 1;
    }
    BaseHsi::Update(shared.SharedRecord);
    SetGeometry(record);
    if (MapSurface == nullptr) {
        return;
    }
    // A range the map cannot draw (an all-ones word, a thousand miles) would pile every object
    // and label on the aircraft symbol: such a map is not available, and has no range marks.
    const bool drawableRange = IsDrawableRange(record.Range);
    const bool mapAvailable = record.MapAvailable != 0 && drawableRange;

    if (GetCommonCopy()[kTerrainSelected] != 0 && mapAvailable && PlanMode == 0) {
        TerrainFrame.ArcMode = ArcMode;
        TerrainFrame.Heading = Heading;
        TerrainFrame.CullHeading = record.TerrainHeading;
        TerrainFrame.Latitude = Latitude;
        TerrainFrame.Longitude = Longitude;
        TerrainFrame.RangeMetres = RangeMetres;
        TerrainFrame.RangeNm = Range;
        TerrainFrame.Map = &Projection;
        std::memcpy(&TerrainInput, GetCommonCopy(), sizeof(TerrainInput));
        Terrain.Update(&TerrainFrame, &TerrainInput);
    }

    if (drawableRange) {
        if (ArcMode != 0) {
            DrawArcRangeMarks(Range, Radius, RingColour);
        } else {
            if (Range < 6) {
                DrawRoseRangeTicks(2, RingColour);
            } else {
                DrawRoseRangeCircle(2, RingColour);
            }
            DrawRoseRangeLabel(Range / 2, true);
            DrawRoseRangeLabel(Range, false);
        }
    }

    ClearMapPartiallyDisplayed();
    if (mapAvailable) {
        if (record.Airports != 0) {
            ListAirports();
        }
        if (record.Waypoints != 0) {
            ListFixes();
        }
        if (record.Vors != 0) {
            ListVors();
        }
        if (record.Ndbs != 0) {
            ListNdbs();
        }
        if (record.Constraints != 0) {
            DrawConstraints();
        }
        DrawRoute();
        DrawTunedNavaids();
        DrawExtras();
        DrawLevelOffSymbol();
    } else {
        // Halfway up the range, clear of the aircraft symbol at the centre of the ARC and ROSE
        // pages and of "RANGE CHANGE" above it.
        const plat::Point at{CentreX, CentreY - Radius / 2};
        MapSurface->DrawCentredText(&at, "MAP NOT AVAIL", EcamBlack, EcamRed, kMessageFont);
    }
    DrawMessages(record);
    DrawRadioData(MapSurface);
    if (PlanMode == 0) {
        DrawMapPointers(MapPointerGeometry{MapSurface, Heading, Radius, CentreX, CentreY, ArcMode});
    }
    DrawToWaypoint();
    if (!IsLateralManaged() && PlanMode == 0 && drawableRange) {
        DrawAltitudeArc();
    }
    DrawApproachMessage();
    if (PlanMode == 0 && drawableRange) {
        DrawInterceptPoint();
        DrawTcasIntruders(Heading, RangeMetres);
    }
}

void DisplayMap::DrawMessages(const MapUpdateRecord& record)
{
    RangeLatch.SetValue(static_cast<int32_t>(record.Range));
    if (RangeLatch.HasChangedAndAccept()) {
        RangeCountdown = kRangeChangeFrames;
    }
    if (RangeCountdown > 0) {
        --RangeCountdown;
    }
    if (RangeCountdown > 0) {
        const plat::Point at{CentreX, CentreY - ScaleValue(100)};
        MapSurface->DrawCentredText(&at, "RANGE CHANGE", EcamBlack, EcamGreen, kRangeChangeFont);
    }
}

void DisplayMap::DrawToWaypoint()
{
    ToWaypointRecord to;
    if (GetToWaypointData(to)) {
        ToWaypoint.Update(to);
    }
}

void DisplayMap::DrawApproachMessage()
{
    char name[4];
    GetApproachName(name);
    char text[20];
    switch (GetApproachType()) {
    case 1:
        SafeSprintf(text, sizeof(text), "ILS %s", name);
        break;
    case 2:
        SafeSprintf(text, sizeof(text), "VOR APP");
        break;
    case 3:
        SafeSprintf(text, sizeof(text), "RNAV %s", name);
        break;
    default:
        SafeSprintf(text, sizeof(text), " ");
        break;
    }
    ApproachText.DrawText(text, TextCentred | TextFont213, EcamGreen);
}
