#pragma once
// The ALTERNATE page (page id 69, 99 for the secondary flight plan's copy). INIT A or the LAT REV
// page at the destination request an alternate airport (the data record's RequestedAlternate);
// the page takes it over as the alternate in use, looks it up in the airport database as the
// pilot's other alternate (list entry 6), works out its track, distance and extra fuel from the
// destination and inserts the alternate route (ALTN_ORIGIN, ALTERNATE, END_OF_ALTN_RTE) once per
// new request, on the first cycle without a key.
//
// The page keeps the data record's alternate block, which FUEL PRED, the alternate route
// selection page and the route manager read as well. Entry indexes run 0..6 (6 the other
// alternate); an AirportIndex of -1 is an empty entry, 0 is the first airport of the database.
// Distances are whole NM, tracks whole degrees true, the extra fuel kg (shown in tonnes).
//
// Besides the ident entry and the insertion, which Update runs, the page holds the operations of
// the full alternate list (temporary selection, ERASE, NO ALTN, the other alternate's distance,
// the company route for the alternate): they work on the same block for the pages that offer the
// list.
#include "base/numerics/GeoPosition.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CFltPlanAccess.h"
#include "navdata/CCompanyRoute.h"

#include <cstdint>

class CAlternatePage : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 69;
    static constexpr int32_t kSecondaryId = 99;
    static constexpr int32_t kOtherAlternate = 6;  // the list entry of the pilot's own alternate
    static constexpr int32_t kEntryCount = kFmgsAlternates;
    static constexpr double kExtraFuelPerNm = 35.0;    // kg
    static constexpr double kAlternateSpeed = 180.0;   // m/s, GetTime's flight to the alternate
    // AlternateStatus.
    static constexpr uint32_t kNoAlternate = 1;
    static constexpr uint32_t kInserted = 2;
    static constexpr uint32_t kTemporary = 3;

    CAlternatePage();

    // The first four characters of a record ident (read within its field) and the terminator.
    static void CopyAirportIdent(char (&target)[5], const char* source, int32_t sourceSize);

    // The page of the dispatcher's ids 69 and 99, with the id of the page shown before.
    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId, int32_t previousPageId);
    // The page reset: no alternate, the destination taken again from the route manager.
    void ResetPage() override { ReInitialiset(); }
    void ReInitialiset();
    // The selected alternate taken over: the end waypoint into Destination and its first four
    // characters into AlternateFromIdent (emptied without an end waypoint), the first four
    // characters of RequestedAlternate into AlternateIdent, both terminated.
    void StoreAlternateIdent();

    // ---- The alternate list ----
    // The other alternate from an ident entry on 3L (4L when 2 to 5 alternates are listed).
    void EnterAlternateIdent(int32_t key, const char* ident);
    // The alternate route from AlternateTemp replaces the old one; AlternateIdent becomes entry 0.
    void PerformInsert();
    // From Destination to entry i's airport: whole degrees true, whole NM, kg.
    void GetTrack(int32_t i);
    void GetDistance(int32_t i);
    void GetExtra(int32_t i);
    // Seconds to entry i at 180 m/s; 0 for an index outside the list.
    int32_t GetTime(int32_t i);
    void SetTmpSelected(int32_t i);
    void PerformErrase();
    void SelectNoAltn(int32_t key);
    void CheckOtherAltnDist(int32_t key, const char* entry);
    // The company route AlternateRouteName of the city pair destination / other alternate (named
    // on the alternate route selection page) read from the company-route folder and inserted as
    // the alternate route; true when it was read.
    bool InsertCompanyRoute();
    void ClearRouteRequest();

    // ---- Screen parts of the alternate list ----
    void ShowTitle();
    void ShowPrompts();
    void ShowAlternateIdent();
    void ShowOtherAltn();
    void ShowNoAltn();

    uint8_t IsInserted() const { return inserted; }
    uint8_t IsNoAltnSelectable() const { return noAltnSelectable; }
    int32_t GetReturnPage() const { return returnPage; }
    const waypoint& GetDestination() const { return destinationPoint; }

private:
    // Entry i of the list, null (with the log line "CAlternatePage::<function>->BadIndex i") for an
    // index outside 0..6.
    AlternateEntry* EntryAt(int32_t i, const char* function);
    // As EntryAt, with the entry's airport read again; null with "...Cant Find Airport for index i"
    // for an empty entry or an airport that does not read.
    AlternateEntry* EntryWithAirport(int32_t i, const char* function, GeoPosition& airport);
    // The OTHER ALTN and NO ALTN rows move one row down with 2 to 5 listed alternates.
    bool IsLongList() const;
    // The route manager's end waypoint into Destination and its ident into AlternateFromIdent;
    // false, both unchanged, without one.
    bool TakeDestination();
    // The first cycle of a zeroed record: every list index empty.
    void ClearAirportIndexes();
    bool AccessCompanyRoute();

    CFltPlanAccess fltPlanAccess;
    CCompanyRoute companyRoute;
    int32_t returnPage{};
    uint8_t inserted{};
    uint8_t alternateChanged{1};
    uint8_t noAltnSelectable{};
    waypoint destinationPoint{};
    uint8_t keyReleased{1};
};
