#pragma once
// The owner of every cockpit panel. It knows where each of the 51 panel places lies in the
// cockpit picture, initialises the panels for the aircraft fit, runs the full update of one
// visible panel per frame in turn (a round over N visible places takes N + 1 frames) and of every
// panel on the first frame, draws the selected and the visible panels at paint time, finds the
// panel under a picture point and applies the host's panel locks when their counter changes.
//
// Places 1, 16 and 26 never hold a panel; a place whose panel does not exist in this build is
// left empty the same way: skipped in the initialisation orders, never updated or drawn, still
// hit-tested.
#include "base/text/QX_ErrorReport.h"
#include "panels/CA320_AdiruPanel.h"
#include "panels/CA330_Rmp.h"
#include "panels/CDataScreen.h"
#include "panels/CEcamCntlPanel.h"
#include "panels/CA320AirPanel.h"
#include "panels/CA320_AiPanel.h"
#include "panels/CA320_Calls.h"
#include "panels/CA320CargoHeat.h"
#include "panels/CA320CargoSmoke.h"
#include "panels/CA320_ElectricalPanel.h"
#include "panels/CA320_EvacPanel.h"
#include "panels/CA320_FirePanel.h"
#include "panels/CA320_FltCtlsLeft.h"
#include "panels/CA320_FltCtlsRight.h"
#include "panels/CA320_FuelPanel.h"
#include "panels/CGpwsPanel.h"
#include "panels/CHydPanelPanel.h"
#include "panels/CA320_RcdrPanel.h"
#include "panels/CEmrPwrPanel.h"
#include "panels/CFcuPanel.h"
#include "panels/CMcduPanel.h"
#include "panels/CA330_Acp.h"
#include "panels/CA330_Clock.h"
#include "panels/CA330_EfisDmc.h"
#include "panels/CA330_LtSwPanel.h"
#include "panels/CNavPanel.h"
#include "panels/CA330_RudderTrim.h"
#include "panels/CEngStartPanel.h"
#include "panels/CGlareShield.h"
#include "panels/CManEngPanel.h"
#include "panels/CFlapPanelPanel.h"
#include "panels/CLndGearPanel.h"
#include "panels/COxygenPanel.h"
#include "panels/CParkBrakePanel.h"
#include "panels/CSpdBrkPanelPanel.h"
#include "panels/CEfisSwPanel.h"
#include "panels/CStabPanel.h"
#include "panels/CThrustLever.h"
#include "panels/CVentilationPanel.h"
#include "panels/TcasPanel.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/PanelCalls.h"
#include "panels/PanelGeometry.h"
#include "panels/PanelLayout.h"

#include <cstdint>

class BaseDisplay;
class Ini_File_Reader;
class SettingsFileClass;
struct GenericSimSharedMemory;

namespace plat {
class Dc;
}

struct PanelLayoutEntry {
    int32_t index; // its own position in the table
    int32_t x;     // top-left corner in cockpit-picture pixels
    int32_t y;
    int32_t width; // the rectangle runs to (x + width, y + height), both edges included
    int32_t height;
};

// One place of the panel table: its panel (none for an empty place) and how the manager calls it.
struct PanelRow {
    CBasePanel* panel;
    const PanelCalls* calls;
    int32_t side;        // the extra Initialise argument, -1 for none
    int32_t setSide;     // the side set before the aircraft type (radio and audio panels), -1 for none
    bool front;          // a glareshield or main-instrument-panel panel (the front manager's ten)
    bool firstOfClass;   // the one panel of its class that registers the class's revision texts
};

class CCockpitManager : public QX_ErrorReport {
public:
    static constexpr int32_t kAircraftType = 13;
    static constexpr int32_t kEngineCount = 4;

    CCockpitManager();
    ~CCockpitManager();
    CCockpitManager(const CCockpitManager&) = delete;
    CCockpitManager& operator=(const CCockpitManager&) = delete;

    void SetSharedRecord(GenericSimSharedMemory* record) { sharedRecord = record; }
    void ClearMcduCopyFlag() { mcduCopy = 0; }
    // Both MCDU screens: the default row table, the two display areas on the surface, hold-down 6.
    // Nothing with a null record or surface (a text in the error report).
    void SetUpMcduDisplays(GenericSimSharedMemory* record, BaseDisplay* surface);
    // The seven font sizes to both MCDU screens' surface; nothing before SetUpMcduDisplays.
    void CreateMcduFonts(const int32_t (&sizes)[7]);
    bool IsMcduCopySet() const { return mcduCopy != 0; }
    // path: the cockpit bitmap folder. False with the first failing panel's text.
    bool Initialise(const char* path);
    // Once per frame: the view in picture pixels and the dialog's mouse record.
    void Update(int32_t left, int32_t top, int32_t right, int32_t bottom, CockpitMouseEvent* event);
    // The selected panel, then every visible one.
    void Draw(plat::Dc* dc);

    // A point in picture pixels (the record's type is not read): the first place in index order
    // whose rectangle holds it, edges included, the places without a panel left out; -1 for none.
    int32_t FindPanelAt(const CockpitMouseEvent& point) const;
    void SetUpPanelLayout();
    void UpdatePanel(int32_t index);
    void UpdateAllPanels();
    void DrawPanel(int32_t index, plat::Dc* dc);
    void BuildVisibleList(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Touching edges count as visible.
    static bool IsPanelVisible(const PanelLayoutEntry& entry, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void UpdateFcu();
    void CheckPanelLocks();
    void RegisterRevision();
    // Routes a click at once to the panel under the point, except the EFIS control panels, the
    // FCU, the data screen and the clock; selects it. Does nothing once DisableMouse was called.
    void OnMouseEvent(const CockpitMouseEvent& point);
    void DisableMouse() { mouseDisabled = 1; }
    // The value into every panel's reset-request byte (the engines-running request only while
    // the preset flag is clear).
    void SetPanelResetRequests(uint8_t value);
    void SetPresetFlag(uint8_t set) { presetFlag = set != 0 ? 1 : 0; }

    // The host layer's commands; nothing in the front end calls them.
    //
    // Reset requests 1 (0 while a countdown runs), cleared 100 frames later; the panels to their
    // defaults and one of four presets: the preset flag's, ResetSelectA and ResetSelectB's,
    // ResetSelectA's alone, and the plain reset's; then every panel's update and squawk 3732.
    void ResetCockpit();
    void LockOverheadPanels(bool lock);
    void LockGlareshieldPanels(bool lock);
    void LockPedestalPanels(bool lock);
    // The 17 flags: flap lever 0 to 4, speed brake 0, 1, 2, 3 and 5, (10 to 12 unused), gear up,
    // gear down, parking brake on, off. Null leaves a text in the error report.
    void ApplySwitchFlags(const uint8_t* flags);
    // The FCU's speed, heading, both altitude knobs (the altitude) and V/S; every mode flag clear.
    void SetFcuValues(int32_t speed, int32_t heading, int32_t altitude, int32_t fifth);
    void SetGearAndParkBrake(bool onGround);
    void SetParkBrake(bool release);
    // The host's trim command through the pitch trim panel.
    void SetStabTrimRequest(double value) { stabPanel.SetTrimCommand(value); }
    void ClearStabTrimRequest() { stabPanel.ClearTrimCommand(); }
    // The EFIS control panel's FD of side 0 or 1 toggled, with its new state; false for any other.
    bool ToggleFd(int32_t side);
    // The thrust levers' flags (n limited to 0 .. 3).
    uint8_t GetThrustLeverState(int32_t n) const { return thrustLever.GetLeverFlag(n) ? 1 : 0; }
    void SetLightSwitchButtonsIn() { ltSwPanel.SetButtonsIn(); }

    // The cockpit-state file. A null file or name does nothing; a file that cannot be opened
    // changes nothing (its text in the error report).
    void SaveCockpitState(SettingsFileClass* file);
    void LoadCockpitState(const char* fileName);
    // (0, 0) outside 0 .. 50.
    PanelPoint GetPanelOrigin(int32_t index) const;
    CBasePanel* GetClockPanel() const { return rows[kClockIndex].panel; }

    // Puts a panel into an empty place that can hold one; false for a place already taken, for
    // places 1, 16 and 26 and for indexes outside 0 .. 50.
    bool AttachPanel(int32_t index, CBasePanel& panel, const PanelCalls& calls);

    const PanelLayoutEntry& GetLayoutEntry(int32_t index) const { return layout[index]; }
    int32_t GetVisibleCount() const { return visibleCount; }
    int32_t GetVisible(int32_t slot) const { return visible[slot]; }
    int32_t GetSelectedPanel() const { return selectedPanel; }
    int32_t GetCursor() const { return cursor; }
    bool HasUpdatedAllPanels() const { return allPanelsUpdated != 0; }
    CA320_AdiruPanel& GetAdiruPanel() { return adiruPanel; }
    CMcduPanel& GetMcduPanel(int32_t side) { return mcduPanels[side == 1 ? 1 : 0]; }
    CDataScreen& GetDataScreen() { return dataScreen; }
    CFlapPanelPanel& GetFlapPanel() { return flapPanel; }
    CSpdBrkPanelPanel& GetSpdBrkPanel() { return spdBrkPanel; }
    CParkBrakePanel& GetParkBrakePanel() { return parkBrakePanel; }
    CA330_RudderTrim& GetRudderTrimPanel() { return rudderTrimPanel; }
    CLndGearPanel& GetLndGearPanel() { return lndGearPanel; }
    COxygenPanel& GetOxygenPanel() { return oxygenPanel; }
    CFcuPanel& GetFcuPanel() { return fcuPanel; }
    CA330_Acp& GetAcpPanel(int32_t side) { return acpPanels[side < 0 || side > 2 ? 0 : side]; }
    CA330_Clock& GetClock() { return clockPanel; }
    CA330_EfisDmc& GetEfisDmcPanel(int32_t side) { return efisDmcPanels[side == 1 ? 1 : 0]; }
    CEngStartPanel& GetEngStartPanel() { return engStartPanel; }
    CManEngPanel& GetManEngPanel() { return manEngPanel; }
    CGlareShield& GetGlareShield(int32_t side) { return glareShields[side == 1 ? 1 : 0]; }
    CA330_LtSwPanel& GetLtSwPanel() { return ltSwPanel; }
    CA330_Rmp& GetRmp(int32_t side) { return rmpPanels[side < 0 ? 0 : (side > 2 ? 2 : side)]; }
    CNavPanel& GetNavPanel(int32_t side) { return navPanels[side == 1 ? 1 : 0]; }
    // The EFIS switching, ATC/TCAS, pitch trim, thrust lever and ventilation panels.
    CEfisSwPanel& GetEfisSwPanel() { return efisSwPanel; }
    TcasPanel& GetTcasPanel() { return tcasPanel; }
    CStabPanel& GetStabPanel() { return stabPanel; }
    CThrustLever& GetThrustLever() { return thrustLever; }
    CVentilationPanel& GetVentilationPanel() { return ventilationPanel; }
    CEcamCntlPanel& GetEcamCntlPanel() { return ecamCntlPanel; }
    CA320AirPanel& GetAirPanel() { return airPanel; }
    CA320_AiPanel& GetAntiIcePanel() { return antiIcePanel; }
    CA320_Calls& GetCallsPanel() { return callsPanel; }
    CA320CargoHeat& GetCargoHeatPanel() { return cargoHeatPanel; }
    CA320CargoSmoke& GetCargoSmokePanel() { return cargoSmokePanel; }
    CA320_ElectricalPanel& GetElectricalPanel() { return electricalPanel; }
    CA320_EvacPanel& GetEvacPanel() { return evacPanel; }
    CA320_FirePanel& GetFirePanel() { return firePanel; }
    CA320_FltCtlsLeft& GetFltCtlsLeft() { return fltCtlsLeft; }
    CA320_FltCtlsRight& GetFltCtlsRight() { return fltCtlsRight; }
    CA320_FuelPanel& GetFuelPanel() { return fuelPanel; }
    CGpwsPanel& GetGpwsPanel() { return gpwsPanel; }
    CHydPanelPanel& GetHydPanel() { return hydPanel; }
    CA320_RcdrPanel& GetRcdrPanel() { return rcdrPanel; }
    CEmrPwrPanel& GetEmrPwrPanel() { return emrPwrPanel; }

protected:
    static constexpr int32_t kClockIndex = 25;

    // The row's panel, or nullptr for an empty place and an index outside 0 .. 50.
    const PanelRow* FilledRow(int32_t index) const;
    void RegisterControlRevisions();
    void ResetRoundRobin();
    // The A320-family overhead panels and the emergency power panel, each at its place.
    void AttachOverheadPanels();

    // The flag groups of the cockpit-state file: "%s%d" keys, one record byte each.
    void WriteFlagGroup(SettingsFileClass* file, const char* name, int32_t count, uint32_t firstByte);
    void ReadFlagGroup(Ini_File_Reader* reader, const char* name, int32_t count, uint32_t firstByte);
    // The flap or slat position, -20.0 when the file has none.
    static void ReadSurfacePosition(Ini_File_Reader* reader, const char* item, float& position);
    static void ReadFcuValue(Ini_File_Reader* reader, const char* item, uint32_t& value);
    static void ReadFcuFlag(Ini_File_Reader* reader, const char* item, uint8_t& flag);
    uint8_t* RecordBytes() const;

    GenericSimSharedMemory* sharedRecord;
    uint8_t mcduCopy;
    CA320_AdiruPanel adiruPanel;
    CMcduPanel mcduPanels[2]; // by side
    CDataScreen dataScreen;
    CFlapPanelPanel flapPanel;
    CSpdBrkPanelPanel spdBrkPanel;
    CParkBrakePanel parkBrakePanel;
    CA330_RudderTrim rudderTrimPanel;
    CLndGearPanel lndGearPanel;
    COxygenPanel oxygenPanel;
    CFcuPanel fcuPanel;
    CA330_LtSwPanel ltSwPanel;
    CEngStartPanel engStartPanel;
    CGlareShield glareShields[2]; // by side
    CA330_Clock clockPanel;
    CManEngPanel manEngPanel;
    CA330_Acp acpPanels[3]; // by side
    CA330_EfisDmc efisDmcPanels[2]; // by side
    CA330_Rmp rmpPanels[3];     // by side, set by SetSide
    CNavPanel navPanels[2];     // by side
    CEfisSwPanel efisSwPanel;
    TcasPanel tcasPanel;
    CStabPanel stabPanel;
    CThrustLever thrustLever;
    CVentilationPanel ventilationPanel;
    CEcamCntlPanel ecamCntlPanel;
    CA320AirPanel airPanel;
    CA320_AiPanel antiIcePanel;
    CA320_Calls callsPanel;
    CA320CargoHeat cargoHeatPanel;
    CA320CargoSmoke cargoSmokePanel;
    CA320_ElectricalPanel electricalPanel;
    CA320_EvacPanel evacPanel;
    CA320_FirePanel firePanel;
    CA320_FltCtlsLeft fltCtlsLeft;
    CA320_FltCtlsRight fltCtlsRight;
    CA320_FuelPanel fuelPanel;
    CGpwsPanel gpwsPanel;
    CHydPanelPanel hydPanel;
    CA320_RcdrPanel rcdrPanel;
    CEmrPwrPanel emrPwrPanel;
    uint8_t allPanelsUpdated;
    CockpitMouseEvent* event;
    int32_t resetCountdown;
    uint8_t mouseDisabled;
    uint8_t presetFlag;
    PanelLayoutEntry layout[kPanelCount];
    int32_t visible[kPanelCount];
    int32_t visibleCount;
    int32_t cursor;
    int32_t selectedPanel;
    uint32_t lastLockCounter;
    PanelRow rows[kPanelCount];
};
