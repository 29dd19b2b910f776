#include "panels/ButtonTable.h"

bool InitialiseButtons(QX_ErrorReport& report, CButtonClass* buttons, const ButtonEntry* entries, int32_t count,
                       const char* path, PanelPoint origin, double scale)
{
    for (int32_t i = 0; i < count; ++i) {
        const ButtonEntry& entry = entries[i];
        const ControlDefinition definition = {entry.id < 0 ? i : entry.id, path, entry.imageSet, origin.x, origin.y,
                                              entry.x, entry.y, entry.momentary, entry.onOff, scale};
        if (!buttons[i].Initialise(definition)) {
            report.SetErrorText(buttons[i].GetErrorText());
            return false;
        }
    }
    return true;
}

void UpdateLampPair(CButtonClass& button, int32_t i, const CockpitMouseEvent* event, const uint8_t* lamps,
                    uint8_t lampTest, uint8_t* states)
{
    button.Update(event, lamps[2 * i] != 0, lamps[2 * i + 1] != 0, lampTest != 0);
    states[i] = StateByte(button);
}

void UpdateLampPairs(CButtonClass* buttons, int32_t first, int32_t last, const CockpitMouseEvent* event,
                     const uint8_t* lamps, uint8_t lampTest, uint8_t* states)
{
    for (int32_t i = first; i <= last; ++i) {
        UpdateLampPair(buttons[i], i, event, lamps, lampTest, states);
    }
}

void RefreshLampPairs(CButtonClass* buttons, int32_t count, const uint8_t* lamps, uint8_t lampTest,
                      const uint8_t* states)
{
    for (int32_t i = 0; i < count; ++i) {
        buttons[i].SetState(states[i] != 0);
        buttons[i].Update(nullptr, lamps[2 * i] != 0, lamps[2 * i + 1] != 0, lampTest != 0);
    }
}

void SetButtonStates(CButtonClass* buttons, const char* pattern, uint8_t* states)
{
    for (int32_t i = 0; pattern[i] != '\0'; ++i) {
        buttons[i].SetState(pattern[i] == '1');
        states[i] = StateByte(buttons[i]);
    }
}
