#pragma once
// A handle that moves through detents (the flap and speed-brake levers). Each position has its
// own picture of the whole lever and its own click zone, in percent of the lever's picture. A
// left click in a zone selects its position; the wheel over the lever moves it one detent.
#include "panels/CBaseCockpitControl.h"

struct LeverPosition {
    uint8_t enabled;
    char image[kImagePathSize]; // below the folder's "\Levers\", for example "FlapHandle\FlapUp.bmp"
    double left;                // click zone in percent of the picture's width
    double right;
    double top;                 // and of its height
    double bottom;
};

struct LeverDefinition {
    int32_t id;          // not read
    const char* folder;  // the cockpit bitmap folder
    int32_t originX;     // the panel's origin
    int32_t originY;
    int32_t xOffset;     // before scaling
    int32_t yOffset;
    double scale;        // the panel's
    LeverPosition positions[8];
};

class Lever : public CBaseCockpitControl {
public:
    Lever();

    bool Initialise(const LeverDefinition& definition);
    void HandleMouse(const CockpitMouseEvent* event);
    void Update(const CockpitMouseEvent* event) { HandleMouse(event); }
    int32_t GetPosition() const { return imageIndex; }
    // Positions 0 to 7 are taken whether enabled or not.
    void SetPosition(int32_t position);
    void GetZone(PanelRect& out, int32_t position) const;
    bool IsInZone(int32_t position, int32_t px, int32_t py) const;
    int32_t GetId() const { return id; }

private:
    void BuildZones();

    LeverDefinition definition;
    PanelPoint reference; // origin + offset, unscaled
    int32_t id;
    PanelRect zones[8];   // picture pixels
    int32_t highestWithPicture; // where wheel steps stop going on
};
