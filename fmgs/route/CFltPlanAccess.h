#pragma once
// The flight-plan files (".Flp"): the FLT PLAN SAVE page writes the lateral route of a plan to one,
// the INIT A page loads a company route from one with its cruise level, flight number and cost
// index, the alternate-route page reads one as the alternate route. The caller gives the full
// path; the pages build it only through MakeSavePath and MakeCompanyRoutePath, which keep the file
// inside its folder.
//
// File layout: a first line that is not read, then a format line "Format=1" or "Format=2" and the
// keyed lines of that format, then one waypoint line per point, "Name=..|Index=..[|Lat=..|Long=..
// |Airway=..]", and the end marker. The saver writes the company routes' own layout (format 2:
// Summary, Origin, Destination, CrzAlt, FltNumber, CostIndex), with the airports as airports, so a
// saved plan lists and loads as a company route with its cruise level, flight number and cost
// index. Files saved before without a format line (second line "Origin=EGLL") stay readable.
// Numbers are written and read with '.' whatever the user's locale.
#include "base/files/LogFileClass.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/route/CSidStarReader.h"
#include "fmgs/route/LoadedWaypoint.h"

#include <cstdint>

class CRouteManager;
class CDataFileReader;

class CFltPlanAccess {
public:
    static constexpr int32_t kMaxLoaded = 250;
    static constexpr int32_t kPositionIndex = 130000;  // a point given by its position
    static constexpr int32_t kLineSize = 1024;
    static constexpr int32_t kWaypointLineSize = 255;
    static constexpr int32_t kRouteNameSize = 25;       // the FLT PLAN SAVE page's name field
    static constexpr int32_t kSaveFolderSize = 51;      // the save folder of the MCDU key record
    static constexpr int32_t kRoutesPathSize = 1000;    // GenericSimSharedMemory.CompanyRoutesPath
    static constexpr int32_t kMaxCostIndex = 999;

    CFltPlanAccess();
    ~CFltPlanAccess();
    CFltPlanAccess(const CFltPlanAccess&) = delete;
    CFltPlanAccess& operator=(const CFltPlanAccess&) = delete;

    // Once per process: this class, and the company-route listing that leaves it to this class.
    static void RegisterRevision();

    const char* GetErrorText() { return ErrorReport.GetErrorText(); }

    // Why the last save (or path for one) failed.
    enum class SaveFailure { None, NothingToSave, NameInUse, NameRefused, NotWritten };

    // Writes the STANDARD waypoints of the route with the airports, cruise level, flight number
    // and cost index of its data record, the name in the summary line. A file of that name is
    // never replaced (NameInUse). The file is written whole under a temporary name beside the
    // target and only then given the target's name, so a failed save leaves nothing behind.
    bool SaveFlightPlan(const char* path, CRouteManager& route, const RoutePageInterface& record, const char* name);
    SaveFailure GetSaveFailure() const { return LastSaveFailure; }
    // Checks the format first; only a file of a known format empties the route and replaces the
    // loaded list and values. False (route, list and values as they were) for a file that cannot
    // be opened or has no known format. A file with a line that is no waypoint is refused whole
    // after its read: false, the route as it was, the loaded list empty and no value to insert.
    bool LoadFlightPlan(const char* path, CRouteManager& route);
    // The same read without touching any route.
    bool ReadFlightPlan(const char* path);
    // The loaded list in front of the destination, made permanent, and the values some read has
    // set into the data record.
    void InsertLoadedRoute(CRouteManager& route, RoutePageInterface& record);
    // The loaded list into the alternate route, in front of its ALTERNATE airport; nothing
    // without one.
    void InsertLoadedAlternate(CRouteManager& route);

    const char* GetOrigin() const { return Origin; }
    const char* GetDestination() const { return Destination; }
    const char* GetCruiseLevel() const { return CruiseLevel; }
    const char* GetFlightNumber() const { return FlightNumber; }
    int32_t GetCostIndex() const { return CostIndex; }
    int32_t GetLoadedCount() const { return LoadedCount; }
    // Null outside the loaded list.
    const LoadedWaypoint* GetLoadedWaypoint(int32_t n) const;
    int32_t GetSavedCount() const { return SavedCount; }

    // Degrees from "N51 30 00" (hemisphere, degrees, minutes, seconds) or decimal text; false,
    // value untouched, for no value or one not strictly inside +-90 (+-180).
    static bool ParseLatitude(const char* text, double& value);
    static bool ParseLongitude(const char* text, double& value);

    // ---- Procedures (CFltPlanAccessProcedures.cpp): the pages reach the readers only here ----

    bool GetSidList(ProcedureRequest& request);
    bool GetStarList(ProcedureRequest& request);
    // True when the missed-approach file holds a procedure for the airport and runway.
    bool FindMapp(ProcedureRequest& request);
    // The SID after the origin.
    bool InsertSid(int32_t number, CRouteManager& route);
    // The STAR in front of the destination.
    bool InsertStar(int32_t number, CRouteManager& route);
    // The first missed approach found, from slot place.
    bool InsertMapp(int32_t place, CRouteManager& route);
    int32_t GetProcedureList(ProcedureListEntry* out, int32_t n) const;

    // folder + "\Routes\" + name + ".Flp". The name must be 1 to 25 printable ASCII characters
    // other than '/' and '\'; false with the error text, out untouched, for a refused name or a
    // path that does not fit.
    bool MakeSavePath(const char* saveFolder, const char* routeName, char* out, int32_t size);
    // routesFolder + "\" + fileTitle + ".Flp", the title refused as the route name above.
    bool MakeCompanyRoutePath(const char* routesFolder, const char* fileTitle, char* out, int32_t size);

private:
    // The layouts a second line can give.
    enum class FileFormat { None, One, Two, Saved };

    static FileFormat FormatOfLine(const char* line);
    static bool ParseCoordinate(const char* text, double limit, char positive, char negative, int32_t degreeDigits,
                                double& value);
    bool IsSafeFileName(const char* name, const char* function);
    bool JoinPath(const char* function, char* out, int32_t size, const char* folder, int32_t folderSize,
                  const char* separator, const char* name);
    bool OpenAndCheckFormat(const char* path, CDataFileReader& file, FileFormat& format);
    bool ReadOpenedFile(CDataFileReader& file, FileFormat format);
    void ReadKeyedLines(CDataFileReader& file, FileFormat format);
    // Counts the waypoint lines read and skipped, and reports them once per file; false, with
    // the loaded list emptied, when a line was skipped.
    bool ReadWaypointLines(CDataFileReader& file, bool anyAirwayLength);
    bool ParseWaypointLine(const char* line, bool anyAirwayLength);
    bool WriteRoute(const char* temporaryPath, CRouteManager& route, const RoutePageInterface& record, const char* name);
    bool Refuse(SaveFailure failure, const char* message, const char* detail = nullptr);

    QX_ErrorReport ErrorReport;
    LogFileClass Log;
    char Origin[5]{};
    char Destination[5]{};
    char CruiseLevel[6]{};
    char FlightNumber[12]{};
    int32_t CostIndex{};
    CSidStarReader SidStarReader;
    CSidStarReader MappReader;
    LoadedWaypoint Loaded[kMaxLoaded]{};
    int32_t LoadedCount{};
    int32_t SavedCount{};
    SaveFailure LastSaveFailure{SaveFailure::None};
    LoadedWaypoint Current{};
    // Which of the three values some read has set: only those reach the data record.
    uint8_t CruiseLevelRead{};
    uint8_t FlightNumberRead{};
    uint8_t CostIndexRead{};
};
