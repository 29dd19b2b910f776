#include "nd/DisplayToWaypoint.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayToWaypoint QX-P-0001-03-XXXX DisplayToWaypoint.cpp $Revision: 1.1 $ ",
    "%Z% DisplayToWaypoint QX-P-0001-03-XXXX DsiplayToWaypoint.h $Revision: 1.1 $ ",
};
constexpr int32_t kLargeFont = 213;
constexpr int32_t kSmallFont = 160;
constexpr double kLargestDistance = 9999.9; // NM
} // namespace

DisplayToWaypoint::DisplayToWaypoint() : BaseDisplayItem(kRevisions[0], kRevisions[1])
{
    Distance.Status = 0;
    Distance.Background = EcamBlack;
    Distance.LineColour = EcamRed;
}

DisplayToWaypoint::~DisplayToWaypoint() = default;

void DisplayToWaypoint::SetUpPositions()
{
    ItemPercentToPoint(0, 0, IdentAt);
    ItemPercentToPoint(70, 0, BearingAt);
    ItemPercentToPoint(48, 35, DistanceAt);
    ItemPercentToPoint(80, 43, UnitsAt);
    ItemPercentToPoint(60, 75, TimeAt);
    TrueAt = plat::Point{BearingAt.x + ScaleValue(50), BearingAt.y + ScaleValue(5)};
}

void DisplayToWaypoint::Update(const ToWaypointRecord& record)
{
    Last = record;
    Last.Ident[sizeof(Last.Ident) - 1] = '\0';
    Last.Time[sizeof(Last.Time) - 1] = '\0';
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr) {
        return;
    }
    const plat::Rect area = GetRect();
    surface->FillRectangle(&area, EcamBlack);
    surface->DrawTextAtPoint(&IdentAt, Last.Ident, EcamBlack, EcamWhite, kLargeFont);

    char text[8];
    SafeSprintf(text, sizeof(text), "%03d", Last.Bearing > 359 ? 359 : static_cast<int>(Last.Bearing));
    surface->DrawTextAtPoint(&BearingAt, text, EcamBlack, EcamGreen, kLargeFont);
    if (Last.TrueReference != 0) {
        surface->DrawTextAtPoint(&TrueAt, "T", EcamBlack, EcamCyan, kSmallFont);
    }

    const double miles = Last.Distance / 10.0;
    if (miles <= kLargestDistance) {
        Distance.X = DistanceAt.x;
        Distance.Y = DistanceAt.y;
        Distance.Value = static_cast<float>(miles);
        Distance.Flags = Last.Distance < 100.0 ? static_cast<uint16_t>(ValueTenths | TextFont213) : TextFont213;
        surface->DrawValueRecord(&Distance);
    } else {
        surface->DrawTextAtPoint(&DistanceAt, "----", EcamBlack, EcamAmber, kLargeFont);
    }
    surface->DrawTextAtPoint(&UnitsAt, "NM", EcamBlack, EcamCyan, kSmallFont);
    surface->DrawTextAtPoint(&TimeAt, Last.Time, EcamBlack, EcamGreen, kLargeFont);
}
