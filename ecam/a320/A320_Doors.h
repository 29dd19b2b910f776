#pragma once
// The A320-family DOORS/OXY page of the system display (page 25): a plan view of the fuselage
// with wings, every cabin and cargo door as a small box (a green frame when closed, filled amber
// and labelled when open, "SLIDE" beside it when its slide is armed), the over-wing exits, the
// cabin vertical speed and the cockpit oxygen pressure. One page serves the whole family: the
// aircraft type in the page data says which doors and exits the fuselage has. Every value comes
// from the page-data block (its A320Doors view), read in place on every update.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplayOxygen.h"
#include "ecam/items/DisplayPartElipse.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"

#include <cstdint>

struct GenericSimSharedMemory;

class A320_Doors {
public:
    static constexpr int kDoorBoxes = SdA320DoorsView::kDoorBoxes;
    enum Line : int { LeftSide, RightSide, LeftWing, RightWing, kLines };
    // Nose left and right, tail left and right.
    enum Arc : int { NoseLeft, NoseRight, TailLeft, TailRight, kArcs };
    // The two rectangles beside door 11, the first exit pair (left, right), the second.
    enum Exit : int { BesideLeft, BesideRight, Exit1Left, Exit1Right, Exit2Left, Exit2Right, kExits };
    // The forward indication's outer rectangle and its two windows.
    enum Forward : int { ForwardOuter, ForwardWindow1, ForwardWindow2, kForwardRects };
    // The texts are measured in this font id, which the drawing library resolves to its default
    // font 213.
    static constexpr int32_t kMeasureFont = 32;
    static constexpr int32_t kTextFont = 160;
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
    // The vertical-speed status that hides the value.
    static constexpr int32_t kHiddenStatus = 6;

    A320_Doors();
    ~A320_Doors();
    A320_Doors(const A320_Doors&) = delete;
    A320_Doors& operator=(const A320_Doors&) = delete;

    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The door id of box k (0..11; any other k the id of box 0).
    static int32_t DoorIdOf(int box);
    static bool IsLeftDoor(int box) { return box >= 0 && box <= 3; }
    // Whether the aircraft type has no door of the id (ids 4 and 5 are never drawn).
    static bool IsHidden(int32_t aircraftType, int32_t doorId);
    // One or two exit pairs.
    static int32_t ExitPairs(int32_t aircraftType);
    // The amber text beside an open door.
    static const char* OpenText(int32_t doorId, bool left);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemBox& GetDoor(int box) const { return Doors[Clamped(box)]; }
    const plat::Rect& GetDoorRect(int box) const { return DoorRects[Clamped(box)]; }
    plat::Point GetOpenPoint(int box) const { return OpenPoints[Clamped(box)]; }
    plat::Point GetSlidePoint(int box) const { return SlidePoints[Clamped(box)]; }
    plat::Point GetExitSlidePoint(int side) const { return ExitSlidePoints[side == 1 ? 1 : 0]; }
    const plat::Rect& GetExit(Exit e) const { return Exits[e]; }
    const plat::Rect& GetForward(Forward f) const { return ForwardRects[f]; }
    const plat::Rect& GetInterior() const { return Interior; }
    const SystemLine& GetLine(Line l) const { return Lines[l]; }
    const DisplayPartElipse& GetArc(Arc a) const { return Arcs[a]; }
    int32_t GetSlideWidth() const { return SlideWidth; }
    int32_t GetCargoWidth() const { return CargoWidth; }

private:
    static int Clamped(int box) { return box >= 0 && box < kDoorBoxes ? box : 0; }
    // A320_DoorsInit.cpp
    void MeasureTexts();
    void PlaceFuselage(const DisplayContext& context);
    void PlaceVerticalSpeed(const DisplayContext& context);
    void PlaceDoors(const DisplayContext& context);
    void PlaceExits(const DisplayContext& context);
    void PlaceForwardIndication(const DisplayContext& context);
    // A320_DoorsUpdate.cpp
    void DrawFuselage();
    void DrawVerticalSpeed(const SdA320DoorsView& doors);
    void DrawDoor(int box, const SdA320DoorsView& doors);
    void DrawExits(const SdA320DoorsView& doors);
    void DrawText(plat::Point at, const char* text, plat::Colour colour);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    DisplayOxygen Oxygen;
    SdTitle Title;
    TextBox VsLabel;
    DisplaySdValue VsValue;
    TextBox VsUnits;
    SystemLine Lines[kLines];
    SystemBox Doors[kDoorBoxes];
    DisplayPartElipse Arcs[kArcs];
    plat::Rect DoorRects[kDoorBoxes];
    plat::Point OpenPoints[kDoorBoxes];
    plat::Point SlidePoints[kDoorBoxes];
    plat::Point ExitSlidePoints[2];
    plat::Rect Exits[kExits];
    plat::Rect ForwardRects[kForwardRects];
    plat::Rect Interior;
    int32_t SpacedSlideWidth = 0; // " SLIDE "
    int32_t SlideWidth = 0;       // "SLIDE"
    int32_t CargoWidth = 0;       // "CARGO - - - -"
    int32_t CargoHeight = 0;
    // The boxes of the doors with ids 4 and 5 (never drawn) and of door 11.
    int NeverDrawn[2] = {2, 6};
    int Door11Box = 11;
    bool NoSlide = false;
};
