#pragma once
// The THR RED/ACC and ENG OUT ACC altitudes of line 5 of PERF TAKE OFF (take-off mode) and PERF
// GO AROUND (go-around mode): it keeps them between 400 ft and 31000 ft above the reference
// airport, takes the crew's entries and draws the line. The owning page holds one for its whole
// life; it uses the page base's writers and parsers but is not a page of the page set.
//
// Altitudes are metres in the data record; the screen shows feet rounded to 10 ft.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

struct GenericSimSharedMemory;

// What the owning page hands over: its data record, whether it is the secondary plan's copy,
// the shared record and its side.
struct AccelAltsContext {
    RoutePageInterface* DataRecord;
    uint8_t SecPage;
    GenericSimSharedMemory* SharedRecord;
    int32_t Side;
};

// The three altitudes and their entered flags of one mode, in the data record.
struct AccelAltitudeRecord {
    double* ThrRed;
    double* Acc;
    double* EngOutAcc;
    uint8_t* ThrRedEntered;
    uint8_t* AccEntered;
    uint8_t* EngOutAccEntered;
};

class AccelAlts : public CMcduBasePage {
public:
    static constexpr int32_t kTakeOffMode = 0;
    static constexpr int32_t kGoAroundMode = 1;
    static constexpr double kDefaultAltitude = 457.2; // 1500 ft
    static constexpr double kAboveMinimum = 121.92;   // 400 ft
    static constexpr double kAboveMaximum = 9448.8;   // 31000 ft
    static constexpr int32_t kEntryLength = 14;

    explicit AccelAlts(int32_t mode);

    // Stores the context, chooses the mode's record, forgets the previous elevation and
    // initialises the base; false (with the base's error) when the base refuses.
    bool SetContext(const AccelAltsContext& context);
    // 1500 ft each, nothing entered.
    void ResetPage() override;
    // Every cycle: the limits from the reference airport, a THR RED/ACC entry (LSK 5L) or an
    // ENG OUT ACC entry (LSK 5R), then the limits on all three.
    void ProcessEntries(bool lsk5lPressed, bool lsk5rPressed, const char* scratchpadText);
    void ShowThrRedAcc();
    void ShowEngOutAcc();

    int32_t Mode{};
    AccelAltitudeRecord Record{};
    double MinimumAltitude{};
    double MaximumAltitude{};
    double ReferenceElevation{};
    uint8_t SecPage{};
    double PreviousElevation{};
    uint8_t ElevationChanged{};

private:
    bool HasRecord() const { return Record.ThrRed != nullptr; }
    double TakeReferenceElevation() const;
    void EnterThrRedAcc(const char* text);
    void EnterEngOutAcc(const char* text);
    // The ACC part: within the limits and not below THR RED.
    void EnterAcc(const char* text);
    void ApplyLimits();
};
