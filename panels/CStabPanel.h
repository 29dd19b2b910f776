#pragma once
// The pitch trim part of the pedestal: two trim wheels the user holds up or down, a seven-cell
// readout of the trim position (U nose up, d nose down) and a trim scale beside each wheel with a
// pointer at the position. The A330 fit steps the commanded position while a wheel is held and
// takes a double click on a scale as a position; the A320 fit commands a rate of +1 or -1.
//
// The panel draws only what changed and relies on the cockpit picture keeping the rest.
#include "base/numerics/Table.h"
#include "base/record/PedestalControlBlocks.h"
#include "panels/CBasePanel.h"
#include "panels/CPanelDisplay.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"
#include "panels/SwitchClass.h"

#include <cstdint>
#include <memory>

namespace plat {
class Dc;
}

class CStabPanel : public CBasePanel {
public:
    static constexpr int32_t kReadoutCells = 7;

    CStabPanel();
    ~CStabPanel() override;

    bool CheckAircraftFit() override;
    bool Initialise(const char* path, int32_t y, int32_t x);
    // The command follows the host's position until a wheel or a double click commands: so a
    // command set through SetTrimCommand lasts until the next update.
    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    void ResetToDefault() override;

    void SetTrimCommand(double value);
    void ClearTrimCommand();
    // The command moved by value hundredths.
    void StepTrimCommand(double value);
    void SetTrimRequest(double value) { SetTrimCommand(value); }
    void ClearTrimRequest() { ClearTrimCommand(); }

    // The pointers' height above the scale bottoms for a trim position, limited to the fit's range.
    int32_t PointerHeight(float trimPosition) const;

    bool IsA320Layout() const { return a320Layout; }
    const SwitchClass& GetWheel(int32_t side) const { return wheels[side == 1 ? 1 : 0]; }
    const LightClass& GetScale(int32_t side) const { return scales[side == 1 ? 1 : 0]; }
    const LightClass& GetPointer(int32_t side) const { return pointers[side == 1 ? 1 : 0]; }
    const PanelRect& GetScaleRect(int32_t side) const { return scaleRects[side == 1 ? 1 : 0]; }
    int32_t GetScaleHeight() const { return scaleHeight; }
    const CPanelDisplay& GetReadout() const { return readout; }

private:
    void DrawScales(plat::Dc& dc);
    void DrawPointers(plat::Dc& dc);
    bool HandleDoubleClick(const CockpitMouseEvent* event);

    bool a320Layout;
    SwitchClass wheels[2];
    CPanelDisplay readout;
    LightClass scales[2];
    LightClass pointers[2];
    std::unique_ptr<Table> pointerTables[2];
    double lastDrawnTrim;
    bool redraw;
    PanelRect scaleRects[2];
    int32_t scaleHeight;
    int32_t pointerRowY;
    StabOutputsBlock* outputs;
    StabInputsBlock* inputs;
};
