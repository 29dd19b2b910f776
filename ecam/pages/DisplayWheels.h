#pragma once
// The A330 WHEEL page of the system display (page 16): the spoiler row, the gear indicators and
// doors of the nose and main gears, the eight main wheels with brake temperature and tyre
// pressure, the two nose wheels with their tyre pressure, the auto-brake mode and the brake and
// steering texts the host reports.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/items/GearDoor.h"
#include "ecam/items/Spoilers.h"
#include "ecam/items/UDoor.h"
#include "ecam/items/Wheel.h"
#include "ecam/items/WheelUnits.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayWheels {
public:
    static constexpr int kMainWheels = 8;
    static constexpr int kWheels = SdWheelView::kWheels;
    static constexpr int kUnits = 5; // the last one between the nose wheels
    static constexpr int kGears = SdWheelView::kGearWords;
    static constexpr int kSpoilers = SdWheelView::kSpoilers;
    enum Text : int { NormBrk, NwStrg, AntiSkid, AutoBrake, AutoBrakeMode, LgCtl, kTexts };
    enum Door : int { NoseDoorLeft, NoseDoorRight, LeftMainDoor, RightMainDoor, kDoors };
    // The gear word each door follows: the nose doors the two nose words, each main door the first
    // word of its own gear.
    static constexpr int kDoorWord[kDoors] = {0, 1, 2, 4};

    DisplayWheels();
    DisplayWheels(const DisplayWheels&) = delete;
    DisplayWheels& operator=(const DisplayWheels&) = delete;
    ~DisplayWheels();

    // The page's idents, then those of its title and the first item of each group.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // Spoiler state from its two bytes: 2 not available, else 0 extended, 1 retracted.
    static uint32_t SpoilerState(const SdWheelView::Spoiler& spoiler);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const Wheel& GetWheel(int k) const { return Wheels[k]; }
    const UDoor& GetGear(int k) const { return Gears[k]; }
    const GearDoor& GetDoor(Door door) const { return Doors[door]; }
    const TextBox& GetText(Text text) const { return Texts[text]; }
    const Spoilers& GetSpoilerRow() const { return SpoilerRow; }

private:
    void PlaceWheels(const DisplayContext& context);
    void PlaceGears(const DisplayContext& context);
    void PlaceDoors(const DisplayContext& context);
    void PlaceTexts(const DisplayContext& context);
    void DrawTexts(const SdWheelView& wheels);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    Spoilers SpoilerRow;
    Wheel Wheels[kWheels];
    WheelUnits Units[kUnits];
    UDoor Gears[kGears];
    TextBox Texts[kTexts];
    GearDoor Doors[kDoors];
};
