#include "nd/DisplayPlan.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "nd/NdPageSteps.h"

namespace {
constexpr int32_t kFrameFont = 213;
constexpr int32_t kCirclePen = 2;
} // namespace

void DisplayPlan::Update(const NdDataBlock* block, int32_t centreId)
{
    if (block == nullptr) {
        return;
    }
    CentreId = centreId;
    Base.UpdateWindWithHeading(0.0);
    Base.ReadNdValues(block);
    FindCentre(*block);
    DrawFrame();
    SavedRange = block->Modes.Map.Range;
    SavedHeading = block->Heading;
    SavedLatitude = block->Modes.Map.PresentLatitude;
    SavedLongitude = block->Modes.Map.PresentLongitude;
    DrawMap(*block);
    DrawAircraft();
    Base.DrawMessage(Base.GetSide());
    DrawTerrainNotice();
    if (NdPageSteps::TcasFlag()) {
        Base.TcasChangeMode();
    }
}

void DisplayPlan::FindCentre(const NdDataBlock& block)
{
    RoutePointRecord point;
    if (CentreId >= 1 && CentreId <= 0xFFFF && Map.FindRoutePointById(static_cast<uint16_t>(CentreId), point)) {
        CentreLatitude = point.Latitude;
        CentreLongitude = point.Longitude;
        return;
    }
    CentreLatitude = block.Modes.Map.PresentLatitude;
    CentreLongitude = block.Modes.Map.PresentLongitude;
}

void DisplayPlan::DrawFrame()
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawCircle(CentreX, CentreY, RoseRadius, kCirclePen, EcamWhite);
    for (SystemTriangle& triangle : Triangles) {
        triangle.Draw(EcamWhite);
    }
    Letter(North, "N", 0, 15);
    Letter(South, "S", 0, -40);
    Letter(West, "W", 25, -12);
    Letter(East, "E", -25, -12);
}

// The letter beside the inner edge of its triangle, moved by page units.
void DisplayPlan::Letter(Triangle which, const char* text, int32_t right, int32_t down)
{
    const SystemTriangle& triangle = Triangles[which];
    plat::Point at;
    switch (which) {
    case North: triangle.GetBottomCentre(at); break;
    case South: triangle.GetTopCentre(at); break;
    case West: triangle.GetRightCentre(at); break;
    default: triangle.GetLeftCentre(at); break;
    }
    at.x += right < 0 ? -triangle.ScaleValue(-right) : triangle.ScaleValue(right);
    at.y += down < 0 ? -triangle.ScaleValue(-down) : triangle.ScaleValue(down);
    Surface->DrawCentredText(&at, text, EcamBlack, EcamWhite, kFrameFont);
}

void DisplayPlan::DrawMap(const NdDataBlock& block)
{
    NdPageSteps::FillMapRecord(MapRecord, block, CentreX, CentreY, RoseRadius, Surface);
    MapRecord.Latitude = CentreLatitude;
    MapRecord.Longitude = CentreLongitude;
    MapRecord.Heading = 0.0; // north up
    Map.Update(MapRecord);
    Base.SetMapPartial(Map.IsMapPartiallyDisplayed());
}

void DisplayPlan::DrawAircraft()
{
    ScreenPoint point{SavedRange * NdPageSteps::kMetresPerNm, SavedLongitude, SavedLatitude, 0.0, 0, 0};
    if (Map.PositionToScreen(point) && point.X >= Page.left && point.X < Page.right && point.Y >= Page.top &&
        point.Y < Page.bottom) {
        Aircraft.Draw(point.X, point.Y, SavedHeading);
    }
}

void DisplayPlan::DrawTerrainNotice()
{
    const uint8_t red = NdPageSteps::TerrainRed();
    if ((red == 0 && NdPageSteps::TerrainAmber() == 0) || Surface == nullptr) {
        return;
    }
    const plat::Point centre{CentreX, CentreY};
    Surface->SetTransparentText();
    Surface->DrawCentredText(&centre, "TERR:CHANGE MODE", EcamBlack, red != 0 ? EcamRed : EcamAmber, kFrameFont);
    Surface->SetOpaqueText();
}
