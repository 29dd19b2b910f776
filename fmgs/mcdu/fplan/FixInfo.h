#pragma once
// The FIX INFO page (page id 45), two sub-pages FIX INFO 1/2 and 2/2. On each the pilot enters a
// reference fix (a navaid, a fix or an airport) and up to three radials of it; the route manager's
// background tasks search where the flight plan passes abeam the fix and crosses each radial, and
// the page shows the predicted time, distance to go and altitude there. A found crossing can be
// inserted into the flight plan as a computed waypoint (L2 to L4 with an empty scratchpad, L5 for
// the abeam point). The page and the searches talk only through the state words of the record's
// FIX INFO blocks (1 requested, 3 found, 4 failed, 5 idle). The page also keeps the display items
// of the navigation display in the record's pseudo-waypoint table: the reference fix of each
// sub-page (items 1 and 2) and its radials (items 5 to 7 and 9 to 11), which the computer sends
// to the display unchanged.
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class FixInfo : public CMcduBasePage {
public:
    static constexpr int32_t kOwnId = 45;
    static constexpr int32_t kSubPages = 2;
    static constexpr int32_t kRadials = 3;
    static constexpr int32_t kAirportRefId = -1000;
    static constexpr double kRadialLineLength = 100000.0;  // m: the display's line out along a radial
    static constexpr uint8_t kAirportNavaidType = 8;

    FixInfo();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;
    void DoCalculations() override;

    int32_t GetSubPage() const { return subPage; }
    bool IsChooserOpen() const { return chooserOpen != 0; }
    bool IsAbeamFound(int32_t page) const { return InRange(page) && abeamFound[page] != 0; }
    bool IsRadialFound(int32_t page, int32_t radial) const
    {
        return InRange(page, radial) && radialFound[page][radial] != 0;
    }
    bool IsCrossingInserted(int32_t page, int32_t radial) const
    {
        return InRange(page, radial) && crossingInserted[page][radial] != 0;
    }
    // The display item of the sub-page's reference fix (1 or 2) and of its radials (5 + r, 9 + r).
    static int32_t ReferenceItemIndex(int32_t page) { return page + 1; }
    static int32_t RadialItemIndex(int32_t page, int32_t radial) { return (page == 0 ? 5 : 9) + radial; }

private:
    static bool InRange(int32_t page, int32_t radial = 0)
    {
        return page >= 0 && page < kSubPages && radial >= 0 && radial < kRadials;
    }
    FixInfoBlock& Block() const { return record->FixInfo[subPage]; }
    PseudoWayPointEntry& ReferenceItem() const { return record->PseudoWayPoints[ReferenceItemIndex(subPage)]; }
    PseudoWayPointEntry& RadialItem(int32_t radial) const
    {
        return record->PseudoWayPoints[RadialItemIndex(subPage, radial)];
    }
    // RefIdent read within its 25 bytes.
    void ReferenceIdent(char (&ident)[sizeof(FixInfoBlock::RefIdent) + 1]) const;

    // The chooser's turn; true while it is open.
    bool RunChooser(int32_t key);
    void EnterReferenceFix();
    void ClearSubPage();
    void SetReferenceFix(int32_t id);
    void ResetReferenceItem();
    void EnterRadial(int32_t radial);
    void InsertRadialCrossing(int32_t radial);
    void InsertAbeamPoint();
    // The computed waypoint after the leg's waypoint; its unique id, -1 when it was not inserted.
    int32_t InsertCrossing(int32_t legId, const char* name, const FixInfoPoint& at, double altitude);
    // "%s%03d" or "AB%s" with the first three characters of the reference ident.
    static constexpr int32_t kCrossingNameSize = 10;
    void CrossingName(char (&name)[kCrossingNameSize], const char* format, int32_t number) const;
    // The reference item with the inserted crossings for the display.
    void FillReferenceItem();
    void PredictCrossing(FixInfoCrossing& crossing, bool inserted);
    void ShowRadialRow(int32_t radial);
    void ShowCrossing(int32_t row, const FixInfoCrossing& crossing);

    uint8_t keyReleased{1};
    uint8_t abeamFound[kSubPages]{};
    uint8_t radialFound[kSubPages][kRadials]{};
    uint8_t crossingInserted[kSubPages][kRadials]{};
    uint8_t abeamInserted[kSubPages]{};
    uint8_t radialSet[kSubPages][kRadials]{};
    int32_t subPage{};
    uint8_t chooserOpen{};
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenCandidate{CChooseNavAidPage::kNoChoice};
    CChooseNavAidPage chooser;
};
