#pragma once
// The A320-family ENGINE page of the system display (page 30). Engine 1 stands in a column at 12 %
// of the page, engine 2 at 52 %, the legends between them at 32 %: fuel used with the weight unit,
// oil quantity and oil pressure as round dials, oil temperature, and at the bottom the start
// section (start valves and ducts, bleed pressure, igniters) while an engine starts, else the
// nacelle temperatures. Right of a vertical separator: the N1 and N2 vibrations of both engines
// and the oil- and fuel-filter clog legends. Every value comes from the page-data block (its
// A320Eng view), read in place on every update.
//
// The A320-family CRUISE page derives from this one: it runs this page's whole layout and draws
// only the vibration part, through DrawVibration with a record of its own page data.
#include "app/BaseDisplay.h"
#include "app/BasicDial.h"
#include "app/BasicDialDescription.h"
#include "app/CenterDash.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "platform/Dc.h"

#include <cstdint>

struct GenericSimSharedMemory;

class CA320SdEng {
public:
    static constexpr int kEngines = 2;
    static constexpr int kStartDucts = 3;
    static constexpr int kWeightUnitSize = 4;
    static constexpr int kLabelOffset = 35;
    static constexpr double kPsiPerPascal = 0.0001450399562340815;
    // The bleed-pressure text: "%d" in three characters, so at most two digits show.
    static constexpr int kPressureTextSize = 3;
    static constexpr double kHighestStartPressure = 99.0;
    // The separator marks between the vibration and filter columns, by row.
    enum MarkRow { N1Row, N2Row, OilFilterRow, FuelFilterRow, kMarkRows };
    // The text anchors the update draws at.
    enum Anchor {
        VibN1,
        LabelN1,
        VibN2,
        LabelN2,
        OilFilter,
        FuelFilter,
        OilClog1,
        OilClog2,
        FuelClog1,
        FuelClog2,
        Pressure1,
        Pressure2,
        IgniterA1,
        IgniterB1,
        IgniterA2,
        IgniterB2,
        Ign,
        kAnchors
    };
    struct SeparatorMark {
        LineRecord Horizontal;
        LineRecord Stem;
    };

    CA320SdEng();
    ~CA320SdEng();
    CA320SdEng(const CA320SdEng&) = delete;
    CA320SdEng& operator=(const CA320SdEng&) = delete;

    void RegisterRevision();
    // Surface and pointers from the context, the placements, then the derived anchors.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // The four vibration values, their labels and the N1 and N2 separator marks; nothing for a
    // null record.
    void DrawVibration(const EngineVibrationRecord* record);

    // The dial records both engines share.
    static BasicDialDescription OilQuantityDial();
    static BasicDialDescription OilPressureDial();

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const char* GetWeightUnit() const { return WeightUnit; }
    plat::Point GetAnchor(Anchor a) const { return Anchors[a]; }
    const SeparatorMark& GetMark(MarkRow row) const { return Marks[row]; }
    const LineRecord& GetSeparator() const { return Separator; }
    int32_t GetSeparatorWidth() const { return SeparatorWidth; }
    const LineRecord& GetStartDuct(int engine, int k) const { return StartDucts[Engine(engine)][k >= 0 && k < kStartDucts ? k : 0]; }
    const BasicDial& GetOilQuantityDial(int engine) const { return OilQuantity[Engine(engine)]; }
    const BasicDial& GetOilPressureDial(int engine) const { return OilPressure[Engine(engine)]; }
    const DisplayValve& GetStartValve(int engine) const { return StartValves[Engine(engine)]; }
    const DisplaySdValue& GetVibration(int row, int engine) const { return (row == 1 ? VibrationN2 : VibrationN1)[Engine(engine)]; }
    const DisplayFuelUsed& GetOilTemperature(int engine) const { return OilTemperature[Engine(engine)]; }
    const DisplayFuelUsed& GetNacelle(int engine) const { return Nacelle[Engine(engine)]; }
    const CenterDash& GetOilTemperatureLegend() const { return OilTemperatureLegend; }

protected:
    static int Engine(int engine) { return engine == 1 ? 1 : 0; }

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;

private:
    // CA320SdEngInit.cpp
    void PlaceItems(const DisplayContext& context);
    void SetUpAnchors(const DisplayContext& context);
    void SetUpStartSection();
    void SetUpMark(MarkRow row, int32_t xm, int32_t xs, int32_t ym);
    // CA320SdEngUpdate.cpp
    void DrawMarks(MarkRow first, MarkRow last);
    void DrawFilters(const SdA320EngView& eng);
    void DrawStartSection(const SdA320EngView& eng);
    void DrawStartPressure(plat::Point at, const SdStatusValue& pressure);
    void DrawIgniters(uint8_t igniters, plat::Point a, plat::Point b);
    int32_t Units(int32_t n) const { return Title.ScaleValue(n); }

    double Engine1Column = 12;
    double Engine2Column = 52;
    double CentreColumn = 32;
    double Vibration1Column = 78;
    double Vibration2Column = 90;
    plat::Point Anchors[kAnchors];
    SeparatorMark Marks[kMarkRows];
    LineRecord StartDucts[kEngines][kStartDucts];
    char WeightUnit[kWeightUnitSize] = "KG";
    LineRecord Separator;
    int32_t SeparatorWidth = 0;
    int32_t LabelOffset = kLabelOffset;
    SdTitle Title;
    CenterDash FuelUsedLegend;
    DisplayFuelUsed FuelUsed[kEngines];
    CenterDash OilQuantityLegend;
    BasicDial OilQuantity[kEngines];
    CenterDash OilPressureLegend;
    BasicDial OilPressure[kEngines];
    DisplaySdValue VibrationN1[kEngines];
    DisplaySdValue VibrationN2[kEngines];
    CenterDash OilTemperatureLegend;
    DisplayFuelUsed OilTemperature[kEngines];
    DisplayValve StartValves[kEngines];
    CenterDash NacelleLegend;
    DisplayFuelUsed Nacelle[kEngines];
    SdValueStyle VibrationFormat{1, 1, 1, 1};
};
