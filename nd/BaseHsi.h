#pragma once
// The map base of the navigation display. Each frame its Update brings one side's navigation data
// out of the shared record: the side's ND block and common record, the TO waypoint, and the route
// that the flight-management side streams one point per frame, which goes into the process-wide
// route tables (HsiSharedState). It owns the radio-data and bearing-pointer items and draws them
// for the pages, holds the map scale and the per-frame object budget behind "MAP PARTIALLY
// DISPLAYED", and receives the TCAS intruders that the display manager hands it every frame.
//
// Every instance shares the process-wide tables: they hold what the most recent update of any
// map copied. Constructing a map base clears the route tables and the record pointer, so every
// construction comes before the first SetSharedRecord.
#include "app/BaseDisplayItem.h"
#include "app/MapExtraObjects.h"
#include "base/record/FmgsNdBlocks.h"
#include "base/record/NdBlocks.h"
#include "nd/DisplayNavPointer.h"
#include "nd/DisplayRadioData.h"
#include "nd/ToWaypointRecord.h"

#include <cstdint>
#include <optional>

class BaseDisplay;
struct GenericSimSharedMemory;
struct TrnShmSpace;

// Where the map draws its bearing pointers this frame.
struct MapPointerGeometry {
    BaseDisplay* Surface = nullptr;
    double Heading = 0.0;
    int32_t Radius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    uint8_t ArcMode = 0;
};

class BaseHsi : public BaseDisplayItem, public MapExtraObjects {
public:
    static constexpr int kRoutePoints = 250;
    static constexpr int kExtraObjects = 9;
    static constexpr int kDrawBudget = 100;
    static constexpr int kReferencePointSize = 28;
    static constexpr int kReferenceLineSize = 32;
    static constexpr int kReferenceLineSlots = 24;
    static constexpr int kTcasOptionSize = 68;
    static constexpr int kHoldRecordSize = 36;
    static constexpr double kHeadingInvalid = -999.0;

    BaseHsi();
    ~BaseHsi() override;

    void RegisterRevision() override;

    void SetSharedRecord(GenericSimSharedMemory* record);
    void SetTerrainRecord(TrnShmSpace* record);
    // 0 or 1; any other side is ignored.
    void SetSide(int32_t side);
    int32_t GetSide() const { return Side; }
    // Stored as Limit(0, scale, 1).
    void SetScale(double scale);
    double GetMapScale() const { return MapScale; }
    // trunc(units x map scale).
    int32_t ScaleValue(int32_t units) const;
    // Places the radio data and the pointers in page units from the page origin.
    void SetUpSubItems(int32_t originX, int32_t originY);

    // Once per frame and map, before anything is drawn.
    void Update(const GenericSimSharedMemory* record);
    void ReadTcasOptions(const GenericSimSharedMemory* record);
    // The extra-object bytes of side 0's common record (index at +16, record at +20).
    void ReceiveExtraObject(const uint8_t* message) override;

    // The host's count, at most the 250 entries of the drawing table.
    int32_t GetNumberOfRoutePoints() const;
    bool GetRoutePoint(int32_t index, RoutePointRecord& out) const;
    bool FindRoutePointById(uint16_t id, RoutePointRecord& out) const;
    bool FindRoutePointByKind(uint32_t kind, RoutePointRecord& out) const;
    bool GetToWaypointData(ToWaypointRecord& out) const;
    uint32_t GetHoldState() const;
    // At most the 36 bytes of the hold record; nothing for a count of 0 or less.
    void GetHoldRecord(void* destination, int32_t count) const;
    bool IsLateralManaged() const;
    bool IsInterceptActive() const;
    // True, setting the partially-displayed flag, once count is above 100.
    bool IsDrawBudgetExceeded(int32_t count);
    bool IsMapPartiallyDisplayed() const { return PartiallyDisplayed != 0; }
    void ClearMapPartiallyDisplayed() { PartiallyDisplayed = 0; }

    void DrawRadioData(BaseDisplay* surface);
    void DrawVorRadioData(BaseDisplay* surface, int32_t side);
    void DrawIlsRadioData(BaseDisplay* surface, int32_t side);
    void DrawMapPointers(const MapPointerGeometry& geometry);
    void DrawPointers(const NavPointerRecord& record);

    // The intruders that are drawn: record index 0..8 (48 bytes), null for another index.
    static const uint8_t* GetExtraObject(int32_t index);
    // Empties the process-wide tables and forgets the registration (tests).
    static void ResetShared();

    double GetHeading() const { return Heading; }
    double GetRawHeading() const { return RawHeading; }
    double GetSelectedHeading() const { return SelectedHeading; }
    double GetTrack() const { return Track; }
    double GetGroundSpeed() const { return GroundSpeed; }
    double GetTrueAirspeed() const { return TrueAirspeed; }
    uint32_t GetGroundSpeedStatus() const { return GroundSpeedStatus; }
    uint32_t GetTrueAirspeedStatus() const { return TrueAirspeedStatus; }
    int32_t GetLastExtraObjectIndex() const { return LastExtraObjectIndex; }
    double GetCrossTrackError() const;
    uint8_t GetCrossTrackForm() const { return CrossTrackForm; }
    const uint8_t* GetTcasOptions() const { return TcasOptions; }
    const uint8_t* GetCommonCopy() const { return CommonCopy; }
    const RoutePointRecord& GetCurrentRoutePoint() const { return CurrentRoutePoint; }
    const uint8_t* GetReferencePoint(int index) const;
    const uint8_t* GetReferenceLine(int slot) const;
    // Degrees as the host wrote them (91 and 181: none).
    float GetLevelPointLongitude() const { return LevelPoint[0]; }
    float GetLevelPointLatitude() const { return LevelPoint[1]; }
    float GetInterceptLongitude() const { return InterceptPoint[0]; }
    float GetInterceptLatitude() const { return InterceptPoint[1]; }
    float GetLevelOffLatitude() const { return LevelOffLatitude; }
    float GetLevelOffLongitude() const { return LevelOffLongitude; }
    uint32_t GetLevelOffKind() const { return LevelOffKind; }
    DisplayRadioData& GetRadioData() { return RadioData; }
    DisplayNavPointer& GetNavPointer() { return NavPointer; }
    // This frame's copy of the flight-management bytes from kFmgsCopyFirst (kFmgsCopySize bytes).
    const uint8_t* GetFmgsCopy() const { return FmgsCopy; }

    static constexpr uint32_t kFmgsCopyFirst = 73936;
    static constexpr int kFmgsCopySize = 360;

protected:
    // The side's ND block of the shared record as the pages draw it (NdDrawableBlock); none
    // without a record or for another side.
    std::optional<NdDataBlock> SideBlock(int32_t side) const;

private:
    // The flight-management symbol of this frame into its slot.
    void ReceiveFmgsSymbol(const FmgsSymbolRecord& record);
    void ReadNdValues(const NdDataBlock& block);
    void StreamRoute(const GenericSimSharedMemory& record);
    void DrawNavaidCorners(BaseDisplay* surface, const NavaidDisplayRecord* first, const NavaidDisplayRecord* second);
    uint8_t NavaidMagenta() const;

    int32_t Side = 0;
    double MapScale = 1.0;
    DisplayRadioData RadioData;
    DisplayNavPointer NavPointer;
    double Heading = kHeadingInvalid;
    double RawHeading = 0.0;
    double SelectedHeading = kHeadingInvalid;
    double Track = kHeadingInvalid;
    double GroundSpeed = 0.0; // knots
    uint32_t GroundSpeedStatus = 0;
    double TrueAirspeed = 0.0;
    uint32_t TrueAirspeedStatus = 0;
    uint8_t CommonCopy[44] = {};
    uint8_t TcasOptions[kTcasOptionSize] = {};
    uint8_t CrossTrackForm = 0;
    uint8_t ToWaypointArea[168] = {}; // from 73944
    uint8_t FmgsCopy[kFmgsCopySize] = {}; // from kFmgsCopyFirst
    float LevelPoint[2] = {};         // longitude, latitude
    float InterceptPoint[2] = {};
    float LevelOffLatitude = 0.0f;
    float LevelOffLongitude = 0.0f;
    uint32_t LevelOffKind = 0;
    uint8_t ReferencePoints[2][kReferencePointSize] = {};
    uint8_t ReferenceLines[kReferenceLineSlots][kReferenceLineSize] = {};
    RoutePointRecord CurrentRoutePoint = {};
    uint32_t LastChangeCounter = 0;
    int32_t LastExtraObjectIndex = 0;
    uint8_t PartiallyDisplayed = 0;
};
