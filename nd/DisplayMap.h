#pragma once
// The moving map of the navigation display, on the map base. Each ND page owns one and hands it
// a MapUpdateRecord every frame; Update refreshes the map base, sets up the heading-up projection
// around the map centre and draws, later over earlier: the terrain picture, the range marks, the
// database objects selected on the EFIS panel (within a budget of 101 of each kind), the
// constraints, the flight plan with its legs, turns, holds and symbols, the tuned navaids, the
// flight-management reference points and lines, the level-off symbol, the range-change message,
// the radio data, the bearing pointers, the TO-waypoint block, the range-to-altitude arc, the
// approach text, the intercept point and the TCAS intruders.
//
// The terrain picture is the map's own EgpwsMap, set up on the first frame of an ARC or ROSE NAV
// map; the FROM position and points of the first leg and the hold entry switch are process-wide,
// like the route tables.
#include "app/DisplayContext.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/BaseMap.h"
#include "ecam/items/SdText.h"
#include "nd/BaseHsi.h"
#include "nd/DisplayToWaypoint.h"
#include "nd/EgpwsMap.h"
#include "nd/InterceptSymbol.h"
#include "nd/IntruderDiamond.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"

#include <cstdint>

// What a page gives its map every frame.
struct MapUpdateRecord {
    uint8_t Spare = 0;
    uint8_t Airports = 0;    // ARPT selected
    uint8_t Waypoints = 0;   // WPT
    uint8_t Vors = 0;        // VOR.D
    uint8_t Ndbs = 0;        // NDB
    uint8_t Constraints = 0; // CSTR
    int32_t CentreX = 0;     // pixels
    int32_t CentreY = 0;
    int32_t Radius = 0;      // pixels for one range
    double Latitude = 0.0;   // map centre, degrees
    double Longitude = 0.0;
    double Heading = 0.0;    // degrees; -401 when the page has no valid heading
    double TerrainHeading = 0.0;
    uint8_t MapAvailable = 0;
    uint16_t Range = 0;      // NM
    BaseDisplay* Surface = nullptr;
};

// One listed database object.
struct MapObjectEntry {
    int32_t LabelX;
    int32_t LabelY;
    int32_t SymbolX;
    int32_t SymbolY;
    char Ident[10];
    char First;
    uint8_t Drawn;
};

// An arc of the map around a geographic centre, between two screen points.
struct ArcRecord {
    double CentreLatitude = 0.0;
    double CentreLongitude = 0.0;
    double RadiusMetres = 0.0;
    plat::Point Start{};
    plat::Point End{};
    plat::Colour Colour = 0;
};

// Where the first leg starts and the FROM points it comes from: one copy per process.
struct MapFromState {
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    RoutePointRecord Saved{};
    RoutePointRecord Previous{};
};

class DisplayMap : public BaseHsi {
public:
    static constexpr int32_t kLabelFont = 160;
    static constexpr int32_t kLargeFont = 213;
    static constexpr int kObjectCapacity = 4000;
    static constexpr int kPasses = 28;
    static constexpr int kRangeChangeFrames = 15;
    // The longest range the map draws, NM: twice the 320 NM of the EFIS control panel's
    // selector, every range label within three digits.
    static constexpr int32_t kLongestRange = 640;
    static constexpr bool IsDrawableRange(int32_t range) { return range >= 1 && range <= kLongestRange; }
    static constexpr uint16_t kNoFromPoint = 9999;

    // Object kinds of the list.
    static constexpr int kAirport = 1;
    static constexpr int kNdb = 2;
    static constexpr int kVor = 3;
    static constexpr int kFix = 4;

    DisplayMap();
    ~DisplayMap() override;

    void RegisterRevision() override;

    void Initialise(const SideDisplayContext& context);
    void SetArcMode() { ArcMode = 1; }
    void SetPlanMode() { PlanMode = 1; }
    bool IsArcMode() const { return ArcMode != 0; }
    bool IsPlanMode() const { return PlanMode != 0; }
    // Passed unchanged to the terrain picture (EgpwsMap::SetTerrainPatterns and
    // EgpwsMap::SetTerrainPatternSubset); the table must come before the first Update.
    void SetTerrainPatterns(const TerrainPatterns* patterns);
    void SetTerrainPattern(const TerrainPatterns* patterns, bool all);

    void Update(const MapUpdateRecord& record);
    // Steps 3 and 4 of Update only: the projection for the intruders of the ROSE ILS and VOR pages.
    void SetGeometry(const MapUpdateRecord& record);
    bool PositionToScreen(ScreenPoint& point) const;
    // (0, 0) when the projection fails.
    void GeoToScreen(double latitude, double longitude, plat::Point& out) const;
    void ComputeWindow();

    // Route data and legs.
    void UpdateFromPoint(double latitude, double longitude);
    void DrawRoute();
    // Each draws the part of the line inside the map's area.
    void DrawLegLine(const RoutePointRecord& point, LineRecord line);
    void DrawActiveLeg(LineRecord line, plat::Colour colour);
    void DrawSolidLeg(LineRecord line, plat::Colour colour);
    static bool IsValidLatitude(double value);
    static bool IsValidLongitude(double value);
    static MapFromState& FromState();
    // FROM position 0 and both FROM points empty (tests).
    static void ResetFromPoints();

    // Object list and extra objects.
    void DrawObjectList(int32_t count, int kind);
    bool DrawListItem(int kind, const plat::Point& label, int32_t symbolX, int32_t symbolY, const char* ident);
    void ResetDrawCount() { DrawnCount = 0; }
    void DrawExtras();
    void DrawTcasIntruders(double heading, double rangeMetres);

    // Range marks, turns and holds.
    void DrawArcRangeMarks(int32_t range, int32_t radius, plat::Colour colour);
    void DrawRoseRangeTicks(int32_t divisor, plat::Colour colour);
    void DrawRoseRangeCircle(int32_t divisor, plat::Colour colour);
    void DrawRoseRangeLabel(int32_t value, bool inner);
    void DrawTurnArcs(int32_t first, int32_t count);
    void DrawHold(const RoutePointRecord& point);
    void DrawArcRecord(const ArcRecord& arc);
    // The hold entry switch and form (process-wide); off clears both (tests).
    static void ResetHoldEntry();

    // Database objects, tuned navaids, approach text.
    void ListAirports();
    void ListFixes();
    void ListVors();
    void ListNdbs();
    void DrawTunedNavaids();
    void DrawApproachMessage();

    // Route symbols and labels.
    void DrawWaypoints(int32_t count);
    void DrawConstraints();
    void DrawCrossTrackError();
    void DrawAltitudeArc();
    void DrawInterceptPoint();
    void DrawLevelOffSymbol();

    // Symbols.
    // Symbol sizes and pen width from the context's scale; places the approach text and the
    // intercept symbol; the context's surface is where the symbols draw.
    void SetUpSymbols(const SideDisplayContext& context);
    void DrawAirportSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawNdbSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawVorSymbol(int32_t x, int32_t y, plat::Colour colour);
    // Nothing for a point outside the clip box.
    void DrawDiamondLabel(const char* text, plat::Colour colour, int32_t x, int32_t y);

    // The box inside the rectangle by 5 % of its width on every side. The map's area is that box
    // and, but for the PLAN map, the disc of the map's radius around its centre: the compass rose
    // and the texts around it stay clear of the map.
    void SetClipBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool IsPointInClipBox(int32_t x, int32_t y) const;
    bool IsBoxInClipBox(const plat::Rect& box) const;
    bool IsSymbolInClipBox(int32_t x, int32_t y, int32_t half) const
    {
        return IsBoxInClipBox(plat::Rect{x - half, y - half, x + half, y + half});
    }
    // Cuts the line to the part inside the map's area; false when no part is inside.
    bool CutLineToClipBox(LineRecord& line) const;
    // The text colour of a diamond label of the colour.
    static plat::Colour LabelColourOf(plat::Colour diamond);

    int32_t GetAirportHalfLength() const { return AirportHalf; }
    int32_t GetAirportDiagonal() const { return AirportDiagonal; }
    int32_t GetTriangleHalf() const { return TriangleHalf; }
    int32_t GetVorCross() const { return VorCross; }
    int32_t GetVorCircle() const { return VorCircle; }
    int32_t GetLabelDiamond() const { return LabelDiamond; }
    int32_t GetLabelStep() const { return LabelStep; }
    int32_t GetAltitudeArcHalfWidth() const { return AltitudeArcHalfWidth; }
    int32_t GetAltitudeArcHeight() const { return AltitudeArcHeight; }
    int32_t GetSymbolPenWidth() const { return SymbolPenWidth; }
    const plat::Rect& GetClipBox() const { return ClipBox; }
    SdText& GetApproachText() { return ApproachText; }
    InterceptSymbol& GetInterceptSymbol() { return Intercept; }
    DisplayToWaypoint& GetToWaypoint() { return ToWaypoint; }
    IntruderDiamond& GetIntruders() { return Intruders; }
    // Window {maximum latitude, minimum latitude, minimum longitude, maximum longitude}.
    const double* GetWindow() const { return Window; }
    int32_t GetObjectCount() const { return ObjectCount; }
    const MapObjectEntry& GetObject(int32_t index) const { return Objects[index]; }
    int32_t GetDrawnCount() const { return DrawnCount; }
    int32_t GetRangeChangeCountdown() const { return RangeCountdown; }
    int32_t GetTickHalfLength() const { return TickHalf; }
    bool IsTerrainInitialised() const { return TerrainInitialised != 0; }
    EgpwsMap& GetTerrain() { return Terrain; }
    double GetRangeMetres() const { return RangeMetres; }
    uint32_t GetApproachType() const;
    // The approach name: at most three printable characters.
    void GetApproachName(char out[4]) const;

private:
    // Route helpers.
    static bool IsUndrawable(const RoutePointRecord& point);
    static bool IsSecondary(uint32_t kind) { return kind >= 35 && kind <= 40; }
    static bool IsTemporary(uint32_t kind);
    static bool IsAlternate(uint32_t kind);
    bool IsSecondaryDuplicate(const RoutePointRecord& point) const;
    bool IsSecondaryShown() const { return SecondaryShown != 0; }
    bool IsDirectTo() const;
    void DrawFirstLeg();
    void DrawLegs(int32_t count);
    void DrawFinalApproachLine();
    void DrawAlternateRoute(int32_t from, int32_t count);
    int32_t FindEndIndex(int32_t count) const;
    void Leg(const plat::Point& from, const plat::Point& to, const RoutePointRecord& point);

    // Curves.
    plat::Point Polar(int32_t radius, double degrees) const;
    void DrawTick(int32_t radius, double degrees, plat::Colour colour);
    void DrawTurnArc(const RoutePointRecord& point, const RoutePointRecord& next);
    void DrawHoldTurn(const RoutePointRecord& point, int turn, plat::Point& start, plat::Point& end);
    void DrawHoldEntry(const RoutePointRecord& point);

    // Objects.
    void AddObject(double latitude, double longitude, const char* ident, bool withSymbol);
    void DrawObject(int kind, const MapObjectEntry& entry);
    void DrawReferencePoint(const uint8_t* data);
    void DrawReferenceLine(const uint8_t* data);

    // Symbols and labels.
    void DrawWaypoint(const RoutePointRecord& point, bool circle);
    void DrawPlanLabel(const RoutePointRecord& point, plat::Colour colour, const plat::Point& at);
    void DrawRunway(const RoutePointRecord& point);
    void DrawDescentSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawClimbSymbol(int32_t x, int32_t y, plat::Colour colour);
    void DrawSpeedChange(const RoutePointRecord& point);
    void DrawDecelPoint(const RoutePointRecord& point);
    // Colour of a constraint text and its copy with the first character replaced.
    static plat::Colour ConstraintColour(const char* text, char* copy, int32_t size);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);
    void Text(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t font = kLabelFont);
    void DrawMessages(const MapUpdateRecord& record);
    void DrawToWaypoint();
    template <typename T>
    T FmgsValue(uint32_t absolute) const;

    // Members in the order they are built.
    BaseMap Projection;
    CNavAidManager Navaids;
    CAirportManager Airports;
    CFixManager Fixes;
    EgpwsMap Terrain;
    IntruderDiamond Intruders;
    DisplayToWaypoint ToWaypoint;
    QX_Remember RangeLatch;
    SdText ApproachText;
    InterceptSymbol Intercept;

    BaseDisplay* MapSurface = nullptr;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    int32_t Radius = 0;
    uint16_t Range = 0;
    double RangeMetres = 0.0;
    double Heading = 0.0;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Window[4] = {};
    uint8_t ArcMode = 0;
    uint8_t PlanMode = 0;
    uint8_t SecondaryShown = 0;
    uint8_t TerrainInitialised = 0;
    // What the terrain picture keeps of the last frame it was given.
    EgpwsMapRecord TerrainFrame;
    EgpwsInputRecord TerrainInput{};
    plat::Rect ClipBox;
    MapObjectEntry Objects[kObjectCapacity] = {};
    int32_t ObjectCount = 0;
    int32_t DrawnCount = 0;
    int32_t LargeFontHeight = 0;
    int32_t SmallFontHeight = 0;
    int32_t TickHalf = 10;
    int32_t CrossTrackX = 0;
    int32_t CrossTrackY = 0;
    int32_t RangeCountdown = 0;
    plat::Colour RingColour = 0;

    int32_t AirportHalf = 0;
    int32_t AirportDiagonal = 0;
    int32_t TriangleHalf = 0;
    int32_t VorCross = 0;
    int32_t VorCircle = 0;
    int32_t LabelDiamond = 0;
    int32_t LabelStep = 0;
    int32_t AltitudeArcHalfWidth = 0;
    int32_t AltitudeArcHeight = 0;
    int32_t SymbolPenWidth = 1;

    // Route drawing state.
    uint8_t TemporaryAlternate = 0;
    uint8_t PreviousUndrawable = 0;
    plat::Point PreviousWaypoint{};
    float TurnStartLatitude = 0.0f;
    float TurnStartLongitude = 0.0f;

    // Range-mark labels of the ARC map, fixed on the first call.
    plat::Point ArcLabels[4] = {};
    uint8_t ArcLabelsSet = 0;

    // TCAS state.
    uint8_t ThreatSeen = 0;
    uint8_t Received[8] = {};
};
