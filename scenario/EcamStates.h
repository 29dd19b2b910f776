#pragma once
// The named ECAM states of the scenario: the E/WD engine block and memo area, the SD page with
// its page data and the lower area, both ECAM units powered, on and valid.
#include "scenario/ScenarioRecord.h"

#include <cstdint>

enum class EcamState {
    // Both engines at cruise thrust, seven memo lines in each column (dot leaders, every colour, an
    // underline, a box, a centred and an indented line; an eighth line that is never shown) and
    // "STS"; the SD on page 5, which shows the lower area alone.
    Cruise,
    // The cruise E/WD with the SD on the APU page: APU running and available, its generator on
    // line, its bleed valve open, the air intake flap open.
    ApuRunning,
};

// The SD page numbers the states select.
inline constexpr uint32_t kCruiseSdPage = 5;
inline constexpr uint32_t kApuSdPage = 13;

// Clears the ECAM blocks (E/WD block, message blocks, SD control block, page data) and writes the
// state into them.
void WriteEcamState(ScenarioRecord& record, EcamState state);
// The APU page's data of the ApuRunning state, alone (the feeder writes it when the APU page is
// asked for).
void WriteApuPageData(GenericSimSharedMemory& record);
const char* EcamStateName(EcamState state);
