#pragma once
// What the main dialog uses of the cockpit manager, which owns every panel of the flight deck:
// set-up once at start-up, one update per frame with the view and the dialog's mouse record, the
// panels drawn on every paint, and each mouse message routed to the panel under the pointer. The
// manager derives from this; the dialog is given it by the program.
#include "panels/CockpitMouseEvent.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;

class CockpitManagerInterface {
public:
    virtual ~CockpitManagerInterface() = default;

    virtual void SetSharedRecord(GenericSimSharedMemory* record) = 0;
    virtual void ClearMcduCopyFlag() = 0;
    // The cockpit bitmap folder; false with the failing panel's text in GetErrorText.
    virtual bool Initialise(const char* path) = 0;
    virtual const char* GetErrorText() = 0;
    // After a successful Initialise: both MCDU screens on the surface, drawn from the record.
    virtual void SetUpMcduDisplays(GenericSimSharedMemory* record, BaseDisplay* surface) = 0;
    virtual void SetPanelsLocked(bool locked) = 0;

    // Once per frame: the view in picture co-ordinates and the dialog's mouse record, which the
    // manager keeps and hands to the panels.
    virtual void Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* event) = 0;
    virtual void RefreshAllPanels() = 0;
    virtual void Draw(plat::Dc* dc) = 0;
    // A mouse message at a picture point (x, y in picture pixels; the type is not read).
    virtual void OnMouseEvent(const CockpitMouseEvent& point) = 0;
};
