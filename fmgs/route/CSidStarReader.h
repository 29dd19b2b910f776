#pragma once
// The reader of the SID, STAR and missed-approach files: one file for one airport and runway at a
// time. It keeps up to 30 matching procedures of up to 20 legs, the list of procedure names with
// their transitions that the departure and arrival pages show, turns legs without a fixed position
// (course to altitude, course to intercept, heading to manual termination) into computed points,
// and inserts a chosen procedure leg by leg into a route manager.
//
// File grammar (navdata/ProcedureLines.h, which also judges each leg's values): a header
// [AIRPORT/NAME/RUNWAY/TRANSITION] with RUNWAY "RW27L", "RW27B" (both parallels) or "ALL", then its
// legs one per line up to an empty line or the end of the file; of a leg's 20 fields this reader
// also uses 9, the turn ("L", "R"), and 17, the constraint sign. A leg with a value out of its
// range is skipped like a malformed one.
#include "base/files/LogFileClass.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CTerrain.h"
#include "fmgs/route/ProcedureLeg.h"
#include "navdata/CRunwayManager.h"
#include "navdata/ProcedureLines.h"

#include <cstdint>

class CRouteManager;
class InputFileClass;

class CSidStarReader {
public:
    static constexpr int32_t kMaxProcedures = 30;
    static constexpr int32_t kMaxLegs = 20;
    static constexpr int32_t kMaxListed = 30;
    static constexpr int32_t kSearchedEntries = 20;  // a name is looked for among these only
    static constexpr int32_t kMaxTransitions = 20;
    static constexpr int32_t kLineSize = 256;
    static constexpr int32_t kMaxFields = procedure_lines::kMaxFields;
    static constexpr int32_t kMinLegFields = procedure_lines::kMinLegFields;
    // The kinds of InsertProcedure.
    static constexpr int32_t kSid = 0;
    static constexpr int32_t kStar = 1;
    static constexpr int32_t kMissedApproach = 5;
    // Path terminators that the reader acts on.
    static constexpr int32_t kDirectToFix = 4;
    static constexpr int32_t kCourseToAltitude = 9;
    static constexpr int32_t kCourseToIntercept = 11;
    static constexpr int32_t kHeadingToAltitude = 14;
    static constexpr int32_t kHeadingToManual = 17;
    static constexpr int32_t kHoldToAltitude = 20;
    static constexpr int32_t kHoldToFix = 21;
    static constexpr int32_t kHoldToManual = 22;
    static constexpr int32_t kUnknownTerminator = 23;
    static constexpr int32_t kManualMode = 2;
    static constexpr int32_t kProcedureDataBaseId = 30000;

    CSidStarReader();
    ~CSidStarReader();
    CSidStarReader(const CSidStarReader&) = delete;
    CSidStarReader& operator=(const CSidStarReader&) = delete;

    static void RegisterRevision();

    const char* GetErrorText() { return ErrorReport.GetErrorText(); }

    // True when a procedure was found; the request's found count holds the number. False with
    // the file reader's error text when the file cannot be opened.
    bool ReadSids(ProcedureRequest& request);
    bool ReadStars(ProcedureRequest& request);
    // The number found, 0 when the file cannot be opened; the found count is not written.
    int32_t ReadMapp(ProcedureRequest& request);

    // Procedure number of the last read into the route from slot place; kind kSid, kStar or
    // kMissedApproach. False, nothing inserted, for another kind or a number outside 0..29.
    bool InsertProcedure(int32_t kind, int32_t place, int32_t number, CRouteManager& route);

    // Copies at most n entries (and at most 30) into out; the number of entries in the list.
    int32_t GetProcedureList(ProcedureListEntry* out, int32_t n) const;

    int32_t GetProcedureCount() const { return ProcedureCount; }
    // Null outside 0..29.
    const SidStarProcedure* GetProcedure(int32_t number) const;

    // Whether a header's runway field names the requested runway ("27L", "09").
    static bool RunwayMatches(const char* headerRunway, const char* runway);
    // The path-terminator code of a two-letter text.
    static int32_t PathTerminatorCode(const char* text);

private:
    // One leg line split into its fields.
    struct LegLine {
        char* Fields[kMaxFields];
        int32_t Count;
    };

    int32_t ReadProcedureFile(ProcedureRequest& request, bool titleLine);
    bool ReadLine(InputFileClass& file);
    int32_t ParseProcedures(InputFileClass& file, ProcedureRequest& request);
    void SetReferencePoint(const char* airport, const char* runway);
    void ParseLegs(SidStarProcedure* procedure, InputFileClass& file);
    void FillLeg(ProcedureLeg& leg, const LegLine& line);
    bool PlaceSpecialLeg(ProcedureLeg& leg, const LegLine& line);
    void ComputeIntercept(SidStarProcedure& procedure, const GeoPoint& fix, int32_t interceptLeg,
                          double interceptCourse, double inboundCourse);
    static void MarkRepeatedFixes(SidStarProcedure& procedure);
    void AddToProcedureList(int32_t number, const char* name, const char* transition);
    void InsertLeg(int32_t kind, int32_t& place, const ProcedureLeg& leg, CRouteManager& route);

    QX_ErrorReport ErrorReport;
    LogFileClass Log;
    CTerrain Terrain;
    CRunwayManager Runways;
    char Path[1024]{};
    uint8_t Arrival{};
    SidStarProcedure Procedures[kMaxProcedures]{};
    int32_t ProcedureCount{};
    ProcedureListEntry List[kMaxListed]{};
    int32_t EntryCount{};
    char LineBuffer[kLineSize]{};
    // The working state of one read.
    GeoPoint Reference{180.0, 90.0};
    RunwayRecord Runway{};
    GeoPoint Previous{};
    double AltitudeFeet{};
    double Course{};
    double MagVar{};
    int32_t LegIndex{};
    uint8_t InterceptPending{};
    int32_t InterceptLeg{};
    double InterceptCourse{};
};
