#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/DisplayDoors.h"

#include <cmath>

void DisplayDoors::Update()
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    const SdDoorsView& doors = PageData->Doors;
    Title.DrawTitle("DOORS", true);
    DrawFuselage();
    if (doors.HideCabinVs == 0) {
        DrawVerticalSpeed(doors);
    }
    const OxygenRecord oxygen{doors.CrewOxyPressure, static_cast<uint32_t>(doors.CrewOxyStatus)};
    Oxygen.Draw(oxygen, SharedRecord->control.FlashPhase, doors.CrewOxyCornerMark);
    for (int i = 0; i < kDoorCount; ++i) {
        DrawDoor(i, doors);
    }
}

void DisplayDoors::DrawFuselage()
{
    for (int arc = 0; arc < kArcCount; ++arc) {
        Arcs[arc].DrawQuarter(arc % 2, EcamWhite);
    }
    Surface->FillRectangle(&BodyRect, EcamBlack);
    for (SystemLine& line : FuselageLines) {
        line.DrawIfThick(EcamWhite, true, true);
    }
}

void DisplayDoors::DrawVerticalSpeed(const SdDoorsView& doors)
{
    const float vs = static_cast<float>(doors.CabinVs * kFeetPerMinutePerMetrePerSecond);
    const int32_t status = std::fabs(vs) < kVsCaution ? 0 : 4;
    VsLabel.Draw(EcamWhite);
    VsValue.Draw(vs, status);
    VsUnits.Draw(EcamCyan);
}

// An open door: its name, then the amber fill. A closed door: "SLIDE" when armed (a blank for a
// cargo door), then its green frame.
void DisplayDoors::DrawDoor(int door, const SdDoorsView& doors)
{
    if (doors.DoorOpen[door] != 0) {
        DrawLabel(OpenLabelPoints[door], OpenText(door), EcamAmber);
        Surface->FillRectangle(&DoorRects[door], EcamAmber);
        return;
    }
    if (doors.DoorSlideArmed[door] != 0) {
        DrawLabel(SlideLabelPoints[door], IsCargoDoor(door) ? " " : "SLIDE", EcamWhite);
    }
    Doors[door].DrawFrame(EcamGreen);
}

void DisplayDoors::DrawLabel(plat::Point at, const char* text, plat::Colour colour)
{
    TextRecord record;
    record.X = at.x;
    record.Y = at.y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = colour;
    record.Flags = TextFont160;
    Surface->DrawTextRecord(&record);
}
