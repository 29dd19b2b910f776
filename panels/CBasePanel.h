#pragma once
// The base of every cockpit panel: the one shared-record pointer all panels use, the panel's
// identification strings, its origin and scale for placing its controls, the aircraft type that
// selects the layout of its shared-record blocks (7 to 9 the A330 layout, 10 to 13 the A320
// family), a lock flag and the virtual operations the cockpit manager calls on every panel.
//
// A derived panel's Initialise stores a progress text, fails with "<Class>::Initialise -->
// SharedMemory ptr not set" without a record and with "<Class>::Initialise --> Incorrect aircraft
// fit" when CheckAircraftFit refuses, stores the origin, builds its controls (copying a failed
// control's error text) and sets the initialised flag. Its Update only refreshes from the record
// while the panel is locked.
#include "base/text/QX_ErrorReport.h"
#include "panels/PanelGeometry.h"

#include <cstdint>

struct GenericSimSharedMemory;

constexpr int32_t kPanelIdentSize = 250;
constexpr int32_t kDefaultAircraftType = 9;

class CBasePanel : public QX_ErrorReport {
public:
    // Also clears the shared-record pointer of every panel.
    CBasePanel();
    CBasePanel(const char* sourceIdent, const char* headerIdent);
    virtual ~CBasePanel();
    CBasePanel(const CBasePanel&) = delete;
    CBasePanel& operator=(const CBasePanel&) = delete;

    // The pointer shared by all panels; null clears it (tests reset with it).
    static void SetSharedRecord(GenericSimSharedMemory* record);
    static GenericSimSharedMemory* GetSharedRecord();

    virtual void RegisterRevision();
    virtual void OnControlEvent(int32_t, int32_t, int32_t);
    virtual void RefreshFromSharedMemory();
    virtual void ResetToDefault();
    virtual void SetAircraftType(int32_t type);
    // False in the base; panels answer whether they support the stored type and point their
    // block pointers into the record.
    virtual bool CheckAircraftFit();

    void SetScale(double value); // limited to 0.1 .. 5.0
    PanelPoint GetOrigin() const { return {originX, originY}; }
    PanelPoint GetPosition() const { return GetOrigin(); }
    // The lock the cockpit manager sets (the host's lock flags, the front-panel lock switch); it
    // holds until the manager clears it.
    void SetLocked(bool isLocked) { locked = isLocked; }
    void SetLockFlag(bool isLocked) { locked = isLocked; }
    // The lock byte of the panel's own output block, copied at every update by the panels that
    // have one; it adds to the manager's lock and never clears it.
    void SetOwnLock(bool isLocked) { ownLock = isLocked; }
    bool IsLocked() const { return locked || ownLock; }
    bool IsInitialised() const { return initialised; }
    int32_t GetAircraftType() const { return aircraftType; }
    double GetScale() const { return scale; }
    const char* GetSourceIdent() const { return sourceIdent; }
    void SetRectangle(const PanelRect& rectangle);
    // Edges included.
    bool IsInRectangle(int32_t x, int32_t y) const;
    bool Contains(int32_t x, int32_t y) const { return IsInRectangle(x, y); }

protected:
    // The panel's start text and origin; the shared record, or nullptr with the missing-record text.
    GenericSimSharedMemory* BeginInitialise(const char* startText, const char* missingRecordText, int32_t y, int32_t x);
    // Whether an update goes on: false without the panel's blocks, and for a locked panel, which
    // only refreshes from the record.
    bool BeginUpdate(bool hasBlocks);

    int32_t originX;
    int32_t originY;
    double scale;
    bool initialised;
    bool locked;
    bool ownLock;
    int32_t aircraftType;
    PanelRect panelRect;
    char sourceIdent[kPanelIdentSize];
    char headerIdent[kPanelIdentSize];

private:
    void SetDefaults();
};
