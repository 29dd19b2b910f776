#pragma once
// The FUEL PRED page (page id 42) of the A330 layout, and the base of the A320-family layout
// (A320FuelPred): the predicted time and fuel at the destination and the alternate, the weights,
// the fuel on board with its source, the reserves and, on the A330, the cruise temperature and the
// tropopause; it takes the fuel-on-board, gross-weight and CG entries. Before engine start (flight
// phases 0, 1 and 8 without fuel flow) it shows dashes and takes no entry. The page never changes
// page itself: the page keys leave it.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class FuelPred : public CMcduBasePage {
public:
    static constexpr int32_t kFobSourceTextSize = 10;

    FuelPred();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    void InitLsk() override;
    void ShowData() override;
    // The slots the A320-family layout inherits or replaces.
    virtual void ShowTitle();
    virtual void ShowLabels();
    virtual void ShowPlaceholders();
    virtual void ShowDestination();
    virtual void ShowDestinationUtc();
    virtual void ShowAlternateIdent();
    virtual void ShowAlternateUtc();
    // An EFOB at a data line (1..6) and column: the destination's, or with alternate 1 the
    // alternate's.
    virtual void ShowWeight(int32_t line, int32_t column, int32_t alternate);
    void HandleEntry(int32_t key, const char* entry);

    int32_t GetFobSource() const { return fobSource; }

protected:
    FuelPred(const char* sourceIdent, const char* headerIdent, bool a320Layout);
    // Update steps 1 and 2, the preflight test of step 5, and steps 6 to 8.
    void BeginCycle();
    bool IsPreflight() const;
    int32_t EndCycle(int32_t key, const char* scratchpadText, int32_t pageId);
    // The FOB source text and the destination EFOB of this cycle; the destination waypoint or null.
    CWayPoint* RefreshPredictions();
    // The FOB entry of both layouts and the weight entry of both layouts.
    void EnterFuelOnBoard(const char* entry);
    void EnterWeight(const char* entry);
    void ShowCruiseTemperatureAndTropo();
    // An alternate is inserted or selected: its line is shown (a record never given an alternate
    // holds 0, not the "no alternate" 1, and once showed a line with no ident).
    bool HasAlternate() const;

    uint32_t destinationEta{};          // clock seconds at the destination; 0 = none
    double destinationEfobTonnes{};
    int32_t fobSource{};                // 0 "FF+FQ", 1 "FF   ", 2 "FQ   "
    char fobSourceText[kFobSourceTextSize]{};
    uint8_t keyReleased{1};

private:
    // The FOB placeholder has a place on the A330 layout only.
    bool usesA320Layout{};
};
