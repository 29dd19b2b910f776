#pragma once
// The push buttons of a panel set up from one table, and the steps most panels take with them:
// two-lamp buttons whose lamps lie in pairs in the input block (upper at 2i, lower at 2i + 1) and
// whose state bytes lie in a row of the output block.
#include "base/text/QX_ErrorReport.h"
#include "panels/CButtonClass.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/PanelGeometry.h"

#include <cstdint>

struct ButtonEntry {
    const char* imageSet;
    int32_t x; // offset from the panel's origin, before scaling
    int32_t y;
    uint8_t momentary = 0;
    uint8_t onOff = 0; // the single-lamp picture set
    int32_t id = -1;   // -1: the table position
};

// Each button from its row, in table order; false with the failing button's text in report.
bool InitialiseButtons(QX_ErrorReport& report, CButtonClass* buttons, const ButtonEntry* entries, int32_t count,
                       const char* path, PanelPoint origin, double scale);

// One two-lamp button with the event, its lamps at lamps[2 i] and lamps[2 i + 1]; its state byte
// into states[i].
void UpdateLampPair(CButtonClass& button, int32_t i, const CockpitMouseEvent* event, const uint8_t* lamps,
                    uint8_t lampTest, uint8_t* states);

// Buttons first .. last the same way.
void UpdateLampPairs(CButtonClass* buttons, int32_t first, int32_t last, const CockpitMouseEvent* event,
                     const uint8_t* lamps, uint8_t lampTest, uint8_t* states);

// Each button's state from its byte (non-zero: in), then its lamps stored without an event.
void RefreshLampPairs(CButtonClass* buttons, int32_t count, const uint8_t* lamps, uint8_t lampTest,
                      const uint8_t* states);

// Each button in or out by pattern[i] ('1' in), its state byte written.
void SetButtonStates(CButtonClass* buttons, const char* pattern, uint8_t* states);

inline uint8_t StateByte(const CButtonClass& button) { return button.GetState() ? 1 : 0; }
