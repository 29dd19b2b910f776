#pragma once
// The base of every MCDU page. It holds what every page needs: the shared record, the flight-plan
// data record and the managers; the page's copy of the scratchpad; the key tables that let a page
// declare what each line-select key does; the writers of the side's screen block; the scratchpad
// messages; the entry parsers and formatters; and the entry limits of the aircraft type.
//
// A page class derives from it, fills its key tables and has a non-virtual
//     uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
// that the page manager calls while the page is shown, and that works in this order:
//  1. when GetPreviousPageId differs from its own id, the page's on-entry reset;
//  2. when tablesSet is 0, fill fields, targets and the enable flags (often in InitLsk), set it;
//  3. draw the fixed texts (SendLabels), the data (ShowData) and the prompts;
//  4. SetScratchPad (scratchpadText);
//  5. with a key, HandleKey (or the page's own handling), its own scrolling on the arrow and slew
//     keys, IsErasePressed / IsInsertPressed for its prompts, IsScratchPadClr for CLR;
//  6. return the next page id: currentId to stay, another id to change page, 1 for the previous.
//
// Units inside are SI (metres, m/s, seconds, kg or tonnes as named); the screen shows feet, knots,
// tonnes or thousands of pounds. Sides 0 (left) and 1 (right) have a screen block; a page of any
// other side writes nothing into the shared record.
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
#include "base/record/ControlBlock.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/mcdu/framework/McduPageRecords.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CMessages.h"
#include "fmgs/route/CTerrain.h"
#include "navdata/CAirportManager.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct McduScreenBlock;
struct NavAidRecord;
struct RunwayRecord;
class CWayPoint;
struct FlightPlanLine;

class CMcduBasePage {
public:
    // Key codes 0..16 index the key tables; LSK 1..12 have entry fields.
    static constexpr int32_t kKeyCount = 17;
    static constexpr int32_t kFieldCount = 13;
    static constexpr int32_t kLskCount = 12;
    static constexpr int32_t kIdentSize = 250;
    static constexpr int32_t kHelpTextSize = 500;   // the help text; the new-text flag follows it
    static constexpr int32_t kTextSize = 25;
    // The line-select keys: 1L to 6L are the codes 1 to 6, 1R to 6R the codes 7 to 12.
    static constexpr int32_t kLsk1L = 1;
    static constexpr int32_t kLsk2L = 2;
    static constexpr int32_t kLsk3L = 3;
    static constexpr int32_t kLsk4L = 4;
    static constexpr int32_t kLsk5L = 5;
    static constexpr int32_t kLsk6L = 6;
    static constexpr int32_t kLsk1R = 7;
    static constexpr int32_t kLsk2R = 8;
    static constexpr int32_t kLsk3R = 9;
    static constexpr int32_t kLsk4R = 10;
    static constexpr int32_t kLsk5R = 11;
    static constexpr int32_t kLsk6R = 12;
    // The slew keys: up and down scroll a list, left and right are the page arrows.
    static constexpr int32_t kSlewUp = 13;
    static constexpr int32_t kSlewDown = 14;
    static constexpr int32_t kSlewLeft = 15;
    static constexpr int32_t kSlewRight = 16;
    // The F-PLN page of the active plan and of the secondary plan.
    static constexpr int32_t kActiveFlightPlanId = 26;
    static constexpr int32_t kSecFlightPlanId = 78;

    // Conversion factors, used with exactly these values.
    static constexpr double kFeetToMetres = 0.3048000000012192;
    static constexpr double kMetresToFeet = 3.280839895;
    static constexpr double kNmToMetres = 1851.60413505;
    static constexpr double kMetresToNm = 0.0005400722438832728;
    static constexpr double kKnotsToMs = 0.5144456333854638;
    static constexpr double kMsToKnots = 1.94384;
    static constexpr double kInHgToHpa = 3386.535810922933 / 100.0;

    // Field types of the line-select keys.
    enum FieldType : int32_t {
        FieldNone = 0, FieldText = 1, FieldInteger = 4, FieldSpeed = 5, FieldDecimal = 6,
        FieldGoToPage = 7, FieldGoToPageAlways = 8, FieldFlightLevel = 9, FieldCityPair = 10,
        FieldNavAid = 11, FieldSelect = 12, FieldFuelLoad = 13, FieldWeight = 14,
        FieldTemperature = 15, FieldIntegerAlso = 16,
    };

    CMcduBasePage();
    CMcduBasePage(const char* sourceIdent, const char* headerIdent);
    virtual ~CMcduBasePage();
    CMcduBasePage(const CMcduBasePage&) = delete;
    CMcduBasePage& operator=(const CMcduBasePage&) = delete;

    // ---- Virtual slots 0 to 6 ----
    virtual bool ShowReturnPrompt();
    virtual void RegisterRevision();
    virtual void ResetPage();
    virtual void InitLsk();
    virtual void ClearSelection();
    virtual void ShowData();
    virtual void DoCalculations();
    // InitLsk, then ClearSelection.
    void InitialiseKeysAndSelection();

    // ---- Set-up ----
    bool Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord);
    bool Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                    CWayPointManager* navAids);
    bool Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                    CWayPointManager* navAids, CAirportManager* airports);
    bool Initialise(GenericSimSharedMemory* shared, int32_t pageSide, RoutePageInterface* dataRecord,
                    CWayPointManager* navAids, CAirportManager* airports, CRunwayManager* runways);
    bool Initialise(GenericSimSharedMemory* shared, const McduPageInitRecord& init);
    const char* GetErrorText() { return errorReport.GetErrorText(); }

    void SetSide(int32_t pageSide);
    int32_t GetSide() const { return side; }
    void SetScreenFlag(int32_t index, uint32_t value);
    void ClearScreenFlag(int32_t index);
    void SetScreenByte(int32_t screenSide, uint8_t value);
    void ResetClr();
    bool IsErasePressed(int32_t key) const;
    bool IsInsertPressed(int32_t key) const;
    bool IsNotInitialised() const { return notInitialised != 0; }
    bool IsSecondaryPlan() const { return secondaryPlan != 0; }

    // ---- Process-wide values ----
    static void SetPreviousPageId(int32_t id);
    static int32_t GetPreviousPageId();
    static int32_t NextEntryNumber(int32_t kind);
    static void ResetEntryCounters();
    static void SetEntryCounters(const int32_t (&saved)[5]);
    static void SetWeightUnitFactor(double factor);
    static double WeightUnitFactor();
    // The MCDU aircraft type, stored by the page manager's type setters.
    static void SetMcduAircraftType(int32_t type);
    static int32_t GetMcduAircraftType();
    static const EntryLimitTable& EntryLimits();
    static void SetA320FamilyLimits();
    static void SetA330Limits();
    // Types 5 and 6 take the A330 values: a usable table, where the original placeholder values
    // refused every zero-fuel-weight and fuel-load entry.
    static void SetA340Limits();

    // ---- Line-select handling ----
    int32_t HandleLsk(int32_t key, McduFieldRef field);
    int32_t DoFieldEntry(int32_t type, McduFieldRef field);
    int32_t HandleKey(int32_t key, const McduFieldRef (&keyFields)[kFieldCount],
                      const int32_t (&keyTargets)[kKeyCount], int32_t currentId);
    // The field-type entry of LSK key 1..12, -1 for any other key.
    static int32_t FieldTypeIndex(int32_t key);

    // ---- Screen writers ----
    // Every cell of the side's title, data and label lines empty: the page manager's start of
    // each cycle, so that a page shows only what it writes in the cycle.
    void ClearScreen();
    bool SendText(const McduTextItem& item);
    bool SendTitle(const McduTextItem& item);
    bool SendTitleAt(int32_t column, const McduTextItem& item);
    bool AddToTitle(const McduTextItem& item);
    bool SendPageArrow(int32_t code, uint8_t colour);
    bool SendLabel(int32_t row, uint8_t smallLine, const char* text, uint8_t colour);
    bool SendLabels(const char (&table)[kLskCount][kTextSize], uint8_t colour);
    bool SendLabelsTwoColours(const char (&table)[kLskCount][kTextSize], uint8_t labelColour, uint8_t dataColour);
    // All twelve label and data lines blank (white).
    bool SendBlankLabels();
    bool SendGreenText(int32_t row, int32_t column, const char* text);
    bool SendTextEntry(FmgsTextField* field, McduTextItem& item, const char* defaultText);
    bool SendTextOrBoxes(FmgsTextField* field, McduTextItem& item, int32_t width);
    bool SendIntegerOrBoxes(FmgsNumericField* field, McduTextItem& item, int32_t width);
    bool SendDecimalOrBoxes(FmgsNumericField* field, McduTextItem& item, int32_t width, int32_t decimals);

    // Standard lines.
    bool ShowReturnInsert();
    bool ShowEraseInsert();
    bool ShowReturnAndInsert();
    bool ShowInsertPrompt();
    bool ShowErasePrompt();
    bool ShowFixInfoPrompt();
    bool ShowDestHeader(int32_t row);
    bool ShowEnableAltn();
    bool ShowFlightLevel(int32_t row, int32_t column, double altitude);
    bool ShowFSpeed(int32_t set);
    bool ShowSSpeed(int32_t set);
    bool ShowGreenDotSpeed(int32_t set);
    void ShowZfwCg(int32_t row, int32_t column);
    void ShowZfw(int32_t row, int32_t column);
    void ShowGwCg(int32_t row, int32_t column, uint8_t colour);
    void ShowGw(int32_t row, int32_t column, uint8_t colour);
    const char* ShowApproachLine(const RunwayRecord& runway, const char* tunedName, int32_t row);
    void ShowLlCrossing(int32_t row);
    void ShowAltnIdent(int32_t show, const char* ident);
    void ShowAltnOrBrackets(int32_t row, const char* ident);

    // ---- Scratchpad and messages ----
    void SetScratchPad(const char* text);
    const McduScratchPadEntry& GetScratchPad() const { return scratchPad; }
    static bool IsClr(const char* text);
    void SendFormatError();
    void SendNotAllowed();
    void SetMessage(const char* text);
    void SetColourMessage(const char* text, uint32_t colour);
    void ReSetMessage();
    void SendNotInDataBase(const char* ident);
    void StoreText(FmgsTextField* field);
    void StoreInteger(FmgsNumericField* field);
    void UpdateFmcSharedInterface(FmgsNumericField* field);

    // ---- Help text and log ----
    void SetHelpText(const char* text);
    void FormatHelpText(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void LogText(const char* text);
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // ---- Cruise flight level and tropopause ----
    static bool FormatFlightLevel(char* text, int32_t size, double altitude);
    // "FL" and three digits of a level in hundreds of feet; "-----" for one outside FL000..FL999.
    static bool FormatLevel(char* text, int32_t size, double hundredsOfFeet);
    void SetCruiseAltitude(double altitude);
    void EnterCruiseFlightLevel(const char* text);
    void ComputeCruiseTemperature();
    void EnterTropopause(const char* text);

    // ---- Scratchpad entry parsers; a refusal leaves the outputs as they were ----
    bool GetAltitude(const char* text, double* metres, bool high);
    bool GetAltitude(const char* text, double* metres);
    bool GetDecisionHeight(const char* text, double* metres);
    bool GetFlightLevel(const char* text, double* metres);
    bool GetScratchPadFlightLevel(McduScratchPadEntry* entry);
    bool GetSpeedOrMach(const char* text, int32_t* value);
    bool GetQnh(const char* text, int32_t* hPa);
    bool GetTemp(const char* text, int32_t* celsius);
    bool GetRadial(const char* text, int32_t* degrees);
    bool GetTime(const char* text, TimeEntry* time);
    bool GetTime(const char* text, int32_t* seconds);
    bool GetWind(const char* text, double* direction, double* speed);
    bool GetWindComponent(const char* text, double* speed);
    bool GetDerate(const char* text, uint8_t* d1, uint8_t* d2);
    bool GetCabinRate(const char* text, double* rate);
    bool GetSlashNumber(const char* text, int32_t* n, int32_t limit);
    bool GetAltnFuel(const char* text, double* tonnes);
    bool GetFinalFuelOrTime(const char* text, double* value);
    bool GetFobEntry(const char* text, int32_t* sensors, double* tonnes);
    bool CheckRange(double min, double value, double max);

    // Text tests.
    static bool IsDecimalText(const char* text);
    static bool StartsWithSlash(const char* text);
    static bool HasSlash(const char* text);
    static bool HasMinus(const char* text);
    static bool IsAllDigits(const char* text);
    static bool IsSignedDigits(const char* text);
    // Splitting helpers; each copy is cut to its size less one, a size below 1 writes nothing.
    static bool GetSlashPart(char* part, const char* text, int32_t size, bool before);
    static int32_t SplitSlashEntry(const char* text, char* first, int32_t firstSize, char* second, int32_t secondSize);

    // ---- Weight, CG and fuel ----
    double ConvertWeightUnit(double weight) const;
    double ToDisplayWeight(double tonnes) const;
    bool CheckWeightRange(double min, double weight, double max);
    bool GetZfw(bool second, const char* text, double* tonnes);
    bool GetZeroFuelWeight(const char* text, double* tonnes);
    bool GetZfwCg(bool second, const char* text, double* cg);
    bool GetCg(const char* text, double* cg);
    bool GetZfwAndCg(const char* text, double* cg, double* tonnes);
    bool GetCgAndZfw(const char* text, double* cg, double* tonnes);
    bool GetWeightAndCg(const char* cgText, const char* weightText, double* cg, double* tonnes);
    bool GetGrossWeightAndCg(const char* text, double* cg, double* tonnes);
    bool GetGrossWeight(const char* text, double* tonnes);
    bool GetSlashCg(const char* text, double* cg);
    bool GetTaxiFuel(const char* text, double* tonnes);
    bool GetBlockFuel(const char* text, double* tonnes);
    bool GetRouteReserve(const char* text, double* value);
    void ShowFuelAndTime(uint8_t colour, int32_t row, const FuelTimeRecord& fuel);
    void ShowAltnFuel(int32_t row);
    void ShowFinalFuel(int32_t row);
    void ShowExtraFuel(int32_t row);
    void ShowRouteReserve(int32_t row);
    void ShowFob(const char* source, int32_t row, int32_t column);
    void ShowMinDestFob(int32_t row);
    // A figure in at most `width` characters: one decimal after the sign's blank while that fits,
    // then without the blank, then whole; dashes when even that does not fit or for a non-finite
    // value. `text` takes at least width + 1 characters.
    static void FitFigure(char* text, int32_t size, double value, int32_t width);
    void ShowWaypointEfob(int32_t row, int32_t column, uint8_t labelLine, const waypoint& point);
    static bool IsTemporaryWaypoint(const waypoint& point);
    static bool IsPseudoWaypoint(const waypoint& point);

    // ---- Text readers ----
    bool GetInteger(const char* text, int32_t* value);
    bool GetIntegerOrZero(const char* text, int32_t* value);
    bool GetIntegerUpTo999(const char* text, int32_t* value);
    bool GetDecimal(const char* text, double* value);
    static bool GetIntegerField(const char* text, int32_t* value, int32_t index);
    static bool GetDecimalField(const char* text, double* value, int32_t index);
    static bool GetTextField(const char* text, char* buffer, int32_t size, int32_t index);
    static bool HasOneSlash(const char* text);
    static bool IsCityPair(const char* text);
    bool GetScratchPadInteger(McduScratchPadEntry* entry);
    bool GetScratchPadDecimal(McduScratchPadEntry* entry);
    bool GetScratchPadSpeed(McduScratchPadEntry* entry);
    bool GetScratchPadWeight(McduScratchPadEntry* entry);
    bool GetScratchPadFuel(McduScratchPadEntry* entry);
    static bool GetScratchPadCityPair(const McduScratchPadEntry* entry);
    static bool IsScratchPadClr(const char* text);
    static bool IsScratchPadEmpty(const char* text);
    bool CheckNavAid(const McduScratchPadEntry* entry);
    // The airport's database index; below 0 when it is not known.
    int32_t GetAirport(const char* ident);
    bool GetVapp(const char* text, int32_t* knots);

    // ---- Speed and altitude constraints and altitude texts ----
    bool GetSpeedConstraint(const McduScratchPadEntry* entry, double* value);
    bool GetAltitudeConstraint(AltitudeConstraintEntry* constraint);
    bool GetSpeedAltitudeConstraint(const McduScratchPadEntry* entry, double* speed, AltitudeConstraintEntry* constraint);
    bool EnterConstraint(const McduScratchPadEntry* entry, int32_t slot);
    const char* FormatSpeedOrMach(double value, double altitude);
    static bool FormatAltitude(char* buffer, int32_t size, double altitude, double transition);
    bool FormatAltitudeOrFl(char* buffer, int32_t size, double altitude);
    const char* FormatWaypointAltitude(const waypoint& point, double transition);
    const char* FormatWaypointAltitudeDefault(const waypoint& point);
    static bool FormatFeet(char* buffer, int32_t size, int32_t feet);
    bool IsAtConstraintAltitude(const waypoint& point, double altitude);

    // ---- Waypoint position entries; a refusal leaves the outputs (and PbdEntry's flag) as they were ----
    // Entry kinds of GetEntryType; 5 is not used.
    static constexpr int32_t kEntryLatLong = 0;
    static constexpr int32_t kEntryPlaceBearingDistance = 1;
    static constexpr int32_t kEntryName = 2;
    static constexpr int32_t kEntryPlaceBearingPair = 3;
    static constexpr int32_t kEntryPlaceDistance = 4;
    static constexpr int32_t kEntryEmpty = 6;
    int32_t GetEntryType(const char* text);
    // Degrees, north and east positive.
    bool GetLatLong(const char* text, double* latitude, double* longitude);
    bool GetLatitude(double* degrees, const char* text);
    bool GetLongitude(double* degrees, const char* text);
    bool GetPbd(PbdEntry* entry, const char* text);
    bool GetPd(PbdEntry* entry, const char* text);
    // Metres, left positive and right negative.
    bool GetOffset(const char* text, double* metres);

    // ---- Time texts; the page's time buffer holds the result until the next time text ----
    static constexpr int32_t kTimeTextSize = 9;
    // HH:MM of the current time plus distance (m) / speed (m/s); "---" without a time base.
    const char* FormatEta(char* text, int32_t size, double distance, double speed);
    // As FormatEta at the ground speed; "---" also below 5 m/s.
    const char* FormatEtaAtGroundSpeed(char* text, int32_t size, double distance);
    void FormatTime(char* text, int32_t size, int64_t time);
    const char* FormatClockTime(const int64_t* time);
    const char* FormatHoursMinutes(int64_t seconds);
    const char* FormatMinutesSeconds(int64_t seconds);
    const char* FormatHoursMinutesSeconds(int64_t seconds);
    // Metres from the aircraft position.
    double DistanceFromAircraft(double longitude, double latitude) const;
    static int32_t RoundTo50(double value);
    // 0 for a step whose whole part is 0.
    static int32_t RoundToStep(double value, double step);
    void ActivateApproachPhase();

    // ---- List scrolling of the page's side (slew up 13, slew down 14) ----
    void SetUpScroll(int32_t key, int32_t lower, int32_t length, int32_t shown);
    int32_t StepScrollIndex(int32_t key, int32_t lower, int32_t upper);
    int32_t ScrollWithWrap(int32_t key, int32_t lower, int32_t upper);
    void ResetScroll();
    void SetScrollIndex(int32_t index);

    // ---- Route summary lines ----
    static constexpr int32_t kSummaryLineCount = 20;
    static constexpr int32_t kSummaryLineSize = 25;
    // Fields split at '|', four to a line, each right-aligned in six characters.
    void SplitSummaryLines(const char* text);
    // From summary line `line` on: the data line of each row first..end - 1 and the label line of
    // the row below it; green, small font, column 0.
    void ShowSummaryLines(int32_t first, int32_t end, int32_t line);
    int32_t GetSummaryCount() const { return summaryCount; }
    const char* GetSummaryLine(int32_t line) const
    {
        return line >= 0 && line < summaryCount ? summaryLines[line] : "";
    }
    // The first 9 characters, terminated within size.
    static void CopyIdent(char* ident, int32_t size, const char* text);

    // ---- Crossing points, PD and PBD waypoints, city pair ----
    // "N45/5/4", "W010/5/4": start, step (degrees) and count of latitude or longitude crossings.
    bool EnterCrossingPoints(const char* text);
    bool InsertPdWaypoint(int32_t slot, const PbdEntry& entry, bool flag);
    bool InsertPbdWaypoint(int32_t slot, int32_t dataBaseId, const PbdEntry& entry, bool flag);
    // True when the place is an airport or a flight-plan waypoint; a P/B/D kind also inserts it.
    bool InsertPbdFromEntry(int32_t kind, int32_t slot, const char* ident, const PbdEntry& entry);
    void SetCityPairIdents();

    // ---- Place lookup; the navigation record's Spare1 gets the altitude (whole metres) and
    // Spare2 the magnetic variation (whole degrees) ----
    bool FindPlace(const char* ident, NavAidRecord* out);
    bool IsKnownPlace(const char* ident, McduPlaceRecord* place);
    bool FindAirportPlace(const char* ident, McduPlaceRecord* place);
    bool FindRoutePlace(const char* ident, McduPlaceRecord* place);
    bool FindAirportRecord(const char* ident, NavAidRecord* out);

    // ---- Flight-plan operations ----
    // Run every cycle: looks the city pair up again whenever an ident changes.
    void CheckCityPair();
    // A discontinuity after the waypoint under lateral revision and the pending new destination.
    bool NewDestinationEntry(const char* ident);
    // The revision's slot follows its waypoint while the predictions place or remove their points
    // before it, so that what a revision page inserts goes behind the waypoint the crew chose.
    void FollowLateralRevision();
    // Degrees 0..360; the variation used is kept in the page.
    double GetMagneticCourse(const RunwayRecord& runway);
    void SetApproachTuning(const IlsGroup& ils);
    void ClearApproachTuning();
    bool IsA320OrA321() const;

    // ---- The altitude field of a flight-plan line ----
    // The waypoint's altitude (or ditto mark, or dashes) at the line's AltitudeColumn of its Row,
    // and the constraint mark at column 18.
    void ShowWaypointAltitude(const FlightPlanLine& line, const waypoint& point);

    // ---- Destination line, temporary alternate, new destination and runway height ----
    // The F-PLN destination line on row 5: the header, then the end waypoint's ident, the
    // destination's ETA, the distance to go (NM) and the EFOB at the destination.
    bool ShowDestLine();
    // The predictions reach the destination: it has one and no DISC lies in front of it (a plan
    // that cannot be predicted shows no time and no EFOB there, on every page).
    bool DestinationPredicted();
    // The diversion after the slot, when a temporary alternate is available.
    bool EnableAlternate(int32_t slot);
    // The alternate block back to "NONE", then the temporary alternate made the route's end.
    void ClearAlternate();
    // The pending new destination applied from the slot; then the side's applied flag.
    void ApplyNewDestination(int32_t slot);
    // Metres of the runway above its airport's elevation, or above the terrain model's
    // elevation there when the airport is not known.
    double GetHeightAboveElevation(const RunwayRecord& runway);

    // ---- SID/STAR selection: procedure kinds 0 arrival, 1 departure, 2 a third one; four
    // entries 0..3 each. A kind or entry outside its range does nothing; the operations without a
    // kind work on the tables of the last successful SelectProcedureRecords ----
    static constexpr int32_t kSelectionEntries = 4;
    static constexpr int32_t kSelectionNameLength = 7;
    bool SelectProcedureRecords(int32_t kind);
    // Entries cleared, levels 0, 3, 1, 4.
    void InitSelectionLevels(int32_t kind);
    void SetSelectionName(bool onlyIfTemporary, int32_t entry, const char* name);
    void ClearSelectionEntry0(int32_t kind);
    void ClearSelectionEntry1(int32_t kind);
    void ClearSelectionEntry2(int32_t kind);
    void ClearSelectionEntry3(int32_t kind);
    // Every temporary entry becomes active under the name the flight plan now holds.
    void CopySelectionNames(int32_t kind);
    // A new name for the entry, clearing the entries below it in the hierarchy.
    void SelectItem(int32_t kind, int32_t entry, const char* name);
    // With the record's flag set, its four names become the active entries.
    void LoadSelection(int32_t kind, const ProcedureSelectionRecord* procedures);
    void SetActiveName(int32_t entry, const char* name);
    bool IsSelectedName(int32_t entry, const char* name) const;
    uint8_t GetSelectionColour(int32_t entry) const;
    // Codes 100..104 place the name on data line 1 as the departure and arrival pages show them.
    bool ShowSelectionName(int32_t code, int32_t entry);
    bool ShowEndOfList(int32_t row);
    // No field entry on LSK 1L..6R.
    void DisableAllLskEntries();

protected:
    SelectionEntry* SelectionTable(int32_t kind) const;
    FmgsTextField* SelectionNames(int32_t kind) const;
    // The entry of the last chosen table, null before a choice or for an entry outside 0..3.
    SelectionEntry* ChosenEntry(int32_t entry) const;
    // The kind's four names into the inserted block, in the block's order, and the block marked
    // inserted: what LoadSelection takes back.
    void StoreSelection(int32_t kind, ProcedureSelectionRecord& procedures);
    SelectionEntry* chosenSelection{};

protected:
    bool Initialise(GenericSimSharedMemory* shared, const McduPageInitRecord& init, int32_t overload);
    void RefuseCityPairAirport(const char* ident);
    static void NewPointName(char* name, int32_t size, const char* format, int32_t kind);
    // The side's scroll state, null for a side other than 0 and 1.
    McduScrollState* ScrollState() const;
    void RaiseSlewArrows() const;
    bool CheckSide(int32_t pageSide);
    static McduTextItem Item(const char* text, uint8_t colour, uint8_t large, int32_t row, int32_t column,
                             uint8_t smallLine = 0);
    // The page id of the active or the secondary plan, as this page is.
    int32_t PlanId(int32_t active, int32_t secondary) const { return secondaryPlan != 0 ? secondary : active; }
    // The F-PLN page of this page's plan.
    int32_t FlightPlanId() const { return PlanId(kActiveFlightPlanId, kSecFlightPlanId); }
    // What a page of the flight plan needs to run: a data record, a route manager, the shared
    // record and a side of 0 or 1.
    bool CanRun() const
    {
        return record != nullptr && routeManager != nullptr && sharedRecord != nullptr && (side == 0 || side == 1);
    }
    // InitialiseKeysAndSelection on the page's first cycle only.
    void InitialiseKeysAndSelectionOnce()
    {
        if (tablesSet == 0) {
            InitialiseKeysAndSelection();
            tablesSet = 1;
        }
    }
    // The key code as an index of the key tables: 0 (no key) for a code beyond them.
    static int32_t KeyOf(uint32_t key)
    {
        return key < static_cast<uint32_t>(kKeyCount) ? static_cast<int32_t>(key) : 0;
    }
    // A terminated copy of the company-route folder that the host writes into the shared record,
    // read within its field; empty without a shared record.
    struct RoutesFolder {
        char Path[ControlBlock::kPathSize + 1];
    };
    RoutesFolder CompanyRoutesFolder() const;
    // The side's screen block, null without a shared record or for a side other than 0 and 1.
    McduScreenBlock* ScreenBlock() const;
    // The same, with the writers' error when there is none.
    McduScreenBlock* WritableScreen();
    // GetZfw and GetZfwCg: the text after the slash that the second field needs, or null (refused).
    const char* SecondFieldText(bool second, const char* text);
    bool ReadIntoEntry(McduScratchPadEntry* entry, bool (CMcduBasePage::*parse)(const char*, double*));
    bool WriteTitle(int32_t column, const McduTextItem& item, uint8_t attribute, bool clear);
    bool ShowStandardLine(const char* text, int32_t row, int32_t column, uint8_t colour);
    bool ShowCharacteristicSpeed(int32_t set, int32_t which, int32_t row);
    bool SendBoxes(McduTextItem& item, int32_t width);
    bool SendFormatted(McduTextItem& item, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The figure of `width` characters after the prefix.
    void ShowWeightOrCg(int32_t row, int32_t column, uint8_t colour, uint8_t large, bool entered, double value,
                        const char* prefix, int32_t width, const char* secondaryText, const char* boxes);
    bool CheckLimit(double value, double min, double max, const char* aboveFormat, const char* belowFormat,
                    bool weight);
    bool ParseWeight(const char* text, double* tonnes, double min, double max, const char* aboveFormat,
                     const char* belowFormat);
    bool ParseCg(const char* text, double* cg, const char* aboveFormat, const char* belowFormat);
    bool OptUnitsKg() const;
    void SetCruiseTemperatureEntry(const char* text);
    CWayPoint* WayPointOf(const waypoint& point);
    bool GetCoordinate(double* degrees, const char* text, char positive, char negative, int32_t degreeDigits,
                       double maxDegrees, const char* help);
    static void StorePbd(PbdEntry* entry, const char* place, int32_t bearing, int32_t distance);
    // No field type on any line-select key and no target page on any key.
    void ClearKeyTables();

    QX_ErrorReport errorReport;
    uint8_t currentAttribute{};
    char approachName[7]{};
    GenericSimSharedMemory* sharedRecord{};
    RoutePageInterface* record{};
    McduScratchPadEntry scratchPad{};
    int32_t fieldTypes[kLskCount]{};
    CAtmosphere atmosphere;
    LogFileClass log;
    CTerrain terrain;
    QX_Remember changeLatch;
    CAirportManager airportDatabase;
    double magneticVariation{};
    CWayPointManager* navAidManager{};
    CAirportManager* airportManager{};
    CRunwayManager* runwayManager{};
    CRouteManager* routeManager{};
    CPerformanceManager* performanceManager{};
    uint8_t tablesSet{};
    McduFieldRef fields[kFieldCount]{};
    int32_t targets[kKeyCount]{};
    uint8_t navigationEnabled[kKeyCount]{};
    uint8_t entryEnabled[kKeyCount]{};
    int32_t side{};
    uint8_t notInitialised{1};
    uint8_t keyLatch{};
    char sourceIdent[kIdentSize]{};
    char headerIdent[kIdentSize]{};
    CMessages messages;
    uint8_t secondaryPlan{};
    char speedText[4]{};        // FormatSpeedOrMach: 3 characters
    char altitudeText[10]{};    // FormatWaypointAltitude: up to 9 characters
    char timeText[kTimeTextSize]{};
    char summaryLines[kSummaryLineCount][kSummaryLineSize]{};
    int32_t summaryCount{};
};
