#pragma once
// The A320-family HYD page of the system display (page 23): the green, blue and yellow systems
// side by side as columns with their pressures in PSI, names and top triangles; the power transfer
// unit across the green and yellow columns, the blue and yellow electric pumps and the ram-air
// turbine between them. Every value comes from the page-data block (its A320Hyd view), read in
// place on every update.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdPtu.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class Hyd {
public:
    enum System : int { Green, Blue, Yellow, kSystems };
    enum PumpText : int { BlueElec, YellowElec, BlueOvht, YellowOvht, RatText, kPumpTexts };
    // PTU states of SdPtu::Draw.
    enum PtuState : int32_t { PtuIdle = 1, PtuToYellow = 2, PtuToGreen = 3, PtuFailed = 4 };
    // Page units between a column's top and its name.
    static constexpr int32_t kNameRise = 60;
    // A pressure shown below this is shown as 0.
    static constexpr float kLowestShown = 20.0f;

    Hyd();
    ~Hyd();
    Hyd(const Hyd&) = delete;
    Hyd& operator=(const Hyd&) = delete;

    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    // The pressure shown for p bar: p x 14.503996 in single precision (the A330 page's factor,
    // bits 0x4168105E) rounded to 10 PSI, and 0 below 20 (NaN 0, saturated).
    static float ShownPressure(float bar);
    // The PTU state from the page data's three PTU bytes.
    static int32_t PtuStateOf(const SdA320HydView& hyd);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const HydSysLine& GetColumn(System s) const { return Columns[s]; }
    const DisplaySdValue& GetPressure(System s) const { return Pressures[s]; }
    const SystemTriangle& GetTopTriangle(System s) const { return TopTriangles[s]; }
    const SystemTriangle& GetElecTriangle() const { return ElecTriangle; }
    const SystemTriangle& GetRatTriangle() const { return RatTriangle; }
    const SdText& GetPumpText(PumpText t) const { return PumpTexts[t]; }
    const SdPtu& GetPtu() const { return Ptu; }
    plat::Point GetNamePoint(System s) const { return NamePoints[s]; }

private:
    // HydInit.cpp
    void PlaceColumns(const DisplayContext& context);
    // HydUpdate.cpp
    void DrawElecPump(PumpText elec, PumpText ovht, uint8_t overheat, uint8_t normal);
    void DrawRat(const SdA320HydView& hyd);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    HydSysLine Columns[kSystems];
    DisplaySdValue Pressures[kSystems];
    SdText PsiTexts[2];
    SdText EngineLabels[2];
    SdText PumpTexts[kPumpTexts];
    SystemTriangle ElecTriangle;
    SystemTriangle RatTriangle;
    SystemTriangle TopTriangles[kSystems];
    SdPtu Ptu;
    plat::Point NamePoints[kSystems];
};
