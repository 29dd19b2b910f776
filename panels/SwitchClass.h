#pragma once
// The toggle switch of the panels: two or three positions, up and down or left and right,
// optionally spring-loaded back to the middle. A left click on the part of the picture that
// stands for a position selects it; position p shows image p.
#include "panels/CBaseCockpitControl.h"

// Switch types: 1 vertical three positions (0 up, 1 middle, 2 down), 2 vertical two (0, 2),
// 3 horizontal three (0 left, 1 middle, 2 right), 4 horizontal two (0, 2), 5 as 1 and 6 as 3
// spring-loaded to the middle.
constexpr int32_t kSwitchVertical3 = 1;
constexpr int32_t kSwitchVertical2 = 2;
constexpr int32_t kSwitchHorizontal3 = 3;
constexpr int32_t kSwitchHorizontal2 = 4;
constexpr int32_t kSwitchSpringVertical = 5;
constexpr int32_t kSwitchSpringHorizontal = 6;

struct SwitchDefinition {
    int32_t id;
    const char* folder;                    // the cockpit bitmap folder
    int32_t type;
    char images[3][kImagePathSize];        // below the folder's "\Switches\", positions 0, 1, 2
    int32_t originX;                       // the panel's origin
    int32_t originY;
    int32_t xOffset;                       // before scaling
    int32_t yOffset;
    int32_t unused;
    double scale;                          // the panel's
};

struct SwitchImageRecord {
    const char* folder;
    int32_t type;
    char images[3][kImagePathSize];
    int32_t originX;
    int32_t originY;
    int32_t xOffset;
    int32_t yOffset;
    double scale;
};

class SwitchClass : public CBaseCockpitControl {
public:
    SwitchClass();

    // Takes the id and scales the origin as well as the offset.
    bool Initialise(const SwitchDefinition& definition);
    bool InitialiseWithId(const SwitchDefinition& definition) { return Initialise(definition); }
    bool InitialiseImages(const SwitchImageRecord& record);
    bool Initialise(const SwitchImageRecord& record) { return InitialiseImages(record); }

    void HandleMouse(const CockpitMouseEvent* event);
    void Update(const CockpitMouseEvent* event) { HandleMouse(event); }
    // -1 before a successful set-up. A spring-loaded switch off the middle restarts its spring
    // countdown here once it has run out.
    int32_t GetPosition();
    // (position 0, position 2); counts the spring down and lets it spring back to the middle.
    void GetFlags(bool& first, bool& second);
    void SetPosition(int32_t position);
    void SetFromFlags(bool first, bool second);
    // The two output bytes {position 0, position 2} and back.
    void WriteOutput(uint8_t* bytes);
    void ReadOutput(const uint8_t* bytes);
    void RestartSpringTimer();
    int32_t GetId() const { return id; }

    void BuildZones();
    static void SetRowZone(int32_t top, int32_t bottom, int32_t width, PanelRect& zone);
    static void SetColumnZone(int32_t left, int32_t right, int32_t height, PanelRect& zone);
    static bool IsInZone(const PanelRect& zone, int32_t px, int32_t py);

private:
    bool IsSpringLoaded() const { return type == kSwitchSpringVertical || type == kSwitchSpringHorizontal; }

    int32_t id;
    bool initialised;
    int32_t type;
    int32_t springCountdown;
    PanelRect up;
    PanelRect down;
    PanelRect middle;
    PanelRect left;
    PanelRect right;
};
