#pragma once
// The base of the four ARRIVAL pages (approaches 54, STARs 55, APPROACH VIAS 56, transitions 57;
// 83, 84, 85 and 97 on the secondary plan) and the page object behind the ARRIVAL entry ids 34
// and 98, which opens the page of the arrival stage. It draws what the four pages share (title,
// the selection line of approach, via, STAR and transition, the RETURN or ERASE/INSERT prompts),
// steps from page to page, and puts the whole arrival into the flight plan (approach runway,
// final-approach point, STAR, missed approach) or erases it.
//
// The STAR list, the chosen STAR and transition and the procedure-file reader are one state for
// every arrival page of both sides and both plans (ArrivalShared); ResetShared puts it back.
// The approach list is the data record's ArrivalRunwayIndex: runway-database indices, the runways
// of the destination first, then the RNAV copies of its ILS runways, which repeat an index
// already listed (GetArrivalRunway).
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/route/CFltPlanAccess.h"
#include "fmgs/route/ProcedureLeg.h"
#include "navdata/CRunwayManager.h"

#include <cstdint>

class ArrivalTopPage : public CMcduBasePage {
public:
    static constexpr int32_t kStarCapacity = 30;
    static constexpr int32_t kNoSelection = -1;
    // The prompt modes.
    static constexpr int32_t kReturnMode = 0;
    static constexpr int32_t kEraseInsertMode = 1;

    struct ArrivalShared {
        ProcedureListEntry Stars[kStarCapacity];
        int32_t StarCount;
        int32_t SelectedStar;        // -1 none
        int32_t SelectedTransition;  // -1 none
    };

    ArrivalTopPage();
    ArrivalTopPage(const char* sourceIdent, const char* headerIdent);

    // Ids 34 and 98: the page of the arrival stage, 54 to 57 (83, 84, 85, 97 on the secondary plan).
    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

    // Approach selection cleared, both approach kinds 0, no STAR or transition chosen.
    void ClearSelection() override;
    // The key tables cleared and marked filled: no key of these pages acts through them.
    void InitLsk() override;

    // The chosen approach has an ILS.
    void SetIlsApproach(uint8_t ils) { ilsApproach = ils != 0 ? 1 : 0; }
    uint8_t GetIlsApproach() const { return ilsApproach; }
    int32_t GetPromptMode() const { return promptMode; }

    static ArrivalShared& Shared();
    // The reader of the STAR and missed-approach files, one for the whole run.
    static CFltPlanAccess& Access();
    // The STAR list emptied and nothing chosen (tests, between cases).
    static void ResetShared();

    // The runway of entry 0..19 of the approach list, an RNAV copy with ILS ident "RNV" and no
    // frequency; false for an empty entry or a runway the database no longer has.
    bool GetArrivalRunway(int32_t entry, RunwayRecord& runway) const;

protected:
    static constexpr int32_t kShownRows = 3;
    static constexpr int32_t kFirstListRow = 2;
    static constexpr char kStarHeader[] = "STARS  AVAILBLE    TRANS";

    bool IsFreshEntry(int32_t activeId, int32_t secondaryId) const;
    // The start of a page's cycle: the key tables on the first call; on entry from another page
    // the list at the top and, with clearRows, no row key enabled. True on entry.
    bool StartCycle(int32_t activeId, int32_t secondaryId, bool clearRows);
    // The end of a page's cycle: the key remembered for the stepping of the next one.
    uint32_t EndCycle(int32_t key, int32_t next)
    {
        keyReleased = key == 0 ? 1 : 0;
        return static_cast<uint32_t>(next);
    }
    // The list entry shown on the first list row.
    int32_t FirstShown() const;
    // A data record and a route manager: what the ARRIVAL pages need.
    bool HasPlan() const { return record != nullptr && routeManager != nullptr; }

    // "APPR       VIA     STAR " on label row 0, every other line blank.
    void ShowArrivalLabels();
    void ShowArrivalTitle();
    void ShowArrivalSelections();
    void ShowTransSelection();
    void ShowArrivalPrompts();
    // The page of the RETURN, ERASE and INSERT keys, or proposed for any other key.
    int32_t HandleArrivalPromptKeys(int32_t key, int32_t proposed);
    // The next page of the chain for an enabled L3 to L5 after a cycle without a key.
    int32_t NextArrivalPage(int32_t key, int32_t current) const;
    // The STARs from the first shown on rows 2 to 4 (found: the last read's count).
    void ShowStars(int32_t found);
    void InsertStarProcedure(int32_t number);
    void InsertArrival();
    void InsertApproach(int32_t entry);
    double GlidePathAngleOf(int32_t entry);
    void InsertMissedApproach();
    void EraseArrival();
    // A procedure-file operation of the shared file access, run with the wait byte of the side's
    // screen raised; its error into the log. The operation's result.
    template <typename Operation>
    bool RunWithWait(Operation operation)
    {
        SetScreenByte(side, 1);
        const bool done = operation(Access());
        if (!done) {
            LogText(Access().GetErrorText());
        }
        SetScreenByte(side, 0);
        return done;
    }
    // An arrival text of the data record (0 approach, 1 via, 2 STAR, 3 transition) set.
    void SetArrivalText(int32_t entry, const char* text);
    const ProcedureListEntry* SelectedStar() const;

    uint8_t ilsApproach{};
    int32_t promptMode{kReturnMode};
    uint8_t keyReleased{1};
};
