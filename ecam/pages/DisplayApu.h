#pragma once
// The APU page of the system display (page 13): the APU generator box with load, voltage and
// frequency, the bleed valve with its pressure, the N1 and EGT gauges, "AVAIL" and the three APU
// warnings. Every value comes from the page-data block of the shared record (its APU view), read
// in place on every update; the page writes nothing. The A320-family form, chosen once after
// Initialise, draws the A320 EGT gauge, the N1 gauge with its red band and the bleed item with
// status colours.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/items/A320ApuEgt.h"
#include "ecam/items/ApuBleed.h"
#include "ecam/items/ApuEgt.h"
#include "ecam/items/ApuN1.h"
#include "ecam/items/Generator.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayApu {
public:
    // The text items, in member order.
    enum TextItem : int {
        N1Label,
        PercentUnit,
        EgtLabel,
        DegreesMark,
        FuelLowPressureText,
        LowOilLevelText,
        FlapOpenText,
        AvailText,
        kTextCount,
    };
    static constexpr int kSeparatorCount = 3;
    // N1 above this shows "AVAIL".
    static constexpr float kAvailN1 = 95.0f;

    DisplayApu();
    DisplayApu(const DisplayApu&) = delete;
    DisplayApu& operator=(const DisplayApu&) = delete;

    // The page's idents, then those of its title, generator box, gauges and bleed item.
    void RegisterRevision();
    // Surface and shared-record pointer from the context, then the placements.
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    void SelectA320Gauges() { A320Gauges = true; }

    bool HasA320Gauges() const { return A320Gauges; }
    const SdPageDataBlock* GetPageData() const { return PageData; }
    double GetWarningColumn() const { return WarningColumn; }
    const TextBox& GetText(TextItem item) const { return Texts[item]; }
    const SystemLine& GetSeparator(int k) const { return Separators[k >= 0 && k < kSeparatorCount ? k : 0]; }
    const Generator& GetGeneratorBox() const { return GenBox; }
    const ApuN1& GetN1Gauge() const { return N1Gauge; }
    const SystemTriangle& GetGeneratorTriangle() const { return GenTriangle; }

private:
    // DisplayApuInit.cpp
    void PlaceTitle(const DisplayContext& context);
    void PlaceGauges(const DisplayContext& context);
    void PlaceBleed(const DisplayContext& context);
    void PlaceGenerator(const DisplayContext& context);
    void PlaceSeparators(const DisplayContext& context);
    void PlaceTexts(const DisplayContext& context);
    void PlaceTriangle(const DisplayContext& context);
    // DisplayApuUpdate.cpp
    void DrawGauges(const SdApuView& apu);
    void DrawGeneratorBox(const SdApuView& apu);
    void DrawLabels();
    void DrawWarnings(const SdApuView& apu);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    bool A320Gauges = false;
    SdTitle Title;
    ApuN1 N1Gauge;
    ApuEgt EgtGauge;
    A320ApuEgt A320EgtGauge;
    ApuBleed Bleed;
    Generator GenBox;
    SystemLine Separators[kSeparatorCount];
    TextBox Texts[kTextCount];
    SystemTriangle GenTriangle;
    // Page percent of the separator row; the warnings stand 10, 20 and 30 below it.
    double WarningColumn = 0.0;
};
