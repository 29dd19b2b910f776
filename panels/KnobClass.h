#pragma once
// A selector knob with up to eight detents at 45-degree steps. Its picture is cut into a 3 x 3
// grid; each outer cell stands for the position in its direction (0 up, then clockwise), and a
// click in a cell selects that position.
#include "panels/CBaseCockpitControl.h"

struct KnobDefinition {
    int32_t id;            // not read
    uint8_t enabled[8];    // which of the positions 0 .. 7 the knob has
    const char* folder;    // the cockpit bitmap folder
    const char* imageSet;  // for example "Knobs\BlankKnob"
    int32_t xOffset;       // before scaling
    int32_t yOffset;
    int32_t originX;       // the panel's origin
    int32_t originY;
    int32_t unused;
    double scale;          // the panel's
    int32_t verticalMargin;   // read by InitialiseWithMargins only
    int32_t horizontalMargin;
};

class KnobClass : public CBaseCockpitControl {
public:
    KnobClass();

    bool Initialise(const KnobDefinition& definition);
    // As Initialise; the margins push the outer edges of the outer cells outwards.
    bool InitialiseWithMargins(const KnobDefinition& definition);

    // Any code but a release: the first enabled position whose zone holds the pointer.
    void HandleMouse(const CockpitMouseEvent* event);
    void Update(const CockpitMouseEvent* event) { HandleMouse(event); }
    int32_t GetPosition() const { return imageIndex; }
    void SetPosition(int32_t position);
    void GetZone(PanelRect& out, int32_t position) const;
    // Whether a click can choose the position.
    bool IsEnabled(int32_t position) const;
    static bool IsInZone(const PanelRect& zone, int32_t px, int32_t py);

    void DrawZone(plat::Dc& dc, int32_t position);
    void DrawEnabledZones(plat::Dc& dc);
    void DrawAllZones(plat::Dc& dc);

private:
    void BuildZones();

    int32_t verticalMargin;
    int32_t horizontalMargin;
    uint8_t enabled[8];
    bool initialised;
    PanelRect sizeRect;
    PanelRect zones[8]; // relative to the knob's top-left corner
};
