#pragma once
// The A330 ENGINE page of the system display (page 6): per engine N2, fuel used, oil quantity and
// oil pressure on half-circle dial pairs, oil temperature, the vibration rows and at the bottom
// either the nacelle-temperature dials or, during an engine start, the start valves with the
// start-air pressure and the active igniters. It converts oil pressure from bar and start-air
// pressure from pascal to psi and otherwise draws what the host writes.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/CenterDash.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/DisplayN2.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/TwinDial.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayEng {
public:
    // Psi per bar, single precision.
    static constexpr float kPsiPerBar = 14.503996f;
    // Psi per pascal.
    static constexpr double kPsiPerPascal = 0.0001450399562340815;
    // The start-air text holds two characters.
    static constexpr int32_t kStartAirSize = 3;
    static constexpr double kHighestStartAir = 99.0;
    enum Label : int { N2Label, FuelUsedLabel, OilTemperatureLabel, VibN1Label, VibN2Label, VibN3Label, kLabels };
    // The value rows, each engine 1 then engine 2.
    enum Row : int { OilTemperatureRow, VibN1Row, VibN2Row, VibN3Row, kRows };

    DisplayEng();
    DisplayEng(const DisplayEng&) = delete;
    DisplayEng& operator=(const DisplayEng&) = delete;
    ~DisplayEng();

    // The page's idents, then the title's.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const TwinDial& GetOilQuantityDials() const { return OilQuantityDials; }
    const TwinDial& GetOilPressureDials() const { return OilPressureDials; }
    const TwinDial& GetNacelleDials() const { return NacelleDials; }
    const TwinDialValues& GetOilPressureStaging() const { return OilPressureStaging; }
    const DisplayValve& GetStartValve(int engine) const { return StartValves[engine != 0 ? 1 : 0]; }
    const DisplaySdValue& GetRowValue(Row row, int engine) const { return RowValues[row][engine != 0 ? 1 : 0]; }
    const plat::Rect& GetCover(int side) const { return Covers[side != 0 ? 1 : 0]; }
    plat::Point GetStartAirPoint(int engine) const { return StartAirPoints[engine != 0 ? 1 : 0]; }
    plat::Point GetIgniterPoint(int engine, bool b) const { return IgniterPoints[engine != 0 ? 1 : 0][b ? 1 : 0]; }
    plat::Point GetNacelleLabelPoint(int k) const { return NacelleLabelPoints[k != 0 ? 1 : 0]; }

private:
    // DisplayEngInit.cpp
    void PlaceUpperRows(const DisplayContext& context);
    void PlaceValueRows(const DisplayContext& context);
    void PlaceStartView(const DisplayContext& context);
    void PlaceNacelle(const DisplayContext& context);
    void PlaceLabel(Label label, const DisplayContext& context, double y, const char* first, const char* second);
    // DisplayEngUpdate.cpp
    void DrawRow(Row row, const SdStatusValue& engine1, const SdStatusValue& engine2, Label label);
    void DrawStartView(const SdEngineView& eng);
    void DrawNacelleView();

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    TwinDialValues OilQuantityStaging;
    TwinDialValues OilPressureStaging;
    TwinDialValues NacelleStaging;
    SdValueStyle Format{};
    float PressureFactor = 0.0f;
    SdTitle Title;
    TwinDial OilQuantityDials;
    DisplayN2 N2Values[2];
    DisplayFuelUsed FuelUsedValues[2];
    TwinDial OilPressureDials;
    CenterDash Labels[kLabels];
    DisplaySdValue RowValues[kRows][2];
    DisplayValve StartValves[2];
    TwinDial NacelleDials;
    plat::Point StartAirPoints[2];
    plat::Point IgniterPoints[2][2]; // "A", "B"
    plat::Rect Covers[2];
    plat::Point NacelleLabelPoints[2]; // "0", "350"
};
