#pragma once
// The DUPLICATE NAMES page: the pilot picks one of up to 50 database waypoints (fixes and navaids)
// that share the ident just typed. Not a page of the page dispatch: the DIR TO page and the
// waypoint entry helper each hold one and call Update while a choice is pending; it then draws
// the whole screen (the candidates nearest the reference position first, with position,
// frequency and distance, and RETURN) and answers the waypoint-manager id of the choice.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "navdata/CNavAidManager.h"

#include <cstdint>

class CWayPointManager;

struct CandidateEntry {
    int32_t Id;          // waypoint-manager id; -1 none
    int32_t Rank;        // place in distance order; -1 unranked
    NavAidRecord Record; // latitude -99 for an empty row
    double Distance;     // m from the reference position
};

class CChooseNavAidPage : public CMcduBasePage {
public:
    static constexpr int32_t kCandidates = 50;
    static constexpr int32_t kNoChoice = -1;
    static constexpr int32_t kCancelled = -2;

    CChooseNavAidPage();

    // Degrees; a latitude of -90 or below means no reference. The next Update rebuilds the list.
    void SetReferencePosition(double latitude, double longitude);
    // The id of the candidate on the row of 1L..5L, kCancelled for 6L (RETURN), kNoChoice
    // otherwise. Draws the page on every call.
    int32_t Update(int32_t key, const CWayPointManager* navAids, const int32_t (&candidates)[kCandidates]);
    bool IsReferenceValid() const { return referenceValid != 0; }

private:
    static constexpr double kNoLatitude = -99.0;
    static constexpr double kFarthest = 100000000.0;  // m: farther candidates are not ranked

    void BuildList(const CWayPointManager* navAids, const int32_t (&candidates)[kCandidates]);
    static int32_t LastIndex(const int32_t (&candidates)[kCandidates]);
    // The sorted entry shown on a row, null for an empty row.
    const CandidateEntry* RowCandidate(int32_t row) const;
    void ShowPage();
    void ShowCandidate(int32_t row, const CandidateEntry& entry);

    double referenceLatitude{kNoLatitude};
    double referenceLongitude{};
    uint8_t referenceValid{};
    uint8_t listBuilt{};
    CandidateEntry entries[kCandidates]{};
    CandidateEntry sortedEntries[kCandidates]{};
    int32_t scrollIndex{};
    int32_t rowEntry[kCandidates]{};
};
