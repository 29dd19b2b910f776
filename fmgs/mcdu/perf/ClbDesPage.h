#pragma once
// The base of the PERF pages after take-off (CLB, CRZ and the descent and approach pages): the
// state they share, the line writers of the PRED TO block, the managed and preselected speeds,
// the cost index, EFOB and destination time, the phase prompts, and the two-press approach-phase
// activation.
//
// Rows are the LSK rows 1 (top) to 6 of the writers' tables; speeds inside are m/s, the screen
// shows knots (x 1.94384, truncated) and Mach as ".NN".
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/mcdu/framework/McduIntegerLink.h"

#include <cstdint>

class ClbDesPage : public CMcduBasePage {
public:
    ClbDesPage(const char* sourceIdent, const char* headerIdent);

    // Line writers.
    void ShowPredToHeader();
    // Only with time >= 1 s and distance >= 1 m: HHMM at column 11 and whole NM at column 20.
    void ShowPrediction(int32_t line, double distance, int32_t time);
    void ShowManagedSpeed(uint8_t large, uint8_t star, double speed, double mach);
    void ShowActivateApproachPhase();
    void ShowConfirmApproachPhase();
    void ShowPrevPhase();
    void ShowNextPhase();
    void ShowActMode();
    void ShowExpedite();
    void ShowCostIndex(McduIntegerLink& costIndex);
    void ShowEfob();
    void ShowDestinationTime();
    // A preselection record {entered, value}: knots, or Mach x 1000 from 400 on.
    void ShowPreselection(uint8_t entered, int32_t value);

    // Distance (m) and clock time (s) to the altitude (m) at the slot's speed; both 0 when the
    // performance manager cannot predict.
    void ComputePrediction(double altitude, FmgsPredictionSlot& slot);
    // Knots or Mach x 1000 from the entry; true when accepted.
    bool GetSpeedEntry(const char* text, int32_t* value);

    uint8_t ConfirmApproachPhase{};
    // The derived page's own: the PERF CLB prediction cycle, the PERF CRZ layout.
    int32_t DisplayMode{};

protected:
    static constexpr uint8_t kLarge = 1;
    static constexpr uint8_t kSmall = 0;
    static constexpr int32_t kMachThreshold = 400; // preselections from here on are Mach x 1000

    uint32_t FlightPhase() const { return record != nullptr ? record->HostInputs.FlightPhase : FmgsPhase::Unknown; }
    void ShowPerfTitle(const char* title, uint32_t ownPhase);
    // Out of the page's own phase PREV and NEXT PHASE (and EXPEDITE in take-off); in it EXPEDITE
    // and the approach-phase activation or its confirmation.
    void ShowPhasePrompts(uint32_t ownPhase);
    // The field types, no field or target but LSK 2L bound to the cost index.
    void InitCostIndexKeys(const int32_t (&types)[kLskCount]);
    // LSK 3L back to the managed speed, LSK 4L a speed or Mach preselection.
    void PreselectionKeys(int32_t key, const char* text, uint8_t& entered, int32_t& value);
    // The scratchpad into the page, then the key tables while the previous cycle had no key.
    int32_t TakeKeys(int32_t key, const char* scratchpadText, int32_t currentId);
    // LSK 6L of the activation: the first press arms the confirmation and stays, the second
    // raises the approach-phase request and leads to PERF APPR.
    int32_t ApproachPhaseKey(int32_t currentId);

    static constexpr int32_t kCostIndexKey = 2; // 2L
    McduIntegerLink costIndex;
    uint8_t keyReleased{1};
};
