#pragma once
// The A320-family WHEEL page of the system display (page 26): the nose and main gear with their
// doors and two position triangles each, the two nose wheels, the four main wheels with their
// brake temperatures, hottest-wheel arcs and release marks, the ten numbered spoilers, and in the
// middle column the steering, gear control, anti-skid, normal and alternate brake and autobrake
// texts. Every value comes from the page-data block (its A320Wheel view), read in place on every
// update; the only state kept between frames is the AUTO BRK flash counter.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/items/FltCtlsSysId.h"
#include "ecam/items/GearDoor.h"
#include "ecam/items/GearPosInd.h"
#include "ecam/items/Spoilers.h"
#include "ecam/items/Wheel.h"
#include "ecam/items/WheelUnits.h"

#include <cstdint>

struct GenericSimSharedMemory;

class A320_SdWheels {
public:
    static constexpr int kBrakes = SdA320WheelView::kBrakes;
    static constexpr int kSpoilers = SdA320WheelView::kSpoilers;
    enum Door : int { NoseLeftDoor, NoseRightDoor, LeftMainDoor, RightMainDoor, kDoors };
    // Two triangles per gear, the second drawn hatched.
    enum Gear : int { Nose1, Nose2, LeftMain1, LeftMain2, RightMain1, RightMain2, kGears };
    enum Text : int {
        SteeringText,
        LgCtlText,
        AntiSkidText,
        BscuText,
        NormBrkText,
        GLetter,
        AltnBrkText,
        YLetter,
        AccuPrText,
        AccuOnlyText,
        AutoBrkText,
        AutoBrkModeText,
        kTexts
    };
    // The brake temperature above which the hottest-wheel arc is amber, degrees C.
    static constexpr float kHotBrake = 300.0f;
    // Frames AUTO BRK flashes after the deceleration state ends.
    static constexpr int32_t kFlashFrames = 20;
    static constexpr int32_t kArrowLines = 4;

    A320_SdWheels();
    ~A320_SdWheels();
    A320_SdWheels(const A320_SdWheels&) = delete;
    A320_SdWheels& operator=(const A320_SdWheels&) = delete;

    void RegisterRevision();
    // The layout, and the flash counter cleared.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The wheel (0..3 for wheels 1..4) of brake record r: the records stand as wheels 1, 3, 2, 4.
    static int WheelOfRecord(int r);
    // 2 failed when not valid, else 0 extended, 1 retracted.
    static uint32_t SpoilerState(const SdA320WheelView::Spoiler& spoiler);
    // The BSCU number shown with an amber "ANTI SKID".
    static const char* BscuNumber(char first, char second);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const Wheel& GetWheel(int w) const { return MainWheels[Clamped(w)]; }
    const Wheel& GetArc(int w) const { return Arcs[Clamped(w)]; }
    const Wheel& GetNoseWheel(int side) const { return NoseWheels[side == 1 ? 1 : 0]; }
    const GearDoor& GetDoor(Door d) const { return Doors[d]; }
    const GearPosInd& GetGear(Gear g) const { return Gears[g]; }
    const TextBox& GetText(Text t) const { return Texts[t]; }
    const FltCtlsSysId& GetSteeringLetter() const { return SteeringLetter; }
    const LineRecord& GetAccuPrArrow(int i) const { return AccuPrArrow[Line(i)]; }
    const LineRecord& GetAccuOnlyArrow(int i) const { return AccuOnlyArrow[Line(i)]; }
    int32_t GetFlashCounter() const { return FlashCounter; }

private:
    static int Clamped(int w) { return w >= 0 && w < kBrakes ? w : 0; }
    static int Line(int i) { return i >= 0 && i < kArrowLines ? i : 0; }
    // A320_SdWheelsInit.cpp
    void PlaceGear(const DisplayContext& context);
    void PlaceWheels(const DisplayContext& context);
    void PlaceTexts(const DisplayContext& context);
    void SetUpArrows();
    // A320_SdWheelsUpdate.cpp
    void DrawGear(const SdA320WheelView& wheel);
    void DrawWheels(const SdA320WheelView& wheel);
    void DrawMiddleColumn(const SdA320WheelView& wheel);
    void DrawAntiSkid(const SdA320WheelView& wheel);
    void DrawNormalBrakes(const SdA320WheelView& wheel);
    void DrawAutoBrake(const SdA320WheelView& wheel);
    void DrawAlternateBrakes(const SdA320WheelView& wheel);
    void DrawArrow(const LineRecord (&arrow)[kArrowLines]);
    int32_t Units(int32_t n) const { return Title.ScaleValue(n); }

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    GearDoor Doors[kDoors];
    GearPosInd Gears[kGears];
    Wheel MainWheels[kBrakes];
    Wheel NoseWheels[2];
    Spoilers SpoilerRow;
    WheelUnits UnitItems[2];
    Wheel Arcs[kBrakes];
    TextBox Texts[kTexts];
    FltCtlsSysId SteeringLetter;
    LineRecord AccuPrArrow[kArrowLines];
    LineRecord AccuOnlyArrow[kArrowLines];
    int32_t FlashCounter = 0;
};
