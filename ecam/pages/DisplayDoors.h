#pragma once
// The doors page of the system display (page 15): a fuselage drawn from four part-ellipse arcs,
// two side lines and two wing stubs, twelve door symbols along it, the crew oxygen item at the
// top right and the cabin vertical speed at the bottom left. An open door is filled amber and
// named; a closed door is a green frame, with "SLIDE" beside an armed cabin door. Every value
// comes from the page-data block (its DOORS view), read in place on every update.
//
// The open-door labels are measured in font 213 but drawn in font 160, so a left door's label
// ends short of its door.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplayOxygen.h"
#include "ecam/items/DisplayPartElipse.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "platform/Dc.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayDoors {
public:
    static constexpr int kDoorCount = SdDoorsView::kDoorCount;
    // The two side lines, then the two wing stubs.
    enum FuselageLine : int { LeftSide, RightSide, LeftWing, RightWing, kFuselageLineCount };
    // Nose left and right, tail left and right.
    enum Arc : int { NoseLeft, NoseRight, TailLeft, TailRight, kArcCount };
    // Below this magnitude, ft/min, the vertical speed is green.
    static constexpr float kVsCaution = 1000.0f;
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;

    DisplayDoors();
    DisplayDoors(const DisplayDoors&) = delete;
    DisplayDoors& operator=(const DisplayDoors&) = delete;

    // The page's idents, then its title's.
    void RegisterRevision();
    // Surface and pointers from the context, the placements, then the fuselage body rectangle.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    static bool IsLeftDoor(int door) { return door == 0 || door == 1 || door == 2 || door == 8; }
    static bool IsCargoDoor(int door) { return door == 6 || door == 7 || door == 10 || door == 11; }
    // The label of an open door; door clamped to 0..11.
    static const char* OpenText(int door);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemBox& GetDoor(int door) const { return Doors[Clamped(door)]; }
    const plat::Rect& GetDoorRect(int door) const { return DoorRects[Clamped(door)]; }
    plat::Point GetOpenLabelPoint(int door) const { return OpenLabelPoints[Clamped(door)]; }
    plat::Point GetSlideLabelPoint(int door) const { return SlideLabelPoints[Clamped(door)]; }
    const SystemLine& GetFuselageLine(FuselageLine line) const { return FuselageLines[line]; }
    const DisplayPartElipse& GetArc(Arc arc) const { return Arcs[arc]; }
    const plat::Rect& GetBodyRect() const { return BodyRect; }
    int32_t GetSlideWidth() const { return SlideWidth; }
    int32_t GetCargoWidth() const { return CargoWidth; }

private:
    static int Clamped(int door) { return door >= 0 && door < kDoorCount ? door : 0; }
    // DisplayDoorsInit.cpp
    void PlaceTitle(const DisplayContext& context);
    void PlaceFuselageArcs(const DisplayContext& context);
    void PlaceVerticalSpeed(const DisplayContext& context);
    void PlaceFuselageLines(const DisplayContext& context);
    void PlaceDoors(const DisplayContext& context);
    void PlaceOxygen(const DisplayContext& context);
    void PlaceBody();
    // DisplayDoorsUpdate.cpp
    void DrawFuselage();
    void DrawVerticalSpeed(const SdDoorsView& doors);
    void DrawDoor(int door, const SdDoorsView& doors);
    void DrawLabel(plat::Point at, const char* text, plat::Colour colour);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    TextBox VsLabel;
    DisplaySdValue VsValue;
    TextBox VsUnits;
    DisplayOxygen Oxygen;
    SystemLine FuselageLines[kFuselageLineCount];
    SystemBox Doors[kDoorCount];
    plat::Rect DoorRects[kDoorCount];
    plat::Point OpenLabelPoints[kDoorCount];
    plat::Point SlideLabelPoints[kDoorCount];
    DisplayPartElipse Arcs[kArcCount];
    plat::Rect BodyRect;
    int32_t SlideWidth = 0;
    int32_t CargoWidth = 0;
};
