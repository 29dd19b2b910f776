#pragma once
// The A330 HYD page of the system display (page 11): the green, blue and yellow systems as
// vertical columns with their pressures rounded to 10 psi, triangles and names, the pumps, valves,
// reservoirs and the RAT, and the engine numbers between the columns. The green system stands at
// both edges of the page (its engine 1 half left, its engine 2 half with the RAT right).
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdText.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayHydraulics {
public:
    enum Column : int { GreenLeft, Blue, Yellow, GreenRight, kColumns };
    static constexpr int kPressures = 3; // green, blue, yellow
    // Psi per bar, single precision (bits 0x4168105E).
    static constexpr float kPsiPerBar = 14.503996f;

    DisplayHydraulics();
    DisplayHydraulics(const DisplayHydraulics&) = delete;
    DisplayHydraulics& operator=(const DisplayHydraulics&) = delete;
    ~DisplayHydraulics();

    // The page's idents, then those of its title and one item of each group.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // The pressure shown for p bar: q = 14.503996 p in single precision, then 10 trunc(q / 10 + 0.5)
    // through the saturating conversion.
    static float RoundedPressure(float bar);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const HydSysLine& GetColumn(Column column) const { return Columns[column]; }
    const DisplaySdValue& GetPressure(int system) const { return Pressures[system]; }
    const SystemTriangle& GetTriangle(int system) const { return Triangles[system]; }
    plat::Point GetNamePoint(Column column) const { return NamePoints[column]; }

private:
    void PlaceColumns(const DisplayContext& context);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    double Scale = 0.0;
    SdTitle Title;
    HydSysLine Columns[kColumns];
    DisplaySdValue Pressures[kPressures];
    plat::Point NamePoints[kColumns];
    SdText PsiText;
    SystemTriangle Triangles[kPressures];
    SdText EngineLabels[2];
};
