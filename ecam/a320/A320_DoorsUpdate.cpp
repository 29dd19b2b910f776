#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/A320_Doors.h"

void A320_Doors::Update()
{
    if (Surface == nullptr || PageData == nullptr) {
        return;
    }
    const SdA320DoorsView& doors = PageData->A320Doors;
    Title.DrawTitle("DOORS/OXY", true);
    DrawFuselage();
    if (doors.VsHidden == 0) {
        DrawVerticalSpeed(doors);
    }
    for (int k = 0; k < kDoorBoxes; ++k) {
        DrawDoor(k, doors);
    }
    DrawExits(doors);
    if (doors.ForwardIndication != 0) {
        Surface->FillRectangle(&ForwardRects[ForwardOuter], EcamAmber);
        Surface->FillRectangle(&ForwardRects[ForwardWindow1], EcamBlack);
        Surface->FillRectangle(&ForwardRects[ForwardWindow2], EcamBlack);
    }
    const OxygenRecord oxygen{doors.OxygenPressure, doors.OxygenStatus};
    Oxygen.Draw(oxygen, SharedRecord->control.FlashPhase, doors.OxygenCornerMark);
}

void A320_Doors::DrawFuselage()
{
    Arcs[NoseLeft].DrawQuarter(0, EcamWhite);
    Arcs[NoseRight].DrawQuarter(1, EcamWhite);
    Arcs[TailLeft].DrawQuarter(0, EcamWhite);
    Arcs[TailRight].DrawQuarter(1, EcamWhite);
    Surface->FillRectangle(&Interior, EcamBlack);
    for (SystemLine& line : Lines) {
        line.DrawIfThick(EcamWhite, true, true);
    }
}

void A320_Doors::DrawVerticalSpeed(const SdA320DoorsView& doors)
{
    VsLabel.Draw(EcamWhite);
    if (doors.CabinVs.Status != kHiddenStatus) {
        const float vs = static_cast<float>(static_cast<double>(doors.CabinVs.Value) * kFeetPerMinutePerMetrePerSecond);
        VsValue.Draw(vs, doors.CabinVs.Status);
    }
    VsUnits.Draw(EcamCyan);
}

// Open wins over armed: an open door is filled amber and labelled, an armed closed one gets its
// green frame and "SLIDE" (a blank for the doors without a slide), any other the frame alone.
void A320_Doors::DrawDoor(int box, const SdA320DoorsView& doors)
{
    const int32_t id = Doors[box].GetItemId();
    if (box == NeverDrawn[0] || box == NeverDrawn[1] || IsHidden(doors.AircraftType, id)) {
        return;
    }
    NoSlide = id >= 8 && id <= 11;
    if (doors.DoorOpen[box] != 0) {
        Surface->FillRectangle(&DoorRects[box], EcamAmber);
        DrawText(OpenPoints[box], OpenText(id, IsLeftDoor(box)), EcamAmber);
        return;
    }
    Doors[box].DrawFrame(EcamGreen);
    if (doors.SlideArmed[box] != 0) {
        DrawText(SlidePoints[box], NoSlide ? " " : "SLIDE", EcamWhite);
    }
}

// In the first door box's thin line width.
void A320_Doors::DrawExits(const SdA320DoorsView& doors)
{
    const int32_t width = Doors[0].GetThinLineWidth();
    for (int e = BesideLeft; e <= Exit1Right; ++e) {
        Surface->DrawRectangle(&Exits[e], width, EcamGreen);
    }
    DrawText(ExitSlidePoints[0], "SLIDE", EcamWhite);
    DrawText(ExitSlidePoints[1], "SLIDE", EcamWhite);
    if (ExitPairs(doors.AircraftType) == 2) {
        Surface->DrawRectangle(&Exits[Exit2Left], width, EcamGreen);
        Surface->DrawRectangle(&Exits[Exit2Right], width, EcamGreen);
    }
}

void A320_Doors::DrawText(plat::Point at, const char* text, plat::Colour colour)
{
    const TextRecord record{at.x, at.y, text, EcamBlack, colour, TextFont160, EcamWhite};
    Surface->DrawTextRecord(&record);
}
