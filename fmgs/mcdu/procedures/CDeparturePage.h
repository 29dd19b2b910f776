#pragma once
// The DEPARTURES page: the crew choose the take-off runway, the SID and its transition for the
// origin airport, see the SID in the temporary flight plan and insert or erase it. Page id 28 serves
// the active flight plan and 80 the secondary one (its own object, secondary flag set); both return
// to their F-PLN page (26, 78).
//
// The page runs a small state machine: 0 no city pair yet (or a fresh entry), 1 runway list, 2 SID
// list, 3 transition list, 4 not used, 5 SID and transition chosen, 6 inserted and leaving. The
// choice lives in the data record's departure selection (runway, spare, SID, transition), temporary
// (yellow) until INSERT and selected (green) after it; the inserted departure is kept beside it so
// that a fresh entry starts from what the flight plan holds. On the secondary plan a complete
// choice is inserted at once, without ERASE and INSERT.
//
// The runway list holds every runway of the origin, then a second "RNV" copy (ILS ident "RNV",
// frequency 0: an RNAV departure on that runway) of each runway with an ILS. Lengths are metres,
// courses degrees true, the V2 point's ident feet.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CFltPlanAccess.h"
#include "navdata/CRunwayManager.h"

#include <cstdint>

class CDeparturePage : public CMcduBasePage {
public:
    static constexpr int32_t kActiveId = 28;
    static constexpr int32_t kSecondaryId = 80;
    static constexpr int32_t kRunwayEntries = 20;
    static constexpr int32_t kMaxRunways = 19;    // the list shows at most this many
    static constexpr int32_t kListRows = 4;       // rows 1 to 4
    static constexpr int32_t kProcedures = 30;
    static constexpr int32_t kNameBufferSize = 20;  // the procedure name, then its transition
    // Take-off approach types of the data record.
    static constexpr int32_t kIlsRunway = 1;
    static constexpr int32_t kRnavRunway = 2;
    static constexpr int32_t kOtherRunway = 3;

    enum State : int32_t {
        NoCityPair = 0, RunwayList = 1, SidList = 2, TransitionList = 3, NotUsed = 4, Chosen = 5, Inserted = 6,
    };

    struct ListedRunway {
        int32_t DataBaseIndex;
        RunwayRecord Runway;
    };

    CDeparturePage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
    // Slot 2: state, lists, flags, request and buffers cleared, the departure selection reset.
    void ResetPage() override;
    // Every key action and target cleared; R6 aims at the plan's F-PLN page.
    void InitLsk() override;
    // The initial state (also the page manager's flight-plan reset): key handling on, lists,
    // indices and the departure selection cleared, the no-runways flag set, state 0.
    void ResetDepartures();

    // The origin's runways and their RNV copies into the list.
    void GetRunways();
    // The SID of list entry `entry` with its transition `transition` into the temporary flight
    // plan; false, nothing inserted, for an entry or transition outside the list.
    bool GetSid(int32_t entry, int32_t transition);
    // R6: the temporary SID made permanent, the selection marked inserted, the V2 point.
    void InsertTheSelection();

    // kIlsRunway above 1 MHz of ILS frequency, kRnavRunway for an "RNV" copy, else kOtherRunway.
    static int32_t ApproachTypeOf(const RunwayRecord& runway);

    int32_t GetState() const { return pageState; }
    int32_t GetRunwayCount() const { return runwayCount; }
    // Null outside the list.
    const ListedRunway* GetListedRunway(int32_t index) const;
    int32_t GetProcedureCount() const { return procedureCount; }
    bool HasNoRunways() const { return noRunways != 0; }
    bool HasNoSids() const { return noSids != 0; }

private:
    int32_t OwnId() const { return secondaryPlan != 0 ? kSecondaryId : kActiveId; }
    // Every change of state starts its list at the top.
    void SetState(int32_t state);
    void ClearListState();
    void EnterFresh();
    void ShowTitleAndLabels();
    void RunStateMachine(int32_t key);
    void RunRunwayList(int32_t key);
    // States 2 and 3: the row keys from firstKey (L2 for the SIDs, R2 for the transitions)
    // choose, L6 goes back to the runway list, R6 inserts.
    void RunChoiceList(int32_t key, int32_t firstKey, bool transitions);
    void RunTransitionList(int32_t key);
    void InsertAndLeave();
    void RunChosen(int32_t key);
    void RunInserted();
    // The first list index shown on row 1 after the list's scroll step of this cycle.
    int32_t ScrollToFirstShown(int32_t key, int32_t length);
    bool IsKeyEnabled(int32_t key) const;

    // Runway list (CDeparturePage.cpp).
    void ShowRunwayRows(int32_t key);
    bool SelectRunway(int32_t key);
    void SetStartWayPoint(const ListedRunway& listed);
    const ListedRunway* SelectedRunway() const;

    // SIDs and transitions (CDeparturePageSids.cpp).
    void ShowSidHeader();
    void ShowSids(int32_t key);
    void ReadSids();
    bool SelectSid(int32_t key);
    void ShowTransitions();
    bool SelectTransition(int32_t key);
    void ShowPrompts();
    void ShowEosid();
    // The inserted text of a selection entry (its place in the inserted block), terminated.
    bool DiffersFromInserted(int32_t blockIndex, const char* text) const;

    // INSERT and the take-off ILS (CDeparturePageInsert.cpp).
    void InsertV2Point(const ListedRunway& listed);
    void TuneTakeOffIls();

    CFltPlanAccess fltPlanAccess;
    ListedRunway listedRunways[kRunwayEntries]{};
    int32_t runwayCount{};
    int32_t rowTable[kListRows]{-1, -1, -1, -1};
    int32_t selectedRunwayIndex{-1};
    int32_t selectedSid{-1};
    int32_t selectedTransition{-1};
    int32_t lastChosenSid{-1};
    QX_Remember runwayLatch;
    uint8_t sidReadDone{};
    char runwayName[5]{};            // "%3s" of the runway designator
    char selectedRunwayText[7]{};    // "ILS", "RNV" or three blanks, then the runway name
    char nameBuffers[kProcedures][kNameBufferSize]{};
    ProcedureRequest request{};
    char requestAirport[5]{};
    char requestRunway[5]{};
    ProcedureListEntry procedures[kProcedures]{};
    int32_t procedureCount{};
    uint8_t leavePage{};
    uint8_t noRunways{1};
    uint8_t noSids{};
    uint8_t runwayChanged{};
    uint8_t sidChanged{};
    uint8_t transitionChanged{};
    int32_t pageState{NoCityPair};
    uint8_t keyReleased{1};
};
